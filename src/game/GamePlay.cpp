/*
 * Runs a level's states and the timed sequences behind them. `setGameStatus` is the hub: it
 * reports the change, stores the state and starts the routine for a win, a loss or the resume
 * after a menu. The win routine drops the field, fires the moves left as bonus shots, waits until
 * the balls are gone, then stores the result and opens the menu. `winStarted` and `resultStored_`
 * mark its beginning and end, so it runs once and quitting halfway can still store what was
 * earned.
 */
#include "game/GamePlay.h"

#include "ball/Grid.h"
#include "ball/ball.h"
#include "board/PlayedLevel.h"
#include "game/mainscript.h"
#include "level/LevelData.h"
#include "sound/SoundBase.h"

#include "engine/engine.h"
#include "engine/platform/log.h"
#include "engine/store/settings_store.h"

#include <fmt/format.h>

#include <vector>

namespace {

constexpr std::string_view kTag = "game";

// Shared by the whole class, since `pressDevelopmentKey` is static and may queue a key when no
// holder exists yet.
std::vector<char>& pendingKeys() {
  static std::vector<char> keys;
  return keys;
}

// A child of "Canvas" (or of another root), hidden or not.
engine::GameObject* childOf(std::string_view root, std::string_view name) {
  engine::GameObject* r = engine::find(root);
  return r ? r->findChild(name) : nullptr;
}

void showChild(std::string_view root, std::string_view name, bool on) {
  if (engine::GameObject* o = childOf(root, name)) {
    o->setActive(on);
  } else if (on) {
    engine::log::warn(kTag, "no object '{}/{}'", root, name);
  } else {
    // Nothing to hide (a scene without the pots' cover): only a developer wants to know.
    engine::log::debug(kTag, "no object '{}/{}' to hide", root, name);
  }
}

// Takes null and objects without a `ball`, so callers can pass on whatever a search or a Ref gives
// them.
void startFall(engine::GameObject* o) {
  if (!o) return;
  if (auto* b = o->getComponent<ball>()) b->StartFall();
}

}  // namespace

std::string starsKey(int level) {
  return fmt::format("Level.{:03}.StarsCount", level);
}

std::string scoreKey(int level) {
  return fmt::format("Score{}", level);
}

void GamePlay::start() {
  Instance = this;
  holder_ = this;
}

void GamePlay::StoreLevelResult() {
  // Set before the early return, so a result that is not to be stored also counts as settled and
  // quitting does not try again.
  resultStored_ = true;
  engine::SettingsStore* store = engine().store();
  // A level file of one's own is not the shipped level of that number.
  if (!store || !mainscript::Instance || !PlayedLevel::storesProgress) return;
  int level = PlayedLevel::number();
  // Raised in the store itself: another copy of the game on the same progress cannot lower them.
  store->raiseInt(starsKey(level), mainscript::Instance->stars);
  // With 1200 stored, a score of 1500 is raised and logged, while 900 or another 1200 is passed
  // over.
  if (store->getInt(scoreKey(level), 0) < mainscript::Score()) {
    store->raiseInt(scoreKey(level), mainscript::Score());
    engine::log::debug(kTag, " Current lvl :: {}", level);
  }
}

void GamePlay::onApplicationQuit() {
  // Quitting during the win sequence keeps what the level earned so far.
  if (winStarted && !resultStored_) StoreLevelResult();
}

void GamePlay::onDestroy() {
  // Clears the pointers only if they are still its own; a holder that has since taken over must
  // stay reachable.
  if (Instance == this) Instance = nullptr;
  if (holder_ == this) holder_ = nullptr;
}

void GamePlay::setGameStatus(GameState v) {
  if (v == gameStatus) {
    if (v == GameState::WaitAfterClose) {
      // The old timer goes first, so the second counts from the latest close: closing at 0.0 and
      // again at 0.6 resumes at 1.6, not 1.0.
      stopRoutine(waitAfterCloseRoutine_);
      waitAfterCloseRoutine_ = startRoutine(WaitAfterClose());
    }
    return;
  }
  // `gameStatus` still holds the old state here. The listener gets the state asked for, which for
  // Tutorial can differ from the one that results.
  if (onStateReported) onStateReported(v);
  switch (v) {
    case GameState::GameOver:
      gameStatus = v;
      startRoutine(LoseAction());
      break;
    case GameState::Win:
      gameStatus = v;
      // Coming back to Win from another state must not fire the bonus shots a second time.
      if (!winStarted) startRoutine(WinAction());
      break;
    case GameState::WaitAfterClose:
      gameStatus = v;
      stopRoutine(waitAfterCloseRoutine_);
      waitAfterCloseRoutine_ = startRoutine(WaitAfterClose());
      break;
    case GameState::Tutorial:
      // Asked for in a state other than Playing, Tutorial gives Playing instead.
      gameStatus = gameStatus == GameState::Playing ? GameState::Tutorial : GameState::Playing;
      break;
    case GameState::PreTutorial:
      // The old state decides about the popup, so it has to be read before it is overwritten.
      if (gameStatus != GameState::Playing) ShowPreTutorial();
      gameStatus = v;
      break;
    default:
      gameStatus = v;
  }
}

void GamePlay::ShowPreTutorial() {
  showChild("Canvas", "PreTutorial", true);
}

engine::Routine GamePlay::WinAction() {
  winStarted = true;
  if (onAddLife) onAddLife(1);
  showChild("Canvas", "LevelCleared", true);
  if (engine::GameObject* music = engine::find("Music")) music->setActive(false);
  SoundBase::play(&SoundBase::winSound);
  co_await engine::wait::seconds(1);

  if (LevelData::mode == ModeGame::Vertical) {
    co_await engine::wait::seconds(1);
    showChild("CanvasPots", "Black", false);
    co_await engine::wait::seconds(0.5);
  }

  for (engine::GameObject* o : engine().findAllWithTag("Ball")) startFall(o);
  // The field is gathered once but told to fall twice, before and after the bonus shots. Frames
  // pass in between, so Refs are kept instead of bare pointers.
  std::vector<engine::Ref<engine::GameObject>> field;
  if (engine::GameObject* holder = engine::find("-Ball"))
    for (ball* b : holder->getComponentsInChildren<ball>(true)) field.emplace_back(&b->gameObject());
  for (auto& o : field) startFall(o.get());

  // Every move left becomes a bonus shot, one a frame while the launcher refills.
  while (LevelData::LimitAmount() > 0) {
    mainscript* m = mainscript::Instance;
    Grid* slot = mainscript::catapult();
    engine::GameObject* shot = slot ? slot->Busy() : nullptr;
    if (shot) {
      // Counted down only when a ball leaves the catapult: three moves take three shots, and a
      // frame with an empty catapult costs none.
      LevelData::LimitAmount(LevelData::LimitAmount() - 1);
      // Emptied so that the next frame does not fire the same ball again.
      slot->setBusy(nullptr);
      shot->setParent(m->Balls.get());
      // The closing wait looks for the "Ball" tag, so this keeps the menu back while the shot is
      // still about.
      shot->setTag("Ball");
      if (auto* b = shot->getComponent<ball>()) b->PushBallAFterWin();
    }
    // Without a catapult no shot could ever come and the loop would not end, so the moves left are
    // given up.
    if (!slot) break;
    co_await engine::wait::nextFrame();
  }

  for (auto& o : field) startFall(o.get());
  co_await engine::wait::seconds(2);
  while (!engine().findAllWithTag("Ball").empty()) co_await engine::wait::seconds(0.1);

  SoundBase::play(&SoundBase::aplauds);
  StoreLevelResult();
  showChild("Canvas", "LevelCleared", false);
  showChild("Canvas", "MenuComplete", true);
}

engine::Routine GamePlay::LoseAction() {
  SoundBase::play(&SoundBase::OutOfMoves);
  showChild("Canvas", "OutOfMoves", true);
  co_await engine::wait::seconds(1.5);
  showChild("Canvas", "OutOfMoves", false);
  // Read again after the pause: if moves were added meanwhile, the menu stays away.
  if (LevelData::LimitAmount() <= 0) showChild("Canvas", "MenuPreGameOver", true);
  co_await engine::wait::seconds(0.1);
}

engine::Routine GamePlay::WaitAfterClose() {
  co_await engine::wait::seconds(1);
  // A game won, lost or paused again meanwhile stays so; resuming would run its sequence twice.
  if (gameStatus == GameState::WaitAfterClose) setGameStatus(GameState::Playing);
}

void GamePlay::pressDevelopmentKey(char key) {
  pendingKeys().push_back(key);
}

void GamePlay::update() {
  std::vector<char> keys;
  // Swapped out before handling, so a key queued by a handler waits for the next frame. The queue
  // is emptied in release builds too, where the keys are not acted on.
  keys.swap(pendingKeys());
#ifndef NDEBUG
  // A key acts on the frame it goes down, so holding it does not repeat a whole-field action.
  for (char k : {'w', 'l', 'd', 'm'})
    if (engine().input().keyDown(k)) keys.push_back(k);
  for (char k : keys) handleDevelopmentKey(k);
#endif
}

void GamePlay::handleDevelopmentKey(char key) {
  switch (key) {
    case 'W':
    case 'w':
      setGameStatus(GameState::Win);
      break;
    case 'L':
    case 'l':
      // The moves go to zero first because `LoseAction` opens its menu only when none are left.
      LevelData::LimitAmount(0);
      setGameStatus(GameState::GameOver);
      break;
    case 'D':
    case 'd':
      if (mainscript::Instance) mainscript::Instance->destroyAllballs();
      break;
    case 'M':
    case 'm':
      LevelData::LimitAmount(1);
      break;
    default:
      break;
  }
}
