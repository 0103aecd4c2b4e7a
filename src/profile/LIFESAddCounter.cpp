#include "profile/LIFESAddCounter.h"

#include "profile/InitScript.h"

#include "engine/engine.h"
#include "engine/language/translation.h"
#include "engine/platform/date_time.h"
#include "engine/ui/ui_text.h"

#include <fmt/format.h>

#include <cmath>

void LIFESAddCounter::awake() {
  text = gameObject().getComponent<engine::UIText>();
}

bool LIFESAddCounter::CheckOfflineTime() {
  const engine::LocalMoment now = InitScript::now();
  engine::LocalMoment left = now;
  if (!InitScript::exitTime(left)) InitScript::DateOfExit = now.toText();
  // Only time after the latest moment seen counts, on UTC seconds: a clock set back gives nothing
  // (and the same minutes never count twice), a new time zone or daylight saving time changes nothing.
  const float passed = static_cast<float>(std::max<std::int64_t>(now.utcSeconds() - left.utcSeconds(), 0));
  InitScript::NoteExitTime();
  if (passed > TotalTimeForRestLife * static_cast<float>(InitScript::CapOfLife - InitScript::Lifes)) {
    if (InitScript::Instance) {
      InitScript::Instance->RestoreLifes();
    } else {
      InitScript::Lifes = InitScript::CapOfLife;
    }
    InitScript::RestLifeTimer = 0;
    return false;
  }
  Advance(passed);
  return true;
}

void LIFESAddCounter::Advance(float seconds) {
  if (InitScript::RestLifeTimer <= 0) InitScript::RestLifeTimer = TotalTimeForRestLife;
  InitScript::RestLifeTimer -= seconds;
  // What is left of a long absence after one life counts toward the next.
  while (InitScript::RestLifeTimer <= 1 && InitScript::Lifes < InitScript::CapOfLife) {
    const int before = InitScript::Lifes;
    if (InitScript::Instance) InitScript::Instance->AddLife(1);
    InitScript::RestLifeTimer += TotalTimeForRestLife;
    if (InitScript::Lifes == before) break;  // no profile to take the life
  }
  if (InitScript::Lifes >= InitScript::CapOfLife) InitScript::RestLifeTimer = TotalTimeForRestLife;
}

void LIFESAddCounter::update() {
  if (InitScript::Lifes >= InitScript::CapOfLife) {
    // Time spent with full lives earns nothing: the refill counts from the moment one is spent.
    InitScript::NoteExitTime();
    InitScript::RestLifeTimer = 0;
    startTimer = false;
  }
  if (!startTimer && InitScript::Lifes < InitScript::CapOfLife && CheckOfflineTime()) startTimer = true;
  if (startTimer) Advance(engine().time().deltaTime);
  showLabel();
}

void LIFESAddCounter::showLabel() {
  if (!text) return;
  if (InitScript::Lifes < InitScript::CapOfLife) {
    text->setEnabled(true);
    float rest = std::max(InitScript::RestLifeTimer, 0.0f);
    int m = static_cast<int>(std::floor(rest / 60));
    int s = static_cast<int>(std::floor(rest - 60.0f * static_cast<float>(m)));
    text->text = fmt::format("{:02}:{:02}", m, s);
  } else {
    text->text = N_("FULL");
  }
}

void LIFESAddCounter::onDisable() {
  InitScript::NoteExitTime();
}

void LIFESAddCounter::onApplicationPause(bool paused) {
  if (paused) {
    InitScript::NoteExitTime();
  } else {
    startTimer = false;
  }
}
