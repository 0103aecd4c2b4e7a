#include "ball/ShotPreview.h"

#include "ball/PlayField.h"
#include "ball/ball.h"
#include "ball/ball_context.h"
#include "ball/ball_physics.h"

#include "engine/engine.h"
#include "engine/physics/physics_probe.h"
#include "engine/physics/physics_world.h"
#include "engine/ui/ui_raycast.h"

#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

using ballLayers::mask;
using engine::GameObject;
using engine::Vec2;

namespace {

constexpr float kStep = 0.02f;
/// Eight seconds of flight: far longer than any shot that ends.
constexpr int kMaxSteps = 400;
/// How far from the stop the cell search may look (its rounds end there).
constexpr float kCellReach = 3;
constexpr int kMaxSearchRounds = static_cast<int>(kCellReach / 0.2f) - 1;

/// Where two lines (point and direction) cross; `b` when they are parallel.
Vec2 crossing(Vec2 a, Vec2 da, Vec2 b, Vec2 db) {
  float det = da.x * db.y - da.y * db.x;
  if (std::fabs(det) < 1e-6f) return b;
  Vec2 d = b - a;
  float t = (d.x * db.y - d.y * db.x) / det;
  return a + da * t;
}

/// A turn worth drawing: the direction changed by more than a degree.
bool turned(Vec2 before, Vec2 after) {
  Vec2 a = before.normalized(), b = after.normalized();
  if (a == Vec2{} || b == Vec2{}) return false;  // setting off, or stopped
  return engine::dot(a, b) < 0.99985f;
}

/// Field balls with a ball on each of their six sides: a shot always meets a neighbour first, so
/// the probe can leave them out (most of a full field).
std::unordered_set<const GameObject*> enclosedBalls(engine::Engine& engine) {
  constexpr float kCellW = 0.67f, kCellH = 0.58f, kNeighbour = 0.72f;
  std::unordered_map<int64_t, std::vector<const GameObject*>> buckets;
  auto key = [](int x, int y) { return (static_cast<int64_t>(x) << 32) ^ static_cast<uint32_t>(y); };
  auto cellOf = [](Vec2 p) {
    return std::pair{static_cast<int>(std::floor(p.x / kCellW)), static_cast<int>(std::floor(p.y / kCellH))};
  };
  std::vector<const GameObject*> balls;
  for (GameObject* o : engine.findAllOnLayer(ballLayers::Ball)) {
    auto* b = o->getComponent<ball>();
    if (!b || b->enabled()) continue;
    balls.push_back(o);
    auto [x, y] = cellOf(o->transform().position());
    buckets[key(x, y)].push_back(o);
  }
  std::unordered_set<const GameObject*> enclosed;
  for (const GameObject* o : balls) {
    Vec2 p = o->transform().position();
    auto [cx, cy] = cellOf(p);
    int around = 0;
    for (int dx = -2; dx <= 2; ++dx)
      for (int dy = -2; dy <= 2; ++dy) {
        auto it = buckets.find(key(cx + dx, cy + dy));
        if (it == buckets.end()) continue;
        for (const GameObject* n : it->second)
          if (n != o && (n->transform().position() - p).lengthSquared() < kNeighbour * kNeighbour) ++around;
      }
    if (around >= 6) enclosed.insert(o);
  }
  return enclosed;
}

}  // namespace

ShotPreviewer::ShotPreviewer() = default;
ShotPreviewer::~ShotPreviewer() = default;

ShotPreview ShotPreviewer::preview(engine::Engine& engine, GameObject& shot, Vec2 pointer) {
  ShotPreview out;
  auto* b = shot.getComponent<ball>();
  auto* rb = shot.getComponent<engine::Rigidbody>();
  out.shoots =
      ball::releaseShoots(shot.transform().position(), pointer) && !engine::ui::pointerOverUI(engine);
  if (!out.shoots || !b || !rb || b->fireBall) return out;
  out.traced = true;

  using namespace ballLayers;
  engine::PhysicsProbe::Layers layers;
  layers.copied = mask(Ball) | mask(Border) | mask(BottomBorder) | mask(Mesh);
  // Borders switched on only when a shot needs them are there for the shot that will.
  layers.evenSwitchedOff = mask(Border) | mask(BottomBorder) | mask(Mesh);
  layers.queryOnly = mask(Mesh);
  // The copy of the field serves until the field changes.
  uint64_t now = engine::PhysicsProbe::fingerprint(engine.physics(), layers);
  if (!probe_ || now != fingerprint_) {
    std::unordered_set<const GameObject*> enclosed = enclosedBalls(engine);
    layers.keep = [&enclosed](const engine::Collider& c) { return !enclosed.count(&c.gameObject()); };
    probe_ = std::make_unique<engine::PhysicsProbe>(engine.physics(), layers);
    fingerprint_ = now;
    ++copies_;
  }
  engine::PhysicsProbe& probe = *probe_;
  probe.setBody(*rb, {shot.getComponent<engine::CircleCollider>(), shot.getComponent<engine::BoxCollider>()});

  // The launch (ball::launch): a push toward the pointer, then the flight's rules every step.
  Vec2 start = probe.position();
  out.path.push_back(start);
  const Vec2 target = ball::shotTarget(start, pointer);
  probe.addForce(target - start);
  const auto* ms = PlayField::Instance;
  const double clock = engine.time().time;
  bool turnedAtTop = false;
  bool stopped = false;
  Vec2 lastV;
  for (int i = 0; i < kMaxSteps && !stopped; ++i) {
    Vec2 p = probe.position();
    if (i > 0 && (!ms || ms->dropDownTime < clock + i * kStep))
      probe.setVelocity(ball::boundedSpeed(probe.velocity()));
    if (b->burstsAtBottom(p, target)) return out;
    if (b->turnsAtTop(p, target, turnedAtTop)) {
      turnedAtTop = true;
      Vec2 v = probe.velocity();
      probe.setVelocity({v.x, -v.y});
    }
    Vec2 before = probe.velocity();
    if (i > 0 && turned(lastV, before)) out.path.push_back(crossing(out.path.back(), lastV, p, before));
    for (engine::Collider* c : probe.step(kStep)) {
      switch (ball::meetingOf(shot, c->gameObject())) {
        case ball::Meeting::FieldBall:
        case ball::Meeting::TopBorder:
          stopped = true;
          break;
        case ball::Meeting::BlackHole:
        case ball::Meeting::BottomBorder:
          out.path.push_back(probe.position());
          return out;
        default:
          continue;
      }
      break;
    }
    Vec2 after = probe.velocity();
    if (!stopped && turned(before, after)) {
      // Turned off a wall within this step: the turn lies where the two courses cross.
      out.path.push_back(crossing(p, before, probe.position(), after));
    }
    lastV = after;
  }
  if (!stopped) return out;
  Vec2 at = probe.position();
  out.path.push_back(at);

  // The shot's own cell search, at once instead of over physics steps (the field holds still
  // meanwhile), among the cells around the stop: a free one is always near.
  probe.copyNear(at, kCellReach);
  ball::CellChoice choice;
  choice.position = b->meshPos;
  auto overlaps = [&probe](Vec2 centre, float radius) {
    return probe.overlapCircleAll(centre, radius, mask(Mesh));
  };
  float r = ball::kFirstSearchRadius;
  for (int round = 0; round < kMaxSearchRounds; ++round, r += ball::kSearchRadiusStep) {
    choice.strayCollider = false;
    ball::searchRound(overlaps, at, r, choice);
    if (choice.found || choice.strayCollider) break;
  }
  if (choice.found && !choice.strayCollider && choice.cell) {
    out.cell = choice.cell;
    out.cellPosition = choice.position;
  }
  return out;
}
