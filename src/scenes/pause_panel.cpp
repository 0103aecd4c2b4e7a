#include "scenes/pause_panel.h"

#include "scenes/handedness.h"
#include "scenes/menu_popup_parts.h"
#include "scenes/menu_widgets.h"
#include "scenes/settings_switches.h"
#include "ui/AnimationManager.h"
#include "ui/HandedPlacement.h"
#include "ui/PausePanel.h"
#include "ui/settingBtn.h"
#include "widgets/BackKey.h"
#include "widgets/ui_lookup.h"

#include "engine/engine.h"
#include "engine/language/translation.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_element.h"

namespace menu {

namespace {

using engine::GameObject;
using engine::Icon;
using engine::Vec2;

constexpr float kSwitch = 76;
// Four switches a row; each caption takes its step but a little gap, so neighbours never touch.
constexpr float kSwitchStep = 108, kCaptionWidth = kSwitchStep - 6;

// A row of switches centred on the panel, `count` wide; returns the place of the i-th.
Vec2 rowPlace(int i, int count, float y, float step = kSwitchStep) {
  // The middle of the row falls on x 0. Four places at step 100 give -150, -50, 50 and 150; three
  // at step 130 give -130, 0 and 130. Halving as a float keeps an even count centred.
  return {(static_cast<float>(i) - static_cast<float>(count - 1) / 2) * step, y};
}

GameObject& buildPanel(engine::Engine& e, GameObject& canvas) {
  GameObject& p = popup(e, canvas, "MenuSettings", N_("Paused"), {470, 720});
  AnimationManager& m = manager(p);
  GameObject& dialog = root(p);
  dialog.addComponent<PausePanel>();
  // Carries the text share's subject and body.
  auto& texts = dialog.addComponent<settingBtn>();

  label(e, p, "LevelTextPause", "", {0, 232}, kButtonTextSize, Palette::text(), true, 400);
  label(e, p, "ScoreTitle", N_("Score"), {-60, 182}, kSmallSize, Palette::text(), true, 120);
  label(e, p, "Scor", "0", {50, 182}, kButtonTextSize, Palette::title(), true, 160);

  // The sound row, then the comfort row; each switch has its word under it.
  const float soundRow = 88, comfortRow = -48;
  switchCaption(e,
                audioSwitch(e, p, "SoundOff", Icon::Speaker, rowPlace(0, 4, soundRow), kSwitch, m,
                            &AnimationManager::SoundOff),
                N_("Sound"), kSwitch, kCaptionWidth);
  switchCaption(e,
                audioSwitch(e, p, "MusicOff", Icon::MusicNote, rowPlace(1, 4, soundRow), kSwitch, m,
                            &AnimationManager::MusicOff),
                N_("Music"), kSwitch, kCaptionWidth);
  engine::Ref<settingBtn> share(&texts);
  switchCaption(e,
                pictureButton(e, p, "ShareText", shareSprite(e, static_cast<int>(kSwitch * 0.5f)),
                              rowPlace(2, 4, soundRow), kSwitch, ButtonKind::Green,
                              [share] {
                                if (share) share->Share();
                              }),
                N_("Share"), kSwitch, kCaptionWidth);
  switchCaption(e,
                pictureButton(e, p, "ShareScreenshot", cameraSprite(e, static_cast<int>(kSwitch * 0.5f)),
                              rowPlace(3, 4, soundRow), kSwitch, ButtonKind::Green,
                              call(m, &AnimationManager::ShareClick)),
                N_("Picture"), kSwitch, kCaptionWidth);
  switchCaption(e, symbolsSwitch(e, p, rowPlace(0, 4, comfortRow), kSwitch), N_("Symbols"), kSwitch,
                kCaptionWidth);
  switchCaption(e, handSwitch(e, p, rowPlace(1, 4, comfortRow), kSwitch), N_("Left hand"), kSwitch,
                kCaptionWidth);
  switchCaption(e, preciseAimSwitch(e, p, rowPlace(2, 4, comfortRow), kSwitch), N_("Precise aim"), kSwitch,
                kCaptionWidth);
  languageSwitch(e, p, rowPlace(3, 4, comfortRow), kSwitch, kCaptionWidth);

  button(e, p, "Resume", N_("Resume"), {0, -190}, {280, 88}, ButtonKind::Green,
         call(m, &AnimationManager::CloseMenu));
  // Leaving loses the life spent on the level: it asks first, with the back key's own question,
  // over this panel ("Stay" comes back here).
  button(e, p, "Map", N_("Leave level"), {0, -290}, {280, 80}, ButtonKind::Red, [] {
    widgets::playClick();
    widgets::showCanvasChild("ExitGame", true);
  });
  closeButton(e, p, m);
  return dialog;
}

}  // namespace

void buildPauseSettings(engine::Engine& e, GameObject& canvas) {
  GameObject& panel = buildPanel(e, canvas);
  // Beside the counters at the top right; on the left for a left-handed player.
  GameObject& corner = node(e, canvas, "Settings");
  // The corner is a point without size, anchored to the middle of the top edge; the offset moves
  // it 226 to the side and 46 down.
  auto& place = corner.addComponent<engine::UIElement>();
  place.setAnchor({0.5f, 1});
  place.size = {0, 0};
  corner.transform().setLocalPosition({226, -46});
  corner.addComponent<HandedPlacement>();
  // Sits on the corner because the popup is inactive until this manager shows it.
  AnimationManager& m = corner.addComponent<AnimationManager>(false);
  engine::Ref<AnimationManager> ref(&m);
  engine::Ref<GameObject> panelRef(&panel);
  // Both references are tested at the click, as the button could outlast the panel. The gear is
  // drawn at 45 pixels, 76 times 0.6 with the fraction cut off.
  pictureButton(e, corner, "settingBtn", gearSprite(e, static_cast<int>(kSwitch * 0.6f)), {0, 0}, kSwitch,
                ButtonKind::Orange, [ref, panelRef] {
                  if (ref && panelRef) ref->ShowSettings(*panelRef);
                });
  // Comes after the corner has its HandedPlacement and its button.
  placeForHand(e);
}

}  // namespace menu
