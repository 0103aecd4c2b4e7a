#include "scenes/menu_popups.h"

#include "ads/AdNetworkController.h"
#include "ads/LevelEditorBase.h"
#include "ads/RateUsOpen.h"
#include "art/ball_art.h"
#include "profile/InitScript.h"
#include "profile/LIFESAddCounter.h"
#include "scenes/ad_popups.h"
#include "scenes/game_art.h"
#include "scenes/handedness.h"
#include "scenes/menu_popup_parts.h"
#include "scenes/menu_widgets.h"
#include "scenes/pause_panel.h"
#include "scenes/scene_music.h"
#include "scenes/settings_switches.h"
#include "scenes/sound_corners.h"
#include "sound/SoundBase.h"
#include "ui/AnimationManager.h"
#include "ui/AudioSettingsUI.h"
#include "ui/Counter.h"
#include "ui/HandedPlacement.h"
#include "ui/HideCoinText.h"
#include "ui/Notice.h"
#include "ui/Quit.h"
#include "ui/TriggerAnimator.h"
#include "ui/VideoOffer.h"
#include "ui/ad_calls.h"
#include "ui/animationClick.h"
#include "ui/progress_buttons.h"
#include "ui/settingBtn.h"
#include "widgets/BackKey.h"
#include "widgets/ui_lookup.h"

#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/language/translation.h"
#include "engine/platform/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"

#include <fmt/format.h>

#include <algorithm>

namespace menu {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Icon;
using engine::Vec2;

// Feeds the price label of the life shop and nothing else here. BuyLife isn't passed this number;
// it gets the "Buy" node that holds the label.
constexpr int kLifePrice = 15;

// A rewarded zone video's button, "Image/Video": the popup shows it only while a video is ready.
void zoneVideoButton(engine::Engine& e, GameObject& p, Vec2 pos, std::string caption,
                     RewardedAdsType reward) {
  GameObject& image = node(e, p, "Image", pos);
  // Kept up to date while the popup is open: after a video the button waits for the next one.
  auto& offer = image.addComponent<VideoOffer>();
  offer.button =
      &button(e, image, "Video", std::move(caption), {0, 0}, {360, 84}, ButtonKind::Orange, [reward] {
        widgets::playClick();
        ui::showRewardedZoneVideo(reward);
      });
  offer.ready = ui::rewardedVideoReady;
}

GameObject& buildMenuPlay(engine::Engine& e, GameObject& canvas) {
  GameObject& p = popup(e, canvas, "MenuPlay", "", {460, 560});
  AnimationManager& m = manager(p);
  GameObject* title = p.findChild("Title");
  title->addComponent<Counter>();
  title->setName("Level1");
  starRow(e, p, "Image", {0, 130}, 84);
  label(e, p, "Goal", N_("Goal"), {0, 52}, kSmallSize, Palette::text(), true);
  // A goal may take two lines.
  engine::UIText& goal = label(e, p, "TargetDescription", "", {0, 6}, kTextSize, Palette::text(), false, 380);
  goal.wrap = true;
  goal.size.y = kTextSize * 2.5f;
  goal.gameObject().addComponent<Counter>();
  bestScore(e, p, {0, -60});
  button(e, p, "Play", N_("Play"), {0, -180}, {260, 88}, ButtonKind::Green, call(m, &AnimationManager::Play));
  closeButton(e, p, m);
  return root(p);
}

GameObject& buildGemsShop(engine::Engine& e, GameObject& canvas) {
  GameObject& p = popup(e, canvas, "GemsShop", N_("Gems"), {460, 480});
  AnimationManager& m = manager(p);
  picture(e, p, "Gem", iconSprite(e, Icon::Gem, 96, Palette::gem()), {-70, 120}, {96, 96});
  label(e, p, "Gems", "", {50, 120}, kTitleSize, Palette::text(), true, 160)
      .gameObject()
      .addComponent<Counter>();
  engine::UIText& line = label(e, p, "Text", "", {0, 35}, kSmallSize, Palette::text(), false, 420);
  line.wrap = true;
  line.size.y = kSmallSize * 3;  // two lines at full size
  // One way to free gems: the ad network's video, offered only while one has loaded.
  auto& offer = root(p).addComponent<VideoOffer>();
  offer.button = &button(e, p, "FreeGems", N_("Watch a video"), {0, -95}, {300, 88}, ButtonKind::Blue,
                         call(m, &AnimationManager::BuyGemsAddFree10Coin));
  offer.line = &line;
  offer.readyLine = [] {
    return trnf("Watch a short video to the end for {} free gem",
                "Watch a short video to the end for {} free gems", AdNetworkController::kRewardGems,
                engine::number(AdNetworkController::kRewardGems));
  };
  offer.noneLine = N_("No video to watch right now. Come back later for free gems.");
  offer.ready = ui::rewardBasedVideoReady;
  closeButton(e, p, m);
  return root(p);
}

GameObject& buildLiveShop(engine::Engine& e, GameObject& canvas) {
  GameObject& p = popup(e, canvas, "LiveShop", N_("Lives"), {460, 560});
  AnimationManager& m = manager(p);
  picture(e, p, "Heart", iconSprite(e, Icon::Heart, 110, Palette::heart()), {0, 130}, {110, 110});
  label(e, p, "Text", N_("Fill up all your lives"), {0, 40}, kTextSize);
  zoneVideoButton(e, p, {0, -175}, N_("Video: full lives"), RewardedAdsType::GetLifes);
  GameObject& buy = node(e, p, "Buy", {0, -65});
  engine::Ref<AnimationManager> ref(&m);
  engine::Ref<GameObject> buyRef(&buy);
  button(e, buy, "Refill", "", {0, 0}, {300, 92}, ButtonKind::Green, [ref, buyRef] {
    if (ref && buyRef) ref->BuyLife(*buyRef);
  });
  picture(e, buy, "Gem", iconSprite(e, Icon::Gem, 48, Palette::light()), {-40, 2}, {48, 48});
  label(e, buy, "Price", std::to_string(kLifePrice), {30, 2}, kButtonTextSize, Palette::light(), true, 100);
  closeButton(e, p, m);
  return root(p);
}

GameObject& buildExitGame(engine::Engine& e, GameObject& canvas) {
  bool inLevel = e.sceneName() == "game";
  GameObject& p = popup(e, canvas, "ExitGame", inLevel ? N_("Leave the level?") : N_("Quit hexpop?"),
                        {460, inLevel ? 400.0f : 540.0f});
  AnimationManager& m = manager(p);
  const float lift = inLevel ? 0 : 70;  // the buttons of our other puzzles go under the choice
  label(e, p, "Text", inLevel ? N_("The life you spent on it stays spent.") : N_("Your progress is saved."),
        {0, 40 + lift}, kSmallSize, Palette::text(), false, 420);
  if (!inLevel) buildMoreGames(e, p, {0, -185});
  GameObject& dialog = root(p);
  engine::Ref<GameObject> dialogRef(&dialog);
  if (inLevel) {
    auto& quit = dialog.addComponent<Quit>();
    engine::Ref<Quit> q(&quit);
    button(e, p, "Leave", N_("Leave"), {-105, -90}, {190, 88}, ButtonKind::Red,
           call(m, &AnimationManager::GoHome));
    widgets::backKeyPresses(
        dialog, button(e, p, "Stay", N_("Stay"), {105, -90}, {190, 88}, ButtonKind::Green, [q, dialogRef] {
          if (q && dialogRef) q->Quit_Close(*dialogRef);
        }));
  } else {
    button(e, p, "Quit", N_("Quit"), {-105, -90 + lift}, {190, 88}, ButtonKind::Red,
           call(m, &AnimationManager::Quit));
    widgets::backKeyPresses(dialog, button(e, p, "Stay", N_("Stay"), {105, -90 + lift}, {190, 88},
                                           ButtonKind::Green, call(m, &AnimationManager::CloseMenu)));
  }
  return dialog;
}

// After the last level won: every level is done, and the map stays open to play any of them again
// (MapEnding shows it once and writes how many levels were won).
GameObject& buildEnding(engine::Engine& e, GameObject& canvas) {
  GameObject& p = popup(e, canvas, "Ending", N_("Every level done!"), {460, 540});
  AnimationManager& m = manager(p);
  starRow(e, p, "Stars", {0, 120}, 84, 3);
  engine::UIText& text = label(e, p, "Text", "", {0, 0}, kTextSize, Palette::text(), false, 400);
  text.wrap = true;
  text.size.y = kTextSize * 3.5f;
  button(e, p, "PlayOn", N_("Play on"), {0, -170}, {260, 88}, ButtonKind::Green,
         call(m, &AnimationManager::CloseMenu));
  closeButton(e, p, m);
  return root(p);
}

// Notices are canvases of their own, drawn over every popup, its veil and the adverts.
constexpr int kNoticeOrder = 1000;

GameObject& buildNotice(engine::Engine& e, GameObject& canvas) {
  GameObject& o = node(e, canvas, "Notice");
  o.addComponent<engine::Canvas>().sortOrder = kNoticeOrder;
  engine::UIImage& back = plate(e, o, "Plate", {500, 90}, {0, -380});
  back.raycastTarget = false;
  // Two lines, then smaller: a notice is read at a glance.
  engine::UIText& text =
      label(e, back.gameObject(), "Text", "", {0, 0}, kSmallSize, Palette::light(), true, 470);
  text.size.y = 80;
  text.wrap = true;
  o.addComponent<Notice>();
  o.setActive(false);
  Notice::ShowPending();
  return o;
}

}  // namespace

// Finds the canvas by name, so repeated calls in a scene share one. An existing object called
// "Canvas" is returned as it is; the sort order is set just for one made here.
GameObject& sceneCanvas(engine::Engine& e) {
  if (GameObject* c = e.find("Canvas")) return *c;
  GameObject& canvas = e.createObject("Canvas");
  canvas.addComponent<engine::Canvas>().sortOrder = 10;
  return canvas;
}

GameObject* buildPopup(engine::Engine& e, GameObject& canvas, std::string_view name) {
  if (name == "MenuPlay") return &buildMenuPlay(e, canvas);
  if (name == "GemsShop") return &buildGemsShop(e, canvas);
  if (name == "LiveShop") return &buildLiveShop(e, canvas);
  if (name == "ExitGame") return &buildExitGame(e, canvas);
  if (name == "RateUs") return &::buildRateUs(e, canvas);
  if (name == "Notice") return &buildNotice(e, canvas);
  if (name == "Reward") return &buildRewardPopup(e, canvas);
  if (name == "Ending") return &buildEnding(e, canvas);
  if (GameObject* more = buildLevelPopup(e, canvas, name)) return more;
  engine::log::warn("menu", "no popup named '{}'", name);
  return nullptr;
}

void buildWallet(engine::Engine& e, GameObject& canvas, bool besideHome) {
  GameObject& bar = node(e, canvas, "Wallet");
  auto& place = bar.addComponent<engine::UIElement>();
  place.setAnchor({0.5f, 1});
  place.size = {540, 110};
  place.pivot = {0.5f, 1};
  bar.transform().setLocalPosition({0, -14});
  AnimationManager& m = bar.addComponent<AnimationManager>(false);
  // Lives with the refill countdown; a tap opens the life shop.
  const float shift = besideHome ? 45 : 0, narrower = besideHome ? 30 : 0;
  // Both panels lift a little while a finger is down anywhere, as if listening.
  GameObject& livesLift = node(e, bar, "Lives", {-120 + shift, -50});
  GameObject& gemsLift = node(e, bar, "GemsBox", {140 + shift / 2, -50});
  auto& click = bar.addComponent<animationClick>();
  click.HelthAnim = &livesLift.addComponent<TriggerAnimator>();
  click.Gems = &gemsLift.addComponent<TriggerAnimator>();
  GameObject& lives = button(e, livesLift, "LivesPanel", "", {0, 0}, {250 - narrower, 80}, ButtonKind::Dark,
                             call(m, &AnimationManager::BuyLifeShop));
  picture(e, lives, "Heart", iconSprite(e, Icon::Heart, 72, Palette::heart()), {-82, 0}, {72, 72});
  label(e, lives, "Lifes", "", {-82, 2}, kSmallSize, Palette::light(), true, 60)
      .gameObject()
      .addComponent<Counter>();
  label(e, lives, "Timer", N_("FULL"), {38, 0}, kTextSize, Palette::light(), true, 150)
      .gameObject()
      .addComponent<LIFESAddCounter>();
  // Gems; a tap opens the gem shop.
  GameObject& gems = button(e, gemsLift, "GemsPanel", "", {0, 0}, {220 - narrower, 80}, ButtonKind::Dark,
                            call(m, &AnimationManager::BuyGems));
  picture(e, gems, "GemIcon", iconSprite(e, Icon::Gem, 60, Palette::gem()), {-68, 0}, {60, 60});
  label(e, gems, "Gems", "", {8, 0}, kTextSize, Palette::light(), true, 110)
      .gameObject()
      .addComponent<Counter>();
  label(e, gems, "Plus", "+", {74, 2}, kTitleSize, Color::fromHex(0x7ee08a), true, 40);
}

namespace {

// A line under the top bar about gems just given, shown for a few seconds; its holder also takes
// the back key.
void buildCoinText(engine::Engine& e, GameObject& canvas) {
  GameObject& holder = node(e, canvas, "HideCoinText");
  holder.addComponent<engine::Canvas>().sortOrder = kNoticeOrder;
  // 160 below the top of the 960-high canvas.
  engine::UIImage& back =
      plate(e, holder, "CoinText", {500, 70}, {0, engine::Canvas::kReferenceHeight / 2 - 160});
  back.raycastTarget = false;
  label(e, back.gameObject(), "Text", "", {0, 0}, kSmallSize, Palette::light(), true, 470);
  back.gameObject().setActive(false);
  holder.addComponent<HideCoinText>().WantToHide = &back.gameObject();
}

}  // namespace

void buildMapMenus(engine::Engine& e) {
  buildProfileObjects(e);
  GameObject& canvas = sceneCanvas(e);
  buildWallet(e, canvas, true);
  buildSettings(e, canvas);
  buildMapSoundCorner(e, canvas);
  buildCoinText(e, canvas);
  for (const char* name :
       {"MenuPlay", "Tutorial", "GemsShop", "LiveShop", "RateUs", "Reward", "Ending", "ExitGame", "Notice"})
    buildPopup(e, canvas, name);
  // The sound corner came after the settings button: both change sides together.
  placeForHand(e);
}

void buildProfileObjects(engine::Engine& e) {
  GameObject& sounds = e.createObject("SoundBase");
  sounds.addComponent<engine::AudioSource>();
  sounds.addComponent<SoundBase>().loadSynthesisedClips();
  e.createObject("Music").addComponent<engine::AudioSource>(scenes::musicClip(), 1.0f, true, true);
  e.createObject("InitScript").addComponent<InitScript>();
}

void buildSettings(engine::Engine& e, GameObject& canvas, float lift) {
  // A level has its pause panel instead of the strip.
  if (e.sceneName() == "game") return buildPauseSettings(e, canvas);
  // The button sits at the bottom right; the strip unfolds upwards from it.
  GameObject& corner = node(e, canvas, "Settings");
  auto& place = corner.addComponent<engine::UIElement>();
  place.setAnchor({1, 0});
  place.size = {0, 0};
  corner.transform().setLocalPosition({-64, 64 + lift});
  corner.addComponent<HandedPlacement>();
  const int items = 10;
  const float gearSize = 76;
  // Every switch has its word under it, as in the pause panel. The strip stays below the wallet at
  // the top however high the button stands (above a banner): it takes a second column before it
  // would cover the gems or run off, and only then smaller switches.
  const float wallet = 176;
  const float room = engine::Canvas::kReferenceHeight - wallet - (64 + lift) - gearSize / 2 - 16 - 16;
  const float fullStep = gearSize + 12 + kCaptionHeight;
  const int columns = room / items >= fullStep ? 1 : 2;
  const int rows = (items + columns - 1) / columns;
  const float step = std::min(fullStep, room / static_cast<float>(rows));
  const float size = step - 12 - kCaptionHeight;
  const float captionWidth = 124, across = captionWidth + 8;
  const float length = step * static_cast<float>(rows) + 16;
  const float width = across * static_cast<float>(columns) + 8;

  // A second column grows towards the middle of the screen; the strip's edge stays over the button's.
  GameObject& setting =
      node(e, corner, "Setting",
           {std::min(-across * static_cast<float>(columns - 1) / 2, gearSize / 2 + 8 - width / 2),
            length / 2 + gearSize / 2 + 8});
  // A rectangle of its own, so the panel grows about its middle.
  setting.addComponent<engine::UIElement>().size = {width, length};
  plate(e, setting, "Back", {width, length});
  setting.transform().setLocalScale({0, 0});
  setting.addComponent<HandedPlacement>();
  AnimationManager& m = setting.addComponent<AnimationManager>(false);
  int placed = 0;
  auto next = [&] {
    int column = placed % columns, row = placed / columns;
    ++placed;
    return Vec2{across * (static_cast<float>(column) - static_cast<float>(columns - 1) / 2),
                -(length / 2 - step / 2 - 8) + step * static_cast<float>(row) + kCaptionHeight / 2};
  };
  auto captioned = [&](GameObject& sw, const char* caption) {
    switchCaption(e, sw, caption, size, captionWidth, Palette::light());
  };
  captioned(audioSwitch(e, setting, "SoundOff", Icon::Speaker, next(), size, m, &AnimationManager::SoundOff),
            N_("Sound"));
  captioned(
      audioSwitch(e, setting, "MusicOff", Icon::MusicNote, next(), size, m, &AnimationManager::MusicOff),
      N_("Music"));
  GameObject& gear = pictureButton(e, corner, "settingBtn", gearSprite(e, static_cast<int>(gearSize * 0.6f)),
                                   {0, 0}, gearSize, ButtonKind::Orange, {});
  auto& btn = gear.addComponent<settingBtn>();
  btn.Setting = &setting;
  engine::Ref<settingBtn> ref(&btn);
  gear.getComponent<engine::UIButton>()->onClick = [ref] {
    if (ref) ref->OnSettingBtn_click();
  };
  // "isOpen" means the next press opens: the strip is out while it is false.
  widgets::backKeyFolds(corner, gear, [ref] { return ref && !ref->isOpen; });
  captioned(pictureButton(e, setting, "ShareText", shareSprite(e, static_cast<int>(size * 0.5f)), next(),
                          size, ButtonKind::Green,
                          [ref] {
                            if (ref) ref->Share();
                          }),
            N_("Share"));
  captioned(pictureButton(e, setting, "ShareScreenshot", cameraSprite(e, static_cast<int>(size * 0.5f)),
                          next(), size, ButtonKind::Green, call(m, &AnimationManager::ShareClick)),
            N_("Picture"));
  // Carrying progress to another machine; not offered inside a level, whose values are in play.
  captioned(iconButton(e, setting, "Export", Icon::ArrowUp, next(), size, ButtonKind::Blue,
                       [&e] {
                         widgets::playClick();
                         ui::exportProgress(e);
                       }),
            N_("Back up"));
  captioned(iconButton(e, setting, "Import", Icon::ArrowDown, next(), size, ButtonKind::Blue,
                       [&e] {
                         widgets::playClick();
                         ui::importProgress(e);
                       }),
            N_("Restore"));
  captioned(symbolsSwitch(e, setting, next(), size), N_("Symbols"));
  captioned(handSwitch(e, setting, next(), size), N_("Left hand"));
  captioned(preciseAimSwitch(e, setting, next(), size), N_("Precise aim"));
  languageSwitch(e, setting, next(), size, captionWidth, Palette::light());
  placeForHand(e);
}

}  // namespace menu
