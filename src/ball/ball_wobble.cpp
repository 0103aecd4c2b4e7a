// The knock wobble of the balls around a ball that has just settled, and the
// sounds of a burst.

#include "ball/ball.h"
#include "ball/ball_context.h"
#include "ball/ball_physics.h"
#include "sound/SoundBase.h"

#include "engine/engine.h"
#include "engine/physics/physics_world.h"

#include <cmath>
#include <limits>

using engine::GameObject;
using engine::Vec2;
using namespace ballContext;

namespace {

bool inTable(const AnimTable& t, const GameObject* o) {
  return t->count(o) > 0;
}

}  // namespace

void ball::PlayHitAnim(Vec2 newBallPos, AnimTable animTable) {
  auto hits = engine().physics().overlapCircleAll(transform().position(), ballLayers::kTouchRadius,
                                                  ballLayers::mask(ballLayers::Ball));
  GameObject* self = &gameObject();
  for (auto* c : hits) {
    GameObject* o = &c->gameObject();
    if (inTable(animTable, o) || o == self || animTable->size() >= 50) continue;
    if (auto* b = o->getComponent<ball>()) b->PlayHitAnimCorStart(newBallPos, 0.15f, animTable);
  }
  if (!hits.empty() && !inTable(animTable, self))
    PlayHitAnimCorStart(hits.front()->gameObject().transform().position(), 0, animTable);
}

void ball::PlayHitAnimCorStart(Vec2 newBallPos, float force, AnimTable animTable) {
  if (animStarted) return;
  startRoutine(PlayHitAnimCor(newBallPos, force, animTable));
  PlayHitAnim(newBallPos, animTable);
}

engine::Routine ball::PlayHitAnimCor(Vec2 newBallPos, float force, AnimTable animTable) {
  animStarted = true;
  (*animTable)[&gameObject()] = &gameObject();
  if (gameObject().compareTag("centerball")) co_return;
  // The knock point moves with the field: a field still scrolling would otherwise put the ball's
  // own position a little off itself and throw it far.
  engine::Ref<GameObject> holder = gameObject().parent();
  Vec2 knock = holder ? holder->transform().inverseTransformPoint(newBallPos) : newBallPos;
  co_await engine::wait::physicsStep();
  GameObject* parent = gameObject().parent();
  if (!parent) {
    animStarted = false;
    co_return;
  }
  if (parent == holder.get()) newBallPos = parent->transform().transformPoint(knock);
  Vec2 pos = transform().position();
  // The ball knocked from its own place does not move (the round trip through the field's
  // frame may leave a rounding error where the distance would be exactly 0).
  constexpr float kOwnPlace = 1e-3f;
  float d = engine::distance(pos, newBallPos);
  force += d < kOwnPlace ? std::numeric_limits<float>::infinity() : 1 / d;
  float turn = parent->parent() ? parent->parent()->transform().rotation() : 0;
  Vec2 dir = engine::rotate(pos - newBallPos, -turn).normalized();
  Vec2 origin = transform().localPosition();
  Vec2 away = origin + dir * force / 10;
  float pace = 5 * force;
  if (std::isfinite(away.x) && std::isfinite(away.y) && std::isfinite(pace)) {
    for (int leg = 0; leg < 2; ++leg) {
      Vec2 from = transform().localPosition();
      Vec2 to = leg == 0 ? away : origin;
      double t0 = engine().time().time;
      for (;;) {
        float k = static_cast<float>((engine().time().time - t0) * pace);
        if (k >= 1) break;
        transform().setLocalPosition(engine::lerp(from, to, k));
        co_await engine::wait::nextFrame();
        if (falling) co_return;
      }
    }
    transform().setLocalPosition(origin);
  }
  animStarted = false;
}

engine::Routine ball::SoundDiffrent() {
  for (int i = 0; i < 8; ++i) {
    SoundBase::play(&SoundBase::pops);
    co_await engine::wait::seconds(0.05);
  }
}

void ball::ShowFirework() {
  ++fireworks;
  if (fireworks <= 2) SoundBase::play(&SoundBase::hit);
}
