#include "app/game_session.h"

#include "app/bot.h"
#include "app/stall_guard.h"
#include "ball/Grid.h"
#include "ball/ball.h"
#include "game/GamePlay.h"
#include "game/mainscript.h"
#include "scenes/game_scene.h"

#include "engine/engine.h"
#include "engine/platform/log.h"
#include "engine/platform/platform_services.h"

namespace hexpop {

namespace {

/// Asks the program to quit a little after the level is decided, so the last
/// sequence is seen (and a screenshot shows it); with the built-in player also once the game
/// has stalled, since nothing will move it on.
class StopWhenDecided final : public engine::Component {
 public:
  explicit StopWhenDecided(bool stopOnStall) : stopOnStall_(stopOnStall) {}
  void update() override {
    if (!gameFinished(engine()) && !(stopOnStall_ && stalled(engine()))) return;
    if (++settledFrames_ < kSettleFrames) return;
    if (auto* p = engine().platform(); p && p->quit) p->quit->requestQuit();
  }

 private:
  static constexpr int kSettleFrames = 30;
  bool stopOnStall_;
  int settledFrames_ = 0;
};

/// Turns the first ball that reaches the catapult into a boost ball, as a boost button would.
class BoostFirstBall final : public engine::Component {
 public:
  explicit BoostFirstBall(BoostType type) : type_(type) {}
  void update() override {
    if (!GamePlay::is(GameState::Playing)) return;
    Grid* slot = mainscript::catapult();
    engine::GameObject* b = slot ? slot->Busy() : nullptr;
    ball* shot = b ? b->getComponent<ball>() : nullptr;
    if (!shot) return;
    shot->SetBoost(type_);
    engine().destroy(&gameObject());
  }

 private:
  BoostType type_;
};

/// A replay that starts outside a level ends the run a second after its last event, in
/// whatever scene it led to.
class StopWhenReplayEnds final : public engine::Component {
 public:
  explicit StopWhenReplayEnds(const ReplayPlayer& player) : player_(player) {}
  void update() override {
    if (!player_.finished() || ++settledFrames_ < kSettleFrames) return;
    if (auto* p = engine().platform(); p && p->quit) p->quit->requestQuit();
  }

 private:
  static constexpr int kSettleFrames = 60;
  const ReplayPlayer& player_;
  int settledFrames_ = 0;
};

/// The field is built in the scene's first frame; a headless run with nothing to play stops there.
class StopWhenFieldFailed final : public engine::Component {
 public:
  void update() override {
    if (!gameSceneFailed()) return;
    if (auto* p = engine().platform(); p && p->quit) p->quit->requestQuit();
  }
};

}  // namespace

void GameSession::registerScene(engine::Engine& engine) {
  // A level file of one's own keeps its result out of the shipped levels' keys.
  registerGameScene(engine, GameSceneOptions{options_.level, options_.levelFile, options_.levelFile.empty()});
}

int GameSession::begin(engine::Engine& engine) {
  // Recording and replays follow the player through every scene.
  if (!options_.record.empty()) {
    if (!recorder_.open(options_.record)) return 1;
    recorder_.attach(engine);
  }
  if (!options_.replay.empty()) {
    if (!player_.load(options_.replay)) return 1;
    player_.attach(engine);
  }
  if (engine.sceneName() != "game") {
    if (!options_.replay.empty() && !options_.framesGiven) {
      engine::GameObject& stop = engine.createObject("StopWhenReplayEnds");
      stop.dontDestroyOnLoad();
      stop.addComponent<StopWhenReplayEnds>(player_);
    }
    return 0;
  }
  // In a window the player still sees the scene and can quit; headless there is nothing to play.
  if (options_.headless) {
    engine.createObject("StopWhenFieldFailed").addComponent<StopWhenFieldFailed>();
    attachStallGuard(engine);
  }
  if (options_.autoplay) {
    attachBot(engine, BotOptions{.player = options_.player, .seed = options_.seed});
    if (!options_.boost.empty())
      engine.createObject("BoostFirstBall")
          .addComponent<BoostFirstBall>(options_.boost == "fire" ? BoostType::FireBallBoost
                                                                 : BoostType::ColorBallBoost);
  }
  // The built-in player's run ends with its level, --frames or not (then at most that many); a
  // replay given --frames runs them all, to show what came after its last event.
  if (options_.autoplay || (!options_.replay.empty() && !options_.framesGiven))
    engine.createObject("StopWhenDecided").addComponent<StopWhenDecided>(options_.autoplay);
  return 0;
}

int GameSession::end(engine::Engine& engine) const {
  // Each reason was logged once when it happened (the level file and line, the full disk).
  if (recorder_.failed()) return 1;
  if (engine.sceneName() != "game" || !gameSceneFailed()) return 0;
  return options_.headless ? 1 : 0;
}

void GameSession::addToReport(engine::Engine& engine, nlohmann::json& report) const {
  if (engine.sceneName() != "game" || gameSceneFailed()) return;
  GameResult r = readGameResult(engine);
  report["level"] = r.level;
  report["mode"] = r.mode;
  report["result"] = r.result;
  report["score"] = r.score;
  report["stars"] = r.stars;
  report["shots"] = r.shots;
  report["moves_left"] = r.moves_left;
  if (r.stalled) report["stalled"] = true;
  if (options_.autoplay) report["player"] = playerName(options_.player);
}

}  // namespace hexpop
