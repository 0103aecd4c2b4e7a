#pragma once
// Careless play for the sweeps: taps, quick taps and releases at random screen points, far more
// often than a level has moves (also while a ball flies, the field scrolls or the balls swap, and
// on "Change"), until the level is won or lost. Between shots every settled field ball must stand
// on its cell, and its cell must name it.

#include "app/bot.h"
#include "app/stall_guard.h"
#include "ball/Grid.h"
#include "ball/ball.h"
#include "ball/ball_physics.h"
#include "game/GamePlay.h"
#include "game/PreTutorial.h"
#include "game/mainscript.h"
#include "scenes/game_scene.h"

#include "engine/engine.h"
#include "engine/platform/log.h"
#include "engine/render/camera.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

struct RandomPlay {
  hexpop::GameResult result;
  long frames = 0;
  int releases = 0;
  /// Settled balls seen off their cell, with where and when.
  std::vector<std::string> misplaced;
};

inline std::string shippedLevelFile(int level) {
  return std::string(HEXPOP_ASSET_DIR) + "/Levels/" + std::to_string(level) + ".txt";
}

/// The shipped levels, 1 … n with no gap.
inline std::vector<int> everyShippedLevel() {
  std::vector<int> levels;
  for (int n = 1; std::filesystem::exists(shippedLevelFile(n)); ++n) levels.push_back(n);
  return levels;
}

namespace randomPlayDetail {

inline void checkCells(engine::Engine& e, long frame, std::vector<std::string>& out) {
  constexpr float kOnCell = 0.05f;
  for (engine::GameObject* o : e.findAllOnLayer(ballLayers::Ball)) {
    auto* b = o->getComponent<ball>();
    // A ball in its knock wobble is off its cell for a moment by design.
    if (!b || b->Destroyed() || b->falling || b->enabled() || b->animStarted || out.size() > 20) continue;
    engine::Vec2 p = o->transform().position();
    engine::GameObject* cell = b->mesh.get();
    Grid* g = cell ? cell->getComponent<Grid>() : nullptr;
    float off = cell ? engine::distance(p, cell->transform().position()) : 1e9f;
    if (g && off <= kOnCell && g->Busy() == o) continue;
    out.push_back(fmt::format("frame {}: '{}' at ({:.2f}, {:.2f}) is {:.2f} off its cell{}", frame, o->name(),
                              p.x, p.y, off, g && g->Busy() != o ? ", which does not name it" : ""));
  }
}

inline bool quiet() {
  auto* ms = mainscript::Instance;
  return ms && !ms->newBall && !ms->newBall2 && !ms->checkBall && !ms->destringAloneBall &&
         GamePlay::is(GameState::Playing);
}

}  // namespace randomPlayDetail

/// Plays `level` carelessly with `seed` (the engine's and the taps') for at most `maxFrames`.
inline RandomPlay playRandomly(int level, uint64_t seed, long maxFrames = 60L * 60 * 15) {
  using engine::Vec2;
  engine::log::silence();
  RandomPlay run;
  engine::Engine e{seed};
  registerGameScene(e, {level, shippedLevelFile(level)});
  if (!e.loadSceneNow("game") || gameSceneFailed()) {
    run.misplaced.push_back("the level was not built");
    return run;
  }
  hexpop::attachStallGuard(e);
  std::mt19937 taps(static_cast<uint32_t>(seed * 7919 + static_cast<uint64_t>(level)));
  auto uniform = [&](float a, float b) { return std::uniform_real_distribution<float>(a, b)(taps); };
  Vec2 screen = e.screenSize();
  long nextTap = 0;
  bool holding = false;
  Vec2 held;
  for (long f = 0; f < maxFrames; ++f) {
    if (hexpop::gameFinished(e) || hexpop::stalled(e)) break;
    auto* gp = GamePlay::Instance;
    if (gp && gp->GameStatus() == GameState::PreTutorial && f % 30 == 29)
      if (auto* popup = e.findComponent<PreTutorial>()) popup->Stop();
    if (holding && f >= nextTap) {
      e.input().buttonReleased(0, held);
      holding = false;
      ++run.releases;
      nextTap = f + static_cast<long>(uniform(2, 30));
    } else if (!holding && f >= nextTap) {
      Vec2 at{uniform(0, screen.x), uniform(0, screen.y)};
      // One tap in ten on "Change", while the launcher may still be moving.
      if (uniform(0, 1) < 0.1f)
        if (auto* cam = engine::Camera::main(e); cam && e.find("Change"))
          at = cam->worldToScreen(e.find("Change")->transform().position());
      e.input().pointerMoved(at);
      e.input().buttonPressed(0, at);
      if (uniform(0, 1) < 0.2f) {
        // A touchpad tap: press and release in one frame.
        e.input().buttonReleased(0, at);
        ++run.releases;
        nextTap = f + static_cast<long>(uniform(2, 30));
      } else {
        holding = true;
        held = at;
        // Dragging to the release point.
        held = {uniform(0, screen.x), uniform(screen.y * 0.25f, screen.y)};
        e.input().pointerMoved(held);
        nextTap = f + static_cast<long>(uniform(1, 12));
      }
    }
    e.frame(1 / 60.f);
    run.frames = f + 1;
    if (f % 10 == 0 && randomPlayDetail::quiet()) randomPlayDetail::checkCells(e, f, run.misplaced);
  }
  run.result = hexpop::readGameResult(e);
  return run;
}

/// What every careless run must show: a decided level, no stall, many more releases than moves,
/// and no ball off its cell.
inline void expectPlayedOut(const RandomPlay& run) {
  EXPECT_TRUE(run.result.result == "win" || run.result.result == "lose")
      << "ended with '" << run.result.result << "' after " << run.frames << " frames";
  EXPECT_FALSE(run.result.stalled);
  // Half again as many releases as moves: on a short level a careless hand may shoot often.
  EXPECT_GT(2 * run.releases, 3 * (run.result.shots + run.result.moves_left))
      << "not careless enough: shots " << run.result.shots << ", moves left " << run.result.moves_left;
  for (auto& m : run.misplaced) ADD_FAILURE() << m;
}
