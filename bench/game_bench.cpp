// The game scene headless: building a full board, and one whole shot cycle.
#include "ball/DrawLine.h"
#include "ball/Grid.h"
#include "ball/ball.h"
#include "game/GamePlay.h"
#include "game/PreTutorial.h"
#include "game/mainscript.h"
#include "scenes/game_scene.h"

#include "engine/engine.h"
#include "engine/platform/log.h"
#include "engine/render/camera.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

std::string fullBoardFile() {
  auto path = std::filesystem::temp_directory_path() / "hexpop_bench_full.txt";
  std::ofstream out(path);
  out << "MODE 0\nSIZE 11/70\nLIMIT 0/30\nCOLOR LIMIT 5\nSTARS 100/200/300\n";
  for (int r = 0; r < 70; ++r) {
    for (int c = 0; c < 11; ++c) out << (1 + (r * 3 + c) % 5) << ' ';
    out << '\n';
  }
  return path.string();
}

std::string shippedLevel(int n) {
  return std::string(HEXPOP_ASSET_DIR) + "/Levels/" + std::to_string(n) + ".txt";
}

bool armed() {
  return mainscript::launcherReady();
}

void runUntilArmed(engine::Engine& e) {
  for (int i = 0; i < 3000 && !armed(); ++i) {
    if (GamePlay::is(GameState::PreTutorial))
      if (auto* p = e.findComponent<PreTutorial>()) p->Stop();
    e.frame(1 / 60.f);
  }
}

void BM_FullBoardBuild(benchmark::State& state) {
  engine::log::silence();
  std::string file = fullBoardFile();
  for (auto _ : state) {
    engine::Engine e{1};
    registerGameScene(e, {0, file});
    e.loadSceneNow("game");
    e.frame(1 / 60.f);  // the builder starts in the first frame
    benchmark::DoNotOptimize(e.objectCount());
  }
}
BENCHMARK(BM_FullBoardBuild)->Unit(benchmark::kMillisecond);

// From the release to the end of the clean-up (the next ball armed).
void BM_ShotCycle(benchmark::State& state) {
  engine::log::silence();
  engine::Engine e{1};
  registerGameScene(e, {1, shippedLevel(1)});
  e.loadSceneNow("game");
  std::vector<double> frameMs;
  double sim = 0, wall = 0;
  int shot = 0;
  for (auto _ : state) {
    state.PauseTiming();
    runUntilArmed(e);
    if (!armed()) {
      e.loadSceneNow("game");
      runUntilArmed(e);
    }
    auto* cam = engine::Camera::main(e);
    engine::Vec2 p = cam->worldToScreen({-2.0f + 0.4f * static_cast<float>(shot++ % 11), 0.5f});
    state.ResumeTiming();
    e.input().pointerMoved(p);
    e.input().buttonPressed(0, p);
    e.frame(1 / 60.f);
    e.input().buttonReleased(0, p);
    int frames = 0;
    do {
      auto t0 = std::chrono::steady_clock::now();
      e.frame(1 / 60.f);
      auto dt = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
      frameMs.push_back(dt * 1000);
      wall += dt;
      sim += 1 / 60.0;
    } while (++frames < 3000 && !armed());
  }
  std::sort(frameMs.begin(), frameMs.end());
  if (!frameMs.empty())
    state.counters["frame_ms_p99"] = frameMs[static_cast<size_t>(0.99 * (frameMs.size() - 1))];
  state.counters["sim_s_per_wall_s"] = wall > 0 ? sim / wall : 0;
}
BENCHMARK(BM_ShotCycle)->Unit(benchmark::kMillisecond)->Iterations(20);

// One frame while aiming with a moving pointer (the line worked out anew every frame), with the
// plain line (0) and with precise aim (1), on level 1 and on a full 70-row board.
void BM_AimingFrame(benchmark::State& state) {
  engine::log::silence();
  engine::Engine e{1};
  registerGameScene(e, {1, state.range(1) ? fullBoardFile() : shippedLevel(1)});
  e.loadSceneNow("game");
  runUntilArmed(e);
  setPreciseAim(e, state.range(0) != 0);
  auto* cam = engine::Camera::main(e);
  engine::Vec2 p = cam->worldToScreen({-3.2f, -2.3f});
  e.input().pointerMoved(p);
  e.input().buttonPressed(0, p);
  e.frame(1 / 60.f);
  int i = 0;
  for (auto _ : state) {
    // Sweeps from a two-wall bounce on the left to one on the right and back.
    float x = -3.2f + 6.4f * static_cast<float>(std::abs((i++ % 200) - 100)) / 100.0f;
    e.input().pointerMoved(cam->worldToScreen({x, -2.3f + 2 * (1 - std::abs(x) / 3.2f)}));
    e.frame(1 / 60.f);
  }
  auto* line = e.find("DrawLine")->getComponent<DrawLine>();
  state.counters["shown_dots"] = line->shownPrecise();
  state.counters["field_copies"] = line->fieldCopies();
}
BENCHMARK(BM_AimingFrame)->Unit(benchmark::kMicrosecond)->ArgsProduct({{0, 1}, {0, 1}});

}  // namespace

BENCHMARK_MAIN();
