// The physics layer under a full board: 800 static cells and 50 fast balls.

#include "engine/engine.h"
#include "engine/physics/physics_world.h"

#include <benchmark/benchmark.h>

namespace {

using engine::Vec2;

constexpr int kColumns = 20;
constexpr int kRows = 40;
constexpr int kBalls = 50;
constexpr float kCellWidth = 0.67f;
constexpr float kCellHeight = 0.58f;

Vec2 cellCentre(int i) {
  return {(i % kColumns - kColumns / 2) * kCellWidth, (i / kColumns) * kCellHeight};
}

/// Cells under a "-Meshes" parent, and balls bouncing between them with no gravity.
void buildBoard(engine::Engine& e, bool bullets = true) {
  e.physics().setGravity({0, 0});
  engine::GameObject& meshes = e.createObject("-Meshes");
  for (int i = 0; i < kColumns * kRows; ++i) {
    engine::GameObject& cell = e.createObject("cell", &meshes);
    cell.transform().setPosition(cellCentre(i));
    cell.addComponent<engine::BoxCollider>().setSize({0.2f, 0.2f});
  }
  // Walls round the board keep the balls bouncing among the cells.
  const float left = -kColumns / 2 * kCellWidth - 0.5f, right = kColumns / 2 * kCellWidth;
  const float bottom = -0.5f, top = kRows * kCellHeight;
  struct Wall {
    Vec2 at, size;
  };
  for (Wall w : {Wall{{left, top / 2}, {0.2f, top + 2}}, Wall{{right, top / 2}, {0.2f, top + 2}},
                 Wall{{(left + right) / 2, bottom}, {right - left + 1, 0.2f}},
                 Wall{{(left + right) / 2, top}, {right - left + 1, 0.2f}}}) {
    engine::GameObject& wall = e.createObject("wall");
    wall.transform().setPosition(w.at);
    wall.addComponent<engine::BoxCollider>().setSize(w.size);
  }
  for (int i = 0; i < kBalls; ++i) {
    engine::GameObject& ball = e.createObject("ball");
    Vec2 at = cellCentre(i * 13 % (kColumns * kRows)) + Vec2{kCellWidth / 2, kCellHeight / 2};
    ball.transform().setPosition(at);
    auto& rb = ball.addComponent<engine::Rigidbody>();
    rb.setVelocity(engine::rotate({20, 0}, i * 37.0f));
    rb.setBullet(bullets);
    auto& circle = ball.addComponent<engine::CircleCollider>();
    circle.setRadius(0.1f);
    circle.setBounciness(1);
    circle.setFriction(0);
  }
}

/// One step; arg 0 turns the balls' bullet sweeps off to show what they cost.
void BM_PhysicsStep(benchmark::State& state) {
  engine::Engine e;
  buildBoard(e, state.range(0) != 0);
  e.physics().step(0.02f);
  for (auto _ : state) e.physics().step(0.02f);
  state.counters["bodies"] = static_cast<double>(e.physics().bodyCount());
  state.counters["contacts"] = static_cast<double>(e.physics().contactCount());
}
BENCHMARK(BM_PhysicsStep)->ArgName("bullets")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

/// 800 overlapCircleAll(r 0.2) at the cell centres; arg 1 syncs transforms before each query.
void BM_OverlapCircleAll800(benchmark::State& state) {
  engine::Engine e;
  buildBoard(e);
  e.physics().step(0.02f);
  e.physics().setAutoSyncTransforms(state.range(0) != 0);
  size_t found = 0;
  for (auto _ : state)
    for (int i = 0; i < kColumns * kRows; ++i)
      found += e.physics().overlapCircleAll(cellCentre(i), 0.2f).size();
  benchmark::DoNotOptimize(found);
}
BENCHMARK(BM_OverlapCircleAll800)->ArgName("autoSync")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

/// 800 line casts across the board (the aiming line runs a few per frame).
void BM_LineCastAll800(benchmark::State& state) {
  engine::Engine e;
  buildBoard(e);
  e.physics().step(0.02f);
  e.physics().setAutoSyncTransforms(false);
  size_t found = 0;
  for (auto _ : state)
    for (int i = 0; i < kColumns * kRows; ++i)
      found += e.physics().lineCastAll({0, -5}, cellCentre(i)).size();
  benchmark::DoNotOptimize(found);
}
BENCHMARK(BM_LineCastAll800)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
