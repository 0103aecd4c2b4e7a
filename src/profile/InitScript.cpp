/*
 * Loads the profile from the settings store into class-wide fields when a scene's copy wakes, and
 * writes it back as play changes it. Gem, life and boost changes are stored at once, while the
 * life countdown and exit moment reach the store on disable or pause. Because awake reads the
 * store again, a value left only in memory would be lost at the next scene. awake also installs
 * the handlers through which the game scene asks for boosts, returns a life and reports a shot;
 * onEnable adds the map's level choice.
 */
#include "profile/InitScript.h"

#include "ball/Grid.h"
#include "ball/ball.h"
#include "board/PlayedLevel.h"
#include "game/GamePlay.h"
#include "game/mainscript.h"
#include "level/LevelData.h"
#include "map/LevelReachedEventArgs.h"
#include "profile/LIFESAddCounter.h"
#include "sound/SoundBase.h"
#include "widgets/BackKey.h"
#include "widgets/ui_lookup.h"

#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/platform/clock.h"
#include "engine/platform/log.h"
#include "engine/platform/platform_services.h"
#include "engine/saturating.h"
#include "engine/store/settings_store.h"
#include "engine/ui/ui_raycast.h"

#include <algorithm>

namespace {

constexpr std::string_view kTag = "profile";

engine::AudioSource* musicSource() {
  engine::GameObject* music = engine::find("Music");
  return music ? music->getComponent<engine::AudioSource>() : nullptr;
}

}  // namespace

// --- Time ---------------------------------------------------------------------

engine::LocalMoment InitScript::now() {
  if (engine::Engine::hasCurrent())
    if (engine::PlatformServices* p = engine::current().platform(); p && p->clock) return p->clock->moment();
  return engine::SystemClock().moment();
}

// `out` is written only on success, so a caller can preset it: CheckOfflineTime puts now there and
// counts zero seconds when no exit moment is readable.
bool InitScript::exitTime(engine::LocalMoment& out) {
  std::optional<engine::LocalMoment> t = engine::LocalMoment::parse(DateOfExit, now().utcOffsetSeconds);
  if (!t || t->local == engine::DateTime{}) return false;
  out = *t;
  return true;
}

void InitScript::NoteExitTime() {
  const engine::LocalMoment moment = now();
  engine::LocalMoment seen;
  // Compared in UTC seconds, so a change of time zone cannot make an earlier moment look later.
  if (exitTime(seen) && seen.utcSeconds() > moment.utcSeconds()) return;
  DateOfExit = moment.toText();
}

// --- Storage ------------------------------------------------------------------

void InitScript::LoadSaved(engine::SettingsStore& store) {
  RestLifeTimer = store.getFloat("RestLifeTimer", 0);
  DateOfExit = store.getString("DateOfExit");
  Gems = store.getInt("Gems");
  Lifes = store.getInt("Lifes");
  // A damaged or hand-edited store must not show "-3" lives for ever: nothing would repair it.
  if (Lifes < 0 || Lifes > CapOfLife) {
    // With the cap at 5, a stored -3 becomes 0 and 9 becomes 5.
    int repaired = std::clamp(Lifes, 0, CapOfLife);
    engine::log::warn(kTag, "stored lives were {}; set to {}", Lifes, repaired);
    Lifes = repaired;
    store.setInt("Lifes", Lifes);
  }
  // Below 0 starts a new period anyway; more than one period, or no number, would show a nonsense
  // countdown.
  if (!(RestLifeTimer <= LIFESAddCounter::kRefillSeconds)) {
    engine::log::warn(kTag, "stored time to the next life was {} s; the countdown starts again",
                      RestLifeTimer);
    // LIFESAddCounter::Advance turns 0 into a full period before it counts down.
    RestLifeTimer = 0;
    store.setFloat("RestLifeTimer", RestLifeTimer);
  }
}

engine::SettingsStore* InitScript::store() const {
  return engine().store();
}

const char* InitScript::boostKey(BoostType type) {
  switch (type) {
    case BoostType::FiveBallsBoost:
      return "FiveBallsBoost";
    case BoostType::ColorBallBoost:
      return "ColorBallBoost";
    case BoostType::FireBallBoost:
      return "FireBallBoost";
  }
  return "FiveBallsBoost";
}

int InitScript::boostCount(BoostType type) const {
  switch (type) {
    case BoostType::FiveBallsBoost:
      return FiveBallsBoost;
    case BoostType::ColorBallBoost:
      return ColorBallBoost;
    case BoostType::FireBallBoost:
      return FireBallBoost;
  }
  return 0;
}

// Without the exit date, DateOfExit stays as it was in memory and in the store, so this save does
// not use up time that CheckOfflineTime may still credit.
void InitScript::save(bool withExitDate) {
  engine::SettingsStore* s = store();
  if (!s) return;
  s->setFloat("RestLifeTimer", RestLifeTimer);
  s->setInt("Lifes", Lifes);
  if (withExitDate) {
    NoteExitTime();
    s->setString("DateOfExit", DateOfExit);
  }
  s->setInt("Gems", Gems);
  s->flush();
}

// --- Gems, lives, boosts -----------------------------------------------------------

void InitScript::AddGems(int count) {
  Gems = engine::addSaturating(Gems, count);
  widgets::storeInt("Gems", Gems);
}

void InitScript::SpendGems(int count) {
  SoundBase::play(&SoundBase::coins);
  Gems = engine::subtractSaturating(Gems, count);
  widgets::storeInt("Gems", Gems);
}

void InitScript::RestoreLifes() {
  Lifes = CapOfLife;
  widgets::storeInt("Lifes", Lifes);
}

void InitScript::AddLife(int count) {
  // The sum saturates before the cap is applied, so a huge count cannot wrap to a negative number
  // and slip under it: 4 + 3 gives 7, then 5.
  Lifes = std::min(engine::addSaturating(Lifes, count), CapOfLife);
  widgets::storeInt("Lifes", Lifes);
}

int InitScript::GetLife() {
  if (Lifes > CapOfLife) {
    Lifes = CapOfLife;
    widgets::storeInt("Lifes", Lifes);
  }
  return Lifes;
}

void InitScript::SpendLife(int count) {
  if (Lifes < 1) return;
  Lifes = std::max(engine::subtractSaturating(Lifes, count), 0);
  widgets::storeInt("Lifes", Lifes);
}

void InitScript::SpendLifeOnLevel() {
  // SpendLife does nothing at zero lives; without this check the flag would still be set and
  // GiveBackLevelLife would hand out a life that was never taken.
  if (Lifes < 1) return;
  SpendLife(1);
  lifeInPlay = true;
}

void InitScript::GiveBackLevelLife() {
  if (!lifeInPlay) return;
  // Cleared before the life is added, so a second call for the same level gives nothing.
  lifeInPlay = false;
  AddLife(1);
}

void InitScript::BuyBoost(BoostType boostType, int count, int price) {
  SpendGems(price);
  widgets::storeInt(boostKey(boostType), count);
  // Reads the count back from the store, so the field that boostCount answers from matches what
  // was just written.
  ReloadBoosts();
}

void InitScript::SpendBoost(BoostType boostType) {
  BoostActivated = true;
  if (boostType == BoostType::FiveBallsBoost) {
    LevelData::LimitAmount(LevelData::LimitAmount() + 5);
  } else {
    // The catapult slot, the object in it and its ball component may each be absent; then no ball
    // is marked.
    Grid* slot = mainscript::catapult();
    engine::GameObject* waiting = slot ? slot->Busy() : nullptr;
    if (ball* b = waiting ? waiting->getComponent<ball>() : nullptr) b->SetBoost(boostType);
  }
  widgets::storeInt(boostKey(boostType), engine::subtractSaturating(boostCount(boostType), 1));
  ReloadBoosts();
}

void InitScript::ReloadBoosts() {
  // These keys must stay the same as those of boostKey, through which the counts are written.
  FiveBallsBoost = widgets::storedInt("FiveBallsBoost");
  ColorBallBoost = widgets::storedInt("ColorBallBoost");
  FireBallBoost = widgets::storedInt("FireBallBoost");
}

// --- The map's choice ----------------------------------------------------------------

void InitScript::OnLevelClicked(const void*, const LevelReachedEventArgs& args) {
  // A tap on the interface, or on the map while the popup is open, must not change the level
  // chosen beneath it.
  if (engine::ui::pointerOverUI(engine()) || widgets::canvasChildShown("MenuPlay")) return;
  int number = args.Number();
  widgets::storeInt("OpenLevel", number);
  // A level chosen here is the one to play, whatever the command line started with.
  PlayedLevel::chooseOnMap();
  // A negative number becomes a huge index here, so it fails the bound check and goes to
  // GetTarget. With three targets, 2 reads the list and 3 goes to GetTarget.
  size_t i = static_cast<size_t>(number);
  currentTarget = i < targets.size() ? targets[i] : LevelData::GetTarget(number);
  widgets::showCanvasChild("MenuPlay", true);
}

// --- Hooks ------------------------------------------------------------------------------

void InitScript::awake() {
  Instance = this;
  // Outside a level (a retry reloads the game scene) a life taken and not given back is spent.
  if (!widgets::inScene("game")) lifeInPlay = false;
  if (widgets::inScene("map") && widgets::canvasChildShown("MenuPlay"))
    widgets::showCanvasChild("MenuPlay", false);
  engine::SettingsStore* s = store();
  if (s) {
    LoadSaved(*s);
  } else {
    RestLifeTimer = 0;
    DateOfExit.clear();
    Gems = Lifes = 0;
  }
  // A missing key reads as 0, which marks the first launch. It must come after LoadSaved, which
  // would otherwise overwrite the starting lives and gems in memory.
  if (s && s->getInt("Lauched", 0) == 0) {
    Lifes = CapOfLife;
    Gems = 100;
    s->setInt("Gems", Gems);
    s->setInt("Lifes", Lifes);
    s->setInt("Lauched", 1);
    firstStart = true;
    s->setInt("Music", 1);
    s->setInt("Sound", 1);
    s->flush();
  }
  if (engine::AudioSource* music = musicSource())
    music->setVolume(static_cast<float>(widgets::storedInt("Music", 1) != 0));
  if (SoundBase::Instance)
    if (engine::AudioSource* effects = SoundBase::Instance->source())
      effects->setVolume(static_cast<float>(widgets::storedInt("Sound", 1) != 0));
  ReloadBoosts();
  // The game scene reports a win and a shot; the profile answers with a life and the boost flag.
  mainscript::boostsLeft = [](BoostType type) { return Instance ? Instance->boostCount(type) : 0; };
  // These handlers hold no copy of the profile but look up Instance on each call, so they stay
  // valid across scene changes and do nothing while no copy exists. The reported number is
  // ignored: a win returns at most the one life the level took.
  GamePlay::onAddLife = [](int) {
    if (Instance) Instance->GiveBackLevelLife();
  };
  ball::onShot = [] {
    if (Instance) Instance->BoostActivated = false;
  };
}

void InitScript::onEnable() {
  // The handler captures this, so onDisable has to unsubscribe it before the copy goes away.
  subscription_ = MapLevelEvents::LevelSelected.subscribe(
      [this](const void* sender, const LevelReachedEventArgs& args) { OnLevelClicked(sender, args); });
}

void InitScript::onDisable() {
  if (subscription_) MapLevelEvents::LevelSelected.unsubscribe(subscription_);
  subscription_ = 0;
  // Leaving the game scene saves everything but the exit date.
  save(!widgets::inScene("game"));
}

void InitScript::start() {
  // Runs the gift of boosts once: with 0 stored, each empty boost becomes 3 while a count of 2
  // stays 2. The counter stored below is then 1, so later starts skip this.
  if (widgets::storedInt("OnTimeSetPower") == 0) {
    for (BoostType t : {BoostType::ColorBallBoost, BoostType::FireBallBoost, BoostType::FiveBallsBoost})
      if (widgets::storedInt(boostKey(t)) == 0) widgets::storeInt(boostKey(t), 3);
    ReloadBoosts();
  }
  counterForSetPowerOnceTime = engine::addSaturating(counterForSetPowerOnceTime, 1);
  widgets::storeInt("OnTimeSetPower", counterForSetPowerOnceTime);
}

void InitScript::update() {
  if (engine().input().backPressed()) widgets::onBackKey(widgets::canvasChild("ExitGame"));
}

// Saves on the way into the background, since the system may end a paused app without any further
// call. Unlike onDisable, it notes the exit moment in the game scene too.
void InitScript::onApplicationPause(bool paused) {
  if (!paused) return;
  engine::SettingsStore* s = store();
  if (!s) return;
  if (RestLifeTimer > 0) s->setFloat("RestLifeTimer", RestLifeTimer);
  s->setInt("Lifes", Lifes);
  NoteExitTime();
  s->setString("DateOfExit", DateOfExit);
  s->setInt("Gems", Gems);
  s->flush();
}

void InitScript::onApplicationFocus(bool) {
  if (engine::AudioSource* music = musicSource()) music->play();
}

void InitScript::onDestroy() {
  // The next scene's copy may already have set Instance in its awake; clearing it unconditionally
  // would leave that scene without a profile.
  if (Instance == this) Instance = nullptr;
}
