/*
 * Builds two corners at the bottom left of a canvas: a fold-out strip with the sound and music
 * switches, and a single mute button. Both start from the same anchored corner object, which
 * carries the component for left-handed placement. In the strip a press first flips the setting
 * through the switch's own handler and then tells SettingMap2, while SettingMap holds whether the
 * strip is open. The components must exist before the handlers are wired, because the handlers
 * keep Ref handles to them.
 */
#include "scenes/sound_corners.h"

#include "scenes/menu_widgets.h"
#include "scenes/settings_switches.h"
#include "ui/AnimationManager.h"
#include "ui/HandedPlacement.h"
#include "ui/SettingMap.h"
#include "ui/SettingMap2.h"
#include "ui/SounDMusic.h"
#include "widgets/BackKey.h"
#include "widgets/ui_lookup.h"

#include "engine/engine.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_element.h"
#include "engine/ui/ui_image.h"

namespace menu {

namespace {

using engine::GameObject;
using engine::Icon;
using engine::Vec2;

constexpr float kSize = 84;

// A corner at the bottom left that moves to the right for a left-handed player (the settings
// button takes the left then).
GameObject& bottomLeft(engine::Engine& e, GameObject& canvas, const char* name, float lift = 0) {
  // The corner has no size of its own and serves as the origin for its children. It sits 64 in
  // from both edges, with `lift` added to the height alone.
  GameObject& corner = node(e, canvas, name);
  auto& place = corner.addComponent<engine::UIElement>();
  place.setAnchor({0, 0});
  place.size = {0, 0};
  corner.transform().setLocalPosition({64, 64 + lift});
  corner.addComponent<HandedPlacement>();
  return corner;
}

}  // namespace

void buildMapSoundCorner(engine::Engine& e, GameObject& canvas) {
  GameObject& corner = bottomLeft(e, canvas, "SoundCorner");
  // The step is 96, so the strip's centre is 144 above the toggle button and the switches lie 96
  // and 192 above it, sound below music. The plate behind them is 104 by 200.
  const float step = kSize + 12;
  GameObject& strip = node(e, corner, "Switches", {0, step + step / 2});
  plate(e, strip, "Back", {kSize + 20, 2 * step + 8});
  AnimationManager& m = strip.addComponent<AnimationManager>(false);
  auto& markers = corner.addComponent<SettingMap2>();
  GameObject& sound =
      audioSwitch(e, strip, "SoundOff", Icon::Speaker, {0, -step / 2}, kSize, m, &AnimationManager::SoundOff);
  GameObject& music = audioSwitch(e, strip, "MusicOff", Icon::MusicNote, {0, step / 2}, kSize, m,
                                  &AnimationManager::MusicOff);
  // These are the crosses that audioSwitch put under each button; SettingMap2 and the switch work
  // on the same objects.
  markers.soundoff = sound.findChild("Off");
  markers.musicoff = music.findChild("Off");
  // The switch itself, then its marker's flag, so both tell the same.
  engine::Ref<SettingMap2> ref(&markers);
  for (auto [sw, marker] :
       {std::pair{&sound, &SettingMap2::onclick2_sound}, std::pair{&music, &SettingMap2::onclick2_music}}) {
    auto* button = sw->getComponent<engine::UIButton>();
    // The handler from audioSwitch is moved into the new one before the assignment replaces it.
    // Without this wrapping a press would change the flag but not the setting.
    button->onClick = [flip = std::move(button->onClick), ref, toggle = marker] {
      flip();
      if (ref) (ref.get()->*toggle)();
    };
  }

  auto& toggle = corner.addComponent<SettingMap>();
  toggle.sound = &sound;
  toggle.music = &music;
  // The strip starts folded. Just the switches and the plate are hidden; the strip object with its
  // AnimationManager stays active.
  sound.setActive(false);
  music.setActive(false);
  // The plate shows with its switches.
  engine::Ref<SettingMap> toggleRef(&toggle);
  engine::Ref<GameObject> back(strip.findChild("Back"));
  back->setActive(false);
  GameObject& button = iconButton(e, corner, "SettingMap", Icon::Speaker, {0, 0}, kSize, ButtonKind::Orange,
                                  [toggleRef, back] {
                                    if (!toggleRef) return;
                                    widgets::playClick();
                                    // The toggle goes first, because the plate copies the isOpen
                                    // value that results from it.
                                    toggleRef->oncliclik();
                                    if (back) back->setActive(toggleRef->isOpen);
                                  });
  // The condition answers false once the toggle component is gone.
  widgets::backKeyFolds(corner, button, [toggleRef] { return toggleRef && toggleRef->isOpen; });
}

void buildMuteButton(engine::Engine& e, GameObject& canvas, float lift) {
  GameObject& corner = bottomLeft(e, canvas, "MuteCorner", lift);
  GameObject& button = iconButton(e, corner, "Mute", Icon::Speaker, {0, 0}, kSize, ButtonKind::Blue, {});
  GameObject* loud = button.findChild("Icon");
  // The crossed speaker is half the button's size and lies exactly where the plain icon is, so
  // exchanging the two does not shift the picture.
  GameObject& muted =
      picture(e, button, "Muted", iconSprite(e, Icon::SpeakerOff, static_cast<int>(kSize / 2)),
              loud->transform().localPosition(), {kSize / 2, kSize / 2})
          .gameObject();
  auto& mute = button.addComponent<SounDMusic>();
  // The picture shown is what the sound is now: a plain speaker while the effects play.
  mute.audioOffIcon = loud;
  mute.audioOnIcon = &muted;
  engine::Ref<SounDMusic> ref(&mute);
  // The button was built without a handler, since SounDMusic needs the button and both pictures
  // first. The click is started before the toggle.
  button.getComponent<engine::UIButton>()->onClick = [ref] {
    if (!ref) return;
    widgets::playClick();
    ref->ToggleSound();
  };
}

}  // namespace menu
