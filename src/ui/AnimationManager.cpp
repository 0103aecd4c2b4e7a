/*
 * Runs the menu popups and the buttons on them. One component class serves many objects and
 * chooses its behaviour by the object's name, so renaming a popup changes what its opening, Play
 * and CloseMenu do. Showing a popup starts a short grow animation, whose end leads to OnFinished
 * and, on the level-complete popup, to the star and score routines. Button methods check and spend
 * gems, lives or boosts through InitScript, then switch popups, load a scene or request a game
 * state. Class-wide values such as isTap carry over from one scene to the next, and stored
 * integers keep progress and settings.
 */
#include "ui/AnimationManager.h"

#include "ads/LevelEditorBase.h"
#include "ads/NewPlayerGrace.h"
#include "board/PlayedLevel.h"
#include "game/GamePlay.h"
#include "game/mainscript.h"
#include "level/LevelData.h"
#include "map/LevelReachedEventArgs.h"
#include "profile/InitScript.h"
#include "sound/SoundBase.h"
#include "ui/BoostShop.h"
#include "ui/HideCoinText.h"
#include "ui/Notice.h"
#include "ui/ad_calls.h"
#include "ui/notice_texts.h"
#include "widgets/ui_lookup.h"

#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/language/translation.h"
#include "engine/platform/log.h"
#include "engine/platform/platform_services.h"
#include "engine/render/screen_capture.h"
#include "engine/saturating.h"
#include "engine/ui/composed_text.h"
#include "engine/ui/ui_text.h"

#include <fmt/format.h>

#include <charconv>

namespace {

constexpr std::string_view kTag = "menu";

const std::string& nameOf(const engine::Component& c) {
  return c.gameObject().name();
}

// Gives null outside the game scene too, so callers need a single test before they touch the
// game's state.
GamePlay* game() {
  return widgets::inScene("game") ? GamePlay::Instance : nullptr;
}

void loadScene(const std::string& name) {
  engine::current().loadScene(name);
}

// Null in gives null out, so the result of a failed search can be passed straight in.
engine::UIText* labelOf(engine::GameObject* o) {
  return o ? o->getComponentInChildren<engine::UIText>(true) : nullptr;
}

void setLabel(std::string_view objectName, const std::string& text) {
  if (engine::UIText* t = labelOf(engine::find(objectName))) t->text = text;
}

// Searches afresh at each call. StarReveal relies on that, because the popup may have gone during
// one of its waits.
engine::GameObject* completeInner() {
  engine::GameObject* complete = widgets::canvasChild("MenuComplete");
  return complete ? widgets::descendant(*complete, "MenuComplete_in") : nullptr;
}

}  // namespace

// --- Hooks -------------------------------------------------------------------------------

void AnimationManager::awake() {
  // The gift counters are not rewritten here: a gift is given once per install.
  instance = this;
}

void AnimationManager::onDestroy() {
  // A newer manager may have taken over `instance` by now, and that one must stay published.
  if (instance == this) instance = nullptr;
}

// Prepares the popup for this showing, then starts the opening animation if PlayOnEnable is set.
// The parts chosen by name come first, so the stars are already right when the popup starts to
// grow.
void AnimationManager::onEnable() {
  finishedThisShowing_ = false;
  if (PlayOnEnable) SoundBase::play(&SoundBase::swish, 0);
  if (nameOf(*this) == "MenuPlay") showMenuPlayStars();
  if (engine::GameObject* image = widgets::descendant(gameObject(), "Image"))
    if (engine::GameObject* video = image->findChild("Video")) {
      if (InitScript::Instance) InitScript::Instance->rewardedVideoZone = "rewardedVideo";
      // Readiness is asked once per showing; a video that becomes ready later does not bring the
      // button up here.
      video->setActive(ui::rewardedVideoReady());
    }
  // All three stars are hidden at each showing so that StarReveal can bring up the earned ones one
  // by one.
  if (nameOf(*this) == "MenuComplete" || nameOf(*this) == "MenuComplete_in") {
    if (engine::GameObject* inner = completeInner())
      for (int i = 1; i <= 3; ++i)
        if (engine::GameObject* star = inner->findChild(fmt::format("Star{}", i))) star->setActive(false);
  }
  // The opening animation: a quick grow, then OnFinished as its end.
  if (PlayOnEnable) {
    // A popup opened over another one is drawn, and hit, over it.
    bringToFront_ = true;
    engine::GameObject* panel = gameObject().findChild("Panel");
    // A child named "Panel" grows alone, leaving the rest of the popup at full size; without one
    // the whole object grows. The scale is set back to 0.85 at each opening, so the animation
    // starts from the same point.
    engine::GameObject& grows = panel ? *panel : gameObject();
    grows.transform().setLocalScale({0.85f, 0.85f});
    engine::Ref<AnimationManager> self(this);
    // The tween can outlast the popup, hence the Ref. The flag stops a second run: in the game
    // scene start() may already have called OnFinished for this showing, and without the test the
    // star and score routines would run twice.
    engine().tweens().scaleTo(grows, {1, 1}, 0.2f, engine::Ease::ExpoOut, [self] {
      if (self && !self->finishedThisShowing_) self->OnFinished();
    });
  }
}

void AnimationManager::update() {
  // One move to the front per opening: the flag is cleared at once, so later frames leave the
  // order alone.
  if (!bringToFront_) return;
  bringToFront_ = false;
  gameObject().setAsLastSibling();
}

void AnimationManager::start() {
  // Keeps the highest level reached: with 12 stored and level 15 chosen, 15 is stored; with 20
  // stored and level 5 chosen, 20 stays.
  totallevel = widgets::storedInt("TotalLevel");
  int open = PlayedLevel::chosenOnMap();
  if (open >= totallevel) {
    totallevel = open;
    widgets::storeInt("TotalLevel", totallevel);
  }
  if (widgets::inScene("game")) {
    OnFinished();
  } else if (widgets::inScene("map")) {
    levelGift(177, "OnLevel_177", counterOne);
    levelGift(349, "OnLevel_349", counterTwo);
  }
  // After the update above, totallevel <= open holds just for the newest level. The rating popup
  // also needs an arrival through Next, a stored Value_For_One of 1, and level 1 or a multiple of
  // 7: level 14 qualifies, level 10 does not.
  if (totallevel <= open && isTap && widgets::storedInt("Value_For_One") == 1 &&
      (open == 1 || open % 7 == 0) && !NewPlayerGrace::holdsRateUs())
    widgets::showCanvasChild("RateUs", true);
}

void AnimationManager::levelGift(int level, const char* key, int& counter) {
  if (PlayedLevel::chosenOnMap() != level) return;
  // The stored count doubles as the mark that the gift was given: at 0 the gems are added and 1 is
  // stored, and from then on just the count rises. Several managers starting in one scene
  // therefore do not repeat the gift.
  if (widgets::storedInt(key) == 0 && InitScript::Instance) {
    InitScript::Instance->AddGems(100);
    if (HideCoinText::instance) HideCoinText::instance->show(notice::levelGift(level));
  }
  counter = engine::addSaturating(widgets::storedInt(key), 1);
  widgets::storeInt(key, counter);
}

void AnimationManager::showMenuPlayStars() {
  engine::GameObject* image = widgets::descendant(gameObject(), "Image");
  if (!image) return;
  // With 2 stars stored, Star1 and Star2 show and Star3 is hidden. Missing star objects are
  // skipped.
  int stars = widgets::storedInt(starsKey(PlayedLevel::number()));
  for (int i = 1; i <= 3; ++i)
    if (engine::GameObject* star = image->findChild(fmt::format("Star{}", i))) star->setActive(i <= stars);
}

void AnimationManager::OnFinished() {
  // Set before anything else, so the opening tween knows that this showing has been handled.
  finishedThisShowing_ = true;
  const std::string& name = nameOf(*this);
  if (name == "MenuComplete" || name == "MenuComplete_in") {
    startRoutine(StarReveal());
    startRoutine(ScoreCountUp());
  } else if (name == "MenuPlay" && InitScript::Instance) {
    int level = PlayedLevel::number();
    auto& targets = InitScript::Instance->targets;
    // The list is indexed by the level number itself. A level past its end takes the target from
    // LevelData, and so does a negative one, since the cast turns it into a huge index.
    InitScript::Instance->currentTarget = static_cast<size_t>(level) < targets.size()
                                              ? targets[static_cast<size_t>(level)]
                                              : LevelData::GetTarget(level);
  }
}

engine::Routine AnimationManager::StarReveal() {
  co_await engine::wait::seconds(1);
  // Read after the first wait, so a star count settled during that second still counts. Two stars
  // appear about 1 and 1.5 seconds after the start; more than 3 are cut to 3.
  int stars = mainscript::Instance ? mainscript::Instance->stars : 0;
  for (int i = 1; i <= stars && i <= 3; ++i) {
    if (engine::GameObject* inner = completeInner())
      if (engine::GameObject* star = inner->findChild(fmt::format("Star{}", i))) star->setActive(true);
    SoundBase::play(&SoundBase::scoringStar);
    co_await engine::wait::seconds(0.5f);
  }
}

engine::Routine AnimationManager::ScoreCountUp() {
  engine::GameObject* inner = completeInner();
  engine::GameObject* scoreObject = inner ? widgets::descendant(*inner, "Score") : nullptr;
  engine::Ref<engine::UIText> label(scoreObject ? scoreObject->getComponent<engine::UIText>() : nullptr);
  int score = mainscript::Score();
  // Counts up by 1000 a frame, then writes the exact score: 2500 shows 0, 1000, 2000 and 2500. The
  // label is tested after each wait because it can vanish with the scene. The interstitial is
  // asked for after the count, so it does not cover it.
  for (int i = 0; i <= score; i += 1000) {
    if (label) label->text = std::to_string(i);
    co_await engine::wait::nextFrame();
  }
  if (label) label->text = std::to_string(score);
  ui::showInterstitial();
}

// --- Playing, continuing, leaving --------------------------------------------------------

void AnimationManager::Play() {
  // What the button does depends on the popup it belongs to: pay to continue, retry, start a
  // level, or go from the start screen to the map.
  widgets::playClick();
  const std::string& name = nameOf(*this);
  if (name == "MenuPreGameOver") {
    // Too few gems open the shop and return with this popup still up, so the player can buy and
    // press again.
    if (InitScript::Gems < kContinuePrice) {
      BuyGems();
      return;
    }
    if (InitScript::Instance) InitScript::Instance->SpendGems(kContinuePrice);
    LevelData::LimitAmount(LevelData::LimitAmount() + kContinueMoves);
    GamePlay::request(GameState::WaitAfterClose);
    gameObject().setActive(false);
  } else if (name == "MenuGameOver") {
    loadScene("game");
  } else if (name == "MenuPlay") {
    // The life is checked before it is spent; with none left the life shop opens and no scene is
    // loaded. Quit gives the life back when the level is left from the game scene.
    if (InitScript::Lifes <= 0) {
      BuyLifeShop();
      return;
    }
    if (InitScript::Instance) InitScript::Instance->SpendLifeOnLevel();
    loadScene("game");
  } else if (name == "PlayMain") {
    // The coin is tossed during a new player's grace too, so a run plays the same either way.
    if (engine().random().range(1, 3) == 2 && ui::interstitialAllowed()) {
      ui::showInterstitial();
      widgets::storeInt("adsOpened", 1);
    }
    loadScene("map");
  }
}

void AnimationManager::Next() {
  // A click on a map node ends the state again; one class-wide listener, like the flag.
  static const int clearOnNodeClick =
      MapLevelEvents::NodeClicked.subscribe([](const void*, const LevelReachedEventArgs&) { isTap = false; });
  (void)clearOnNodeClick;
  // Must be set before the map is built, as start() there reads it to decide on the rating popup.
  isTap = true;
  widgets::playClick();
  CloseMenu();
  loadScene("map");
  // Members are still used after loadScene, so this code relies on that call not destroying the
  // object at once.
  ++Value_For_One;
  ++Value_For_Two;
  widgets::storeInt("Value_For_One", Value_For_One);
  int open = PlayedLevel::number();
  // Has to come after the store above, which it overrides: finishing level 10 leaves 1 stored,
  // while level 8 leaves the raised count. The member itself keeps the raised value.
  if (open == 1 || open % 5 == 0 || open % 7 == 0) widgets::storeInt("Value_For_One", 1);
}

// Closing has side effects on some popups: refusing to continue leads to the game-over popup,
// closing that one leads to the map, and closing any popup while the game is paused lets it go on.
void AnimationManager::CloseMenu() {
  widgets::playClick();
  const std::string& name = nameOf(*this);
  if (name == "MenuPreGameOver") ShowGameOver();
  if (name == "MenuGameOver") loadScene("map");
  if (GamePlay* g = game(); g && g->GameStatus() == GameState::Pause)
    g->setGameStatus(GameState::WaitAfterClose);
  SoundBase::play(&SoundBase::swish, 1);
  gameObject().setActive(false);
}

void AnimationManager::ShowGameOver() {
  SoundBase::play(&SoundBase::gameOver);
  widgets::showCanvasChild("MenuGameOver", true);
  gameObject().setActive(false);
  ui::showInterstitial();
}

// Grants the same extra moves as continuing through Play, but takes no gems.
void AnimationManager::GoOnFailed() {
  LevelData::LimitAmount(LevelData::LimitAmount() + kContinueMoves);
  GamePlay::request(GameState::WaitAfterClose);
  gameObject().setActive(false);
}

void AnimationManager::Quit() {
  // Outside the game scene this asks the platform to end the program, and does nothing where the
  // platform has no such service. Inside a level it returns the life and goes to the map.
  if (!widgets::inScene("game")) {
    if (engine::PlatformServices* p = engine().platform(); p && p->quit) p->quit->requestQuit();
    return;
  }
  if (InitScript::Instance) InitScript::Instance->GiveBackLevelLife();
  loadScene("map");
}

void AnimationManager::GoHome() {
  loadScene("map");
}

void AnimationManager::Info() {
  widgets::showCanvasChild(widgets::inScene("map") || widgets::inScene("menu") ? "Tutorial" : "PreTutorial",
                           true);
}

void AnimationManager::PlayTutorial() {
  GamePlay::request(GameState::Playing);
}

// --- Shops ------------------------------------------------------------------------------------

void AnimationManager::BuyGems() {
  widgets::playClick();
  widgets::showCanvasChild("GemsShop", true);
}

void AnimationManager::BuyLifeShop() {
  widgets::playClick();
  // With the lives at their cap, for example 5 of 5, just the click is heard.
  if (InitScript::Lifes < InitScript::CapOfLife) widgets::showCanvasChild("LiveShop", true);
}

void AnimationManager::BuyLife(engine::GameObject& button) {
  widgets::playClick();
  engine::UIText* priceLabel = labelOf(button.findChild("Price"));
  int price = 0;
  if (!priceLabel) {
    engine::log::warn(kTag, "life button '{}' has no price", button.name());
    return;
  }
  const std::string& text = priceLabel->text;
  // The price is whatever the label shows, so the text must begin with the number: "12" and "12
  // gems" both give 12, while an empty text, "x12" or a negative number is refused with a warning.
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), price);
  if (error != std::errc() || price < 0) {
    engine::log::warn(kTag, "life button '{}' shows no price: '{}'", button.name(), text);
    return;
  }
  if (InitScript::Gems < price) {
    widgets::showCanvasChild("GemsShop", true);
    return;
  }
  if (!InitScript::Instance) return;
  // Reached after the price, the gems and the profile have been checked, so nothing is paid on the
  // early returns above.
  InitScript::Instance->SpendGems(price);
  InitScript::Instance->RestoreLifes();
  CloseMenu();
}

void AnimationManager::BuyGemsAddFree10Coin() {
  widgets::playClick();
  // The ad network's video: its reward handler adds the gems, plays the coins and closes the shop.
  if (!ui::showRewardBasedVideo()) Notice::Show(notice::noVideo());
}

// --- Settings and links --------------------------------------------------------------------------

void AnimationManager::ShowSettings(engine::GameObject& menuSettings) {
  widgets::playClick();
  // The same button opens and closes the panel. Both labels are refreshed at each press, in either
  // direction.
  menuSettings.setActive(!menuSettings.activeSelf());
  // Composed again if the language changes while the panel is open (it has the switch).
  if (engine::UIText* level = labelOf(engine::find("LevelTextPause"))) {
    const int number = PlayedLevel::number();
    engine::composed(*level, [number] { return trf("Level: {}", number); });
  }
  setLabel("Scor", std::to_string(mainscript::Score()));
}

void AnimationManager::HideSetting(engine::GameObject& menuSettings) {
  menuSettings.setActive(false);
}

void AnimationManager::ExitClose(engine::GameObject& go) {
  go.setActive(false);
}

void AnimationManager::RateClick() {
  // The addresses are settings (LevelEditorBase); the fields are the fallback without the file.
  const LevelEditorBase* settings = LevelEditorBase::THIS;
  // The application id is appended directly, so the configured address must end where the id
  // belongs.
  if (engine::PlatformServices* p = engine().platform(); p && p->urlOpener)
    p->urlOpener->open((settings ? settings->storeDetailsUrl : url) + p->applicationId);
  widgets::storeInt("Rated", 1);
}

void AnimationManager::More_us() {
  // An empty address in the settings counts as not set, and the field's own value is used.
  const LevelEditorBase* settings = LevelEditorBase::THIS;
  const std::string& address =
      settings && !settings->moreGamesUrl.empty() ? settings->moreGamesUrl : moreAppsUrl;
  if (engine::PlatformServices* p = engine().platform(); p && p->urlOpener) p->urlOpener->open(address);
}

void AnimationManager::PlaySoundButton() {
  widgets::playClick();
}

void AnimationManager::SoundOff(engine::GameObject& Off) {
  // The marker is the state: if it shows, the sound is off and this press turns it on, which sets
  // volume 1, hides the marker and stores 1. The volume is changed instead of stopping the source,
  // so effects still play, unheard, while off.
  bool turnOn = Off.activeSelf();
  if (SoundBase::Instance)
    if (engine::AudioSource* s = SoundBase::Instance->source()) s->setVolume(turnOn ? 1.0f : 0.0f);
  Off.setActive(!turnOn);
  widgets::storeInt("Sound", turnOn ? 1 : 0);
}

void AnimationManager::MusicOff(engine::GameObject& Off) {
  // Works like SoundOff, with the source on the object named "Music". Without that object the
  // marker and the stored value still change.
  bool turnOn = Off.activeSelf();
  if (engine::GameObject* music = engine::find("Music"))
    if (auto* s = music->getComponent<engine::AudioSource>()) s->setVolume(turnOn ? 1.0f : 0.0f);
  Off.setActive(!turnOn);
  widgets::storeInt("Music", turnOn ? 1 : 0);
}

void AnimationManager::ShareClick() {
  // Presses are ignored until the running share has finished and cleared the flag.
  if (isProcessing) return;
  startRoutine(ShareScreenshot());
}

engine::Routine AnimationManager::ShareScreenshot() {
  isProcessing = true;
  co_await engine::wait::endOfFrame();
  engine::PlatformServices* p = engine().platform();
  std::filesystem::path path = (p ? p->dataDir : std::filesystem::path(".")) / ScreenshotName;
  // Shared with the callback, which may answer after this routine has gone. The value is -1 while
  // there is no answer, 0 for a failed write and 1 for a written file. After one second anything
  // but 1 is treated as a failure, so a late answer is not shared.
  auto saved = std::make_shared<int>(-1);
  engine().service<engine::ScreenCapture>().request(path, [saved](bool ok) { *saved = ok ? 1 : 0; });
  co_await engine::wait::seconds(1);
  if (*saved == 1 && p && p->share) {
    if (p->share->shareImage(path, share::withStoreLink(ShareMessage)))
      Notice::ShowShared(p->dataDir, p->share->lastPlace());
    else
      Notice::Show(notice::shareFailed());
  } else {
    engine::log::warn(kTag, "no screenshot to share: '{}' was not written", path.string());
    Notice::Show(notice::pictureFailed());
  }
  isProcessing = false;
}

// --- Boosts ----------------------------------------------------------------------------------------

void AnimationManager::FiveBallsBoost() {
  boostButton(BoostType::FiveBallsBoost);
}

void AnimationManager::ColorBallBoost() {
  boostButton(BoostType::ColorBallBoost);
}

void AnimationManager::FireBallBoost() {
  boostButton(BoostType::FireBallBoost);
}

// Uses a boost the player owns, or opens its shop when the count is 0. A boost that is owned but
// cannot be taken now is kept, and the press gives just the click.
void AnimationManager::boostButton(BoostType type) {
  if (!GamePlay::is(GameState::Playing)) return;
  InitScript* profile = InitScript::Instance;
  if (!profile) return;
  widgets::playClick();
  if (profile->boostCount(type) <= 0) {
    OpenBoostShop(type);
  } else if (BoostShop::canTake(type)) {
    profile->SpendBoost(type);
  }
}

void AnimationManager::OpenBoostShop(BoostType boosType) {
  widgets::playClick();
  engine::GameObject* popup = widgets::canvasChild("BoostShop");
  if (auto* shop = popup ? popup->getComponent<BoostShop>() : nullptr) shop->SetBoost(boosType);
}

void AnimationManager::BuyBoost(BoostType boostType, int price) {
  widgets::playClick();
  if (InitScript::Gems < price) {
    widgets::showCanvasChild("GemsShop", true);
    return;
  }
  // Tested before paying, so no gems go on a boost that cannot be used at this moment.
  if (!InitScript::Instance || !BoostShop::canTake(boostType)) return;
  InitScript::Instance->BuyBoost(boostType, 1, price);
  // The boost just bought is used at once, so buying here starts it instead of adding to the
  // stock.
  InitScript::Instance->SpendBoost(boostType);
  CloseMenu();
}
