/*
 * Builds the round switch buttons of the settings panels and wires each press to its setting.
 * Helpers draw the pictures, add the red cross and install the press handler, and the public
 * builders combine them. A comfort switch reads its setting through a function when built and
 * again on each press, so the setting decides and the cross follows it. An audio switch passes its
 * cross to an AnimationManager method, which takes the cross itself as the current state. Handlers
 * that touch scene objects hold them as Ref and test them first, since a press handler outlives
 * the builder's call.
 */
#include "scenes/settings_switches.h"

#include "art/ball_art.h"
#include "ball/DrawLine.h"
#include "scenes/game_art.h"
#include "scenes/handedness.h"
#include "ui/AudioSettingsUI.h"
#include "ui/language_setting.h"
#include "widgets/ui_lookup.h"

#include "engine/art/shapes.h"
#include "engine/engine.h"
#include "engine/ui/composed_text.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"

#include <algorithm>

namespace menu {

namespace {

using engine::GameObject;
using engine::Icon;
using engine::Vec2;

// The red cross shown at a switch's lower right while its setting is off; the icon stays readable,
// so an off switch still says which one it is.
GameObject& offMarker(engine::Engine& e, GameObject& sw, float size) {
  // Offsets scale with the switch: at size 84 the marker's centre lies 25.2 right of and 25.2
  // below the middle, and the cross is 42 wide.
  GameObject& off = node(e, sw, "Off", {size * 0.3f, -size * 0.3f});
  const float badge = size * 0.5f;
  picture(e, off, "Cross", iconSprite(e, Icon::Close, static_cast<int>(badge), Palette::heart()), {0, 0},
          {badge, badge});
  return off;
}

// A dotted line rising to a ball: the precise aim's switch.
engine::SpritePtr preciseAimSprite(int px) {
  engine::Image img(px, px, engine::Color::transparent());
  // For px = 100 the ball is 40 wide with its top left corner at (42, 8). The lower limit of 2
  // keeps a tiny picture from asking for an empty ball.
  const int ballPx = std::max(2, px * 2 / 5);
  img.blendImage(art::ballSprite(art::BallLook::Blue, ballPx, false), px * 62 / 100 - ballPx / 2, px / 12);
  const float dot = static_cast<float>(px) * 0.06f;
  for (int i = 0; i < 4; ++i) {
    // The dots run from the lower left towards the ball: for px = 100 their centres are (22, 90),
    // (31, 77), (40, 64) and (49, 51). Image y grows downwards, so a smaller y is higher.
    float t = static_cast<float>(i) / 4;
    engine::Vec2f at{static_cast<float>(px) * (0.22f + 0.36f * t),
                     static_cast<float>(px) * (0.9f - 0.52f * t)};
    engine::paintShape(
        img, [&](engine::Vec2f p) { return engine::sdf::circle(p, at, dot); },
        [](engine::Vec2f) { return engine::Color::white(); });
  }
  return engine::Sprite::make(std::move(img), 100, "precise_aim_icon");
}

// Its own name, so switching the symbols off never swaps the switch's picture.
engine::SpritePtr symbolBallSprite(int px) {
  return engine::Sprite::make(art::ballSprite(art::BallLook::Blue, px, true), 100, "colour_blind_icon");
}

// A stored comfort switch: its "off" marker shows while the setting is off, and a press flips the
// setting at once.
void comfortSwitch(engine::Engine& e, GameObject& sw, float size, bool (*isOn)(engine::Engine&),
                   void (*set)(engine::Engine&, bool)) {
  GameObject& off = offMarker(e, sw, size);
  off.setActive(!isOn(e));
  // The handler runs long after this call, so it keeps a pointer to the engine, which must outlive
  // the button.
  engine::Engine* engine = &e;
  engine::Ref<GameObject> offRef(&off);
  sw.getComponent<engine::UIButton>()->onClick = [engine, offRef, isOn, set] {
    if (!offRef) return;
    widgets::playClick();
    // The setting is read anew at the press instead of being remembered from the build, so a
    // change made elsewhere in between is flipped correctly.
    bool on = !isOn(*engine);
    set(*engine, on);
    offRef->setActive(!on);
  };
}

}  // namespace

GameObject& audioSwitch(engine::Engine& e, GameObject& panel, const char* name, Icon icon, Vec2 pos,
                        float size, AnimationManager& m, void (AnimationManager::*toggle)(GameObject&)) {
  GameObject& sw = iconButton(e, panel, name, icon, pos, size, ButtonKind::Blue, {});
  GameObject& off = offMarker(e, sw, size);
  engine::Ref<AnimationManager> ref(&m);
  engine::Ref<GameObject> offRef(&off);
  // The button is created with an empty handler because the marker this one needs is made
  // afterwards. The toggle method flips the marker and stores the setting, so the marker is not
  // touched here.
  sw.getComponent<engine::UIButton>()->onClick = [ref, offRef, toggle] {
    if (!ref || !offRef) return;
    widgets::playClick();
    (ref.get()->*toggle)(*offRef);
  };
  sw.addComponent<AudioSettingsUI>();
  return sw;
}

GameObject& pictureButton(engine::Engine& e, GameObject& parent, const char* name, engine::SpritePtr picture,
                          Vec2 pos, float size, ButtonKind kind, std::function<void()> onClick) {
  // Icon::Play merely fills the place: the button is built in the usual way, then the sprite of
  // its "Icon" child is replaced. That child must exist and carry a UIImage, as neither is
  // checked.
  GameObject& b = iconButton(e, parent, name, Icon::Play, pos, size, kind, std::move(onClick));
  b.findChild("Icon")->getComponent<engine::UIImage>()->sprite = std::move(picture);
  return b;
}

GameObject& symbolsSwitch(engine::Engine& e, GameObject& panel, Vec2 pos, float size) {
  // The picture takes 0.7 of the button, cut to whole pixels: size 84 gives 58.
  GameObject& sw = pictureButton(e, panel, "ColourBlind", symbolBallSprite(static_cast<int>(size * 0.7f)),
                                 pos, size, ButtonKind::Blue, {});
  comfortSwitch(e, sw, size, ballSymbolsOn, setBallSymbols);
  return sw;
}

GameObject& handSwitch(engine::Engine& e, GameObject& panel, Vec2 pos, float size) {
  GameObject& sw = iconButton(e, panel, "LeftHanded", Icon::Play, pos, size, ButtonKind::Blue, {});
  // The built-in icon is hidden, not removed, and the letter is drawn in its place.
  sw.findChild("Icon")->setActive(false);
  label(e, sw, "Hand", "L", {0, 2}, size * 0.5f, Palette::light(), true, size);
  comfortSwitch(e, sw, size, leftHandedOn, setLeftHanded);
  return sw;
}

GameObject& preciseAimSwitch(engine::Engine& e, GameObject& panel, Vec2 pos, float size) {
  GameObject& sw = pictureButton(e, panel, "PreciseAim", preciseAimSprite(static_cast<int>(size * 0.7f)), pos,
                                 size, ButtonKind::Blue, {});
  comfortSwitch(e, sw, size, preciseAimOn, setPreciseAim);
  return sw;
}

engine::UIText& switchCaption(engine::Engine& e, GameObject& sw, const char* text, float size, float width,
                              engine::Color color) {
  // The caption's centre lies 16 below the button's lower edge: for size 84 that is y = -58, and a
  // width of 0 becomes 108.
  engine::UIText& caption = label(e, sw, "Caption", text, {0, -size / 2 - 16}, kSmallSize, color, true,
                                  width > 0 ? width : size + 24);
  // Room for a second line where a translation needs it.
  caption.size.y = kSmallSize * 2.4f;
  return caption;
}

GameObject& languageSwitch(engine::Engine& e, GameObject& panel, Vec2 pos, float size, float captionWidth,
                           engine::Color captionColor) {
  GameObject& sw = iconButton(e, panel, "Language", Icon::Play, pos, size, ButtonKind::Blue, {});
  sw.findChild("Icon")->setActive(false);
  // Mark and caption are composed from functions instead of fixed strings, so their text can be
  // made again when the language changes. That is why the press handler below updates neither
  // label.
  engine::composed(label(e, sw, "Mark", "", {0, 2}, size * 0.4f, Palette::light(), true, size * 0.8f),
                   ui::languageMark);
  engine::composed(switchCaption(e, sw, "", size, captionWidth, captionColor), ui::languageName);
  engine::Engine* engine = &e;
  sw.getComponent<engine::UIButton>()->onClick = [engine] {
    widgets::playClick();
    ui::switchToNextLanguage(*engine);
  };
  return sw;
}

}  // namespace menu
