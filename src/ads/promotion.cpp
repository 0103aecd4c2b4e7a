/*
 * Reveals the promotion panels and opens the promoted apps' store pages. Panels are hidden at
 * start and shown by a routine after its wait; `show` skips a panel that is not set.
 */
#include "ads/promotion.h"

#include "ads/LevelEditorBase.h"
#include "ads/store_links.h"

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/platform/log.h"

namespace {
void show(engine::GameObject* panel, bool on) {
  if (panel) panel->setActive(on);
}
const LevelEditorBase& settings() {
  // Stands in until the settings are loaded: its app ids are empty, which openStorePage refuses
  // with a log line.
  static const LevelEditorBase none;
  return LevelEditorBase::THIS ? *LevelEditorBase::THIS : none;
}
}  // namespace

void NewAdsCustom::start() {
  show(panelQuarry, false);
  show(panelTessel, false);
  show(panelPebble, false);
}

void NewAdsCustom::StartCustomAds() {
  const int number = engine().random().range(1, 4);
  engine::log::debug("ads", "random are: {}", number);
  startRoutine(reveal(number));
}

engine::Routine NewAdsCustom::reveal(int number) {
  co_await engine::wait::seconds(kRevealDelay);
  // All three are set each time, so a new draw also hides the panel of an earlier one.
  show(panelQuarry, number == 1);
  show(panelTessel, number == 2);
  show(panelPebble, number == 3);
  static constexpr const char* kLines[] = {"Quarry custom enable", "tessel custom enable",
                                           "pebble custom enable"};
  // `number` must stay within 1 to 3: 3 reads kLines[2], the last entry.
  engine::log::debug("ads", "{}", kLines[number - 1]);
}

void randomAds::start() {
  show(panelQuarry, false);
  engine::log::debug("ads", "random are: {}", 1);
  startRoutine(reveal(1));
}

engine::Routine randomAds::reveal(int) {
  co_await engine::wait::seconds(0);
  show(panelQuarry, true);
  engine::log::debug("ads", "Quarry enable");
}

void randomAds::quarryLink() {
  ads::openStorePage(settings().promotedAppC);
}

void ButtonAds::awake() {
  show(quarrybtn, false);
  show(Tesselbtn, false);
  show(quarrybtn, true);
  show(Tesselbtn, true);
}

void ButtonAds::Quarry() {
  ads::openStorePage(settings().promotedAppA);
}
void ButtonAds::Tessel() {
  ads::openStorePage(settings().promotedAppB);
}
