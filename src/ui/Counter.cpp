/*
 * Turns an object's name into the text its label shows, polled each frame instead of pushed by
 * events. awake() looks up the label once; update() then asks textFor() for the string and writes
 * it. The numbers are read straight from the level, score and profile state, so nothing is cached
 * here. The moves label also goes through warnFewMoves(), which needs the label to be set.
 */
#include "ui/Counter.h"

#include "board/PlayedLevel.h"
#include "game/GamePlay.h"
#include "game/mainscript.h"
#include "level/LevelData.h"
#include "level/goal_text.h"
#include "profile/InitScript.h"
#include "sound/SoundBase.h"
#include "widgets/ui_lookup.h"

#include "engine/engine.h"
#include "engine/language/translation.h"
#include "engine/ui/ui_text.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace {

// The tolerance hides float drift: 4.99995 shows as "5", while 2.5 keeps its fraction.
std::string movesText(float moves) {
  float whole = std::round(moves);
  if (std::abs(moves - whole) < 1e-4f) return std::to_string(static_cast<int>(whole));
  return fmt::format("{}", moves);
}

// Clamping keeps surplus progress from showing, so a counter of 7 in Vertical mode still reads
// "6/6". A mode without a case gives an empty label.
std::string targetText() {
  int counter = mainscript::Instance ? mainscript::Instance->TargetCounter : 0;
  switch (LevelData::mode) {
    case ModeGame::Vertical:
      return fmt::format("{}/6", std::clamp(counter, 0, 6));
    case ModeGame::Rounded:
      return fmt::format("{}/1", std::clamp(counter, 0, 1));
    case ModeGame::Animals:
      return fmt::format("{}/{}", counter, mainscript::Instance ? mainscript::Instance->TotalTargets : 0);
  }
  return {};
}

int boost(int InitScript::*field) {
  return InitScript::Instance ? InitScript::Instance->*field : 0;
}

}  // namespace

std::string Counter::GetPlus(int boostCount) {
  return boostCount <= 0 ? "+" : std::to_string(boostCount);
}

std::string Counter::GetTarget() {
  int kind = static_cast<int>(LevelData::mode);
  // Without an InitScript instance even the map falls back to the mode in LevelData.
  if (widgets::inScene("map") && InitScript::Instance)
    kind = static_cast<int>(InitScript::Instance->currentTarget);
  return std::string(goalText(kind));
}

bool Counter::textFor(const std::string& name, std::string& out) {
  if (name == "Moves") {
    out = movesText(LevelData::LimitAmount());
  } else if (name == "Scores" || name == "Score") {
    out = std::to_string(mainscript::Score());
  } else if (name == "Level") {
    out = tr("You Win");
  } else if (name == "Level1") {
    out = trf("Level: {}", PlayedLevel::number());
  } else if (name == "Target") {
    out = targetText();
  } else if (name == "Lifes") {
    out = std::to_string(InitScript::Instance ? InitScript::Instance->GetLife() : InitScript::Lifes);
  } else if (name == "Gems") {
    out = std::to_string(InitScript::Gems);
  } else if (name == "5BallsBoost") {
    out = GetPlus(boost(&InitScript::FiveBallsBoost));
  } else if (name == "ColorBallBoost") {
    out = GetPlus(boost(&InitScript::ColorBallBoost));
  } else if (name == "FireBallBoost") {
    out = GetPlus(boost(&InitScript::FireBallBoost));
  } else if (name == "TargetDescription") {
    out = GetTarget();
  } else {
    // `out` stays untouched here, and update() then leaves the label's text as it is.
    return false;
  }
  return true;
}

void Counter::awake() {
  label = gameObject().getComponent<engine::UIText>();
}

void Counter::update() {
  if (!label) return;
  std::string text;
  if (!textFor(gameObject().name(), text)) return;
  label->text = std::move(text);
  if (gameObject().name() == "Moves") warnFewMoves();
}

void Counter::warnFewMoves() {
  if (LevelData::LimitAmount() > kFewMoves || !GamePlay::is(GameState::Playing)) return;
  label->color = engine::Color::fromHex(0xff3b30);
  // The warning pulse is the label's animation: it plays, and sounds, once at a time.
  if (engine().tweens().isTweening(gameObject())) return;
  // The pulse repeats while moves stay low, but warned_ limits the sound to once for this
  // component.
  if (!warned_) SoundBase::play(&SoundBase::alert);
  warned_ = true;
  // Read only when no tween is running: taken in mid-pulse, the enlarged scale would become the
  // new rest size and the label would keep growing.
  engine::Vec2 rest = transform().localScale();
  engine::Ref<engine::GameObject> self(&gameObject());
  engine().tweens().scaleTo(gameObject(), rest * 1.3f, 0.25f, engine::Ease::QuadInOut, [self, rest] {
    if (self) self->engine().tweens().scaleTo(*self, rest, 0.25f, engine::Ease::QuadInOut);
  });
}
