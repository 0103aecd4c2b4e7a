#pragma once
// What a run of the program adds around the game scene: the built-in player,
// pointer recording and replay, stopping once the level is decided, and the
// level's result in the report.

#include "app/options.h"
#include "app/replay.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>

namespace engine {
class Engine;
}

namespace hexpop {

class GameSession {
 public:
  explicit GameSession(const Options& options) : options_(options) {}

  /// Registers the game scene with the level chosen on the command line.
  void registerScene(engine::Engine& engine);
  /// After the first scene is loaded. Returns an exit code when the run cannot go on
  /// (1: a replay file is unreadable or a record file unwritable), else 0.
  int begin(engine::Engine& engine);
  /// After the run: 1 when a headless run could not build its level or the recording could not be
  /// written (the reason was logged when it happened), else 0.
  int end(engine::Engine& engine) const;
  /// Adds level, mode, result, score, stars, shots and moves_left when the game scene ran.
  void addToReport(engine::Engine& engine, nlohmann::json& report) const;
  /// The live pointer is ignored while a replay drives it.
  bool livePointer() const { return options_.replay.empty(); }

 private:
  const Options& options_;
  ReplayRecorder recorder_;
  ReplayPlayer player_;
};

}  // namespace hexpop
