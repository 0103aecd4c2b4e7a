#include "creatures/Bug.h"

#include "ball/AnimationCurve.h"
#include "ball/ball.h"
#include "board/creatorBall.h"
#include "game/mainscript.h"
#include "level/LevelData.h"
#include "sound/SoundBase.h"

#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/log.h"
#include "engine/render/sprite_renderer.h"

#include <algorithm>
#include <vector>

using engine::GameObject;
using engine::Vec2;

namespace {

constexpr float kRecoilSpeed = 25;  // progress per second: each phase lasts 0.04 s
constexpr float kLeaveSpeed = 0.6f;
constexpr int kMaxHitSounds = 4;
// Contacts of one ball within two physics steps are one hit (a ball has two colliders).
constexpr double kSameHit = 0.045;

float clamp01(float v) {
  return std::clamp(v, 0.0f, 1.0f);
}

}  // namespace

void Bug::ChangeColor(int i) {
  color = i;
  auto* sr = gameObject().getComponent<engine::SpriteRenderer>();
  if (sr && i >= 0 && i < static_cast<int>(textures.size())) sr->sprite = textures[i];
}

void Bug::setSolid(bool solid) {
  if (auto* c = gameObject().getComponent<engine::Collider>()) c->setTrigger(!solid);
}

bool Bug::landed() const {
  auto* c = gameObject().getComponent<engine::Collider>();
  return c && !c->isTrigger();
}

// --- Arrival ------------------------------------------------------------------------

void Bug::start() {
  GameObject* holder = engine().find("Spiders");
  spiders = holder;
  GameObject* parent = gameObject().parent();
  if (holder && parent && parent->parent() == holder) {
    // Seated by the level: already on its place.
    ChangeColor(color);
    transform().setLocalPosition({});
    setSolid(true);
    return;
  }
  ChangeColor(0);
  int c = mainscript::Instance ? mainscript::Instance->ComboCount() : 0;
  if (c >= 1 && c % 3 == 0) ChangeColor(1);
  if (c >= 1 && c % 5 == 0) ChangeColor(2);
  SelectPlace();
}

void Bug::SelectPlace() {
  std::vector<GameObject*> free;
  if (spiders)
    for (GameObject* place : spiders->children())
      if (place->children().empty()) free.push_back(place);
  if (free.empty()) {
    // Every place was taken while this spider was on its way in: it is not created after all.
    engine().destroy(&gameObject());
    return;
  }
  GameObject* place = free[engine().random().range(0, static_cast<int>(free.size()))];
  startRoutine(MoveToPlace(place));
}

engine::Routine Bug::MoveToPlace(engine::Ref<GameObject> place) {
  if (!place) co_return;
  gameObject().setParent(place.get(), true);
  engine::Ref<engine::SpriteRenderer> sr(gameObject().getComponent<engine::SpriteRenderer>());
  std::string seatedLayer = sr ? sr->sortingLayer : std::string();
  if (sr) sr->sortingLayer = jumpLayer;
  Vec2 from = transform().localPosition();
  AnimationCurve x{{0, from.x}, {1, 0}};
  AnimationCurve y{{0, from.y}, {0.5f, from.y + 3}, {1, 0}};
  double started = engine().time().time;
  float speed = engine().random().range(0.4f, 0.6f);
  float progress = 0;
  for (;;) {
    co_await engine::wait::endOfFrame();
    if (progress >= 1) {
      setSolid(true);
      if (sr) sr->sortingLayer = seatedLayer;
      co_return;
    }
    if (progress > 0.8f && progress < 0.81f) SoundBase::play(&SoundBase::swish, 0);
    progress = static_cast<float>(engine().time().time - started) * speed;
    transform().setLocalPosition({x.evaluate(progress), y.evaluate(progress)});
  }
}

// --- Being hit ------------------------------------------------------------------------

void Bug::onCollisionEnter(const engine::Collision& c) {
  GameObject* other = c.gameObject;
  if (!other || other->name().find("ball") == std::string::npos) return;
  double now = engine().time().time;
  if (lastHitBall_.get() == other && now - lastHitTime_ < kSameHit) return;
  lastHitBall_ = other;
  lastHitTime_ = now;
  hit(*other);
}

void Bug::hit(GameObject& ballObject) {
  mainscript* ms = mainscript::Instance;
  if (ms) {
    ms->startRoutine(SoundsCounter());
    if (ms->bugSounds <= kMaxHitSounds) SoundBase::play(&SoundBase::bug);
  }
  int n = 0;
  auto* b = ballObject.getComponent<ball>();
  if (b) {
    b->setHitBug1(b->HitBug1() + 1);
    n = b->HitBug1();
  }
  int level = color;
  if (ms) ms->PopupScore(score * n * (level + 1), transform().position());
  startRoutine(StartAnim(ballObject.transform().position()));
  if (level == 2) {
    SoundBase::play(&SoundBase::combo, 5);
    ChangeColor(1);
    dropBall();
  }
  if (b) knockUp(ballObject, *b);
}

void Bug::dropBall() {
  creatorBall* builder = creatorBall::Instance;
  if (!builder) return;
  GameObject* extra = builder->createBall(transform().position() + Vec2{0, 1}, BallColor::random, false, 1);
  if (auto* b = extra ? extra->getComponent<ball>() : nullptr) b->StartFall();
}

void Bug::knockUp(GameObject& ballObject, ball& b) {
  auto* rb = ballObject.getComponent<engine::Rigidbody>();
  if (!rb) return;
  Vec2 n = (ballObject.transform().position() - transform().position()).normalized();
  Vec2 v = rb->velocity();
  // The contact may arrive before the solver has turned the ball: reflect it here, once.
  float into = engine::dot(v, n);
  if (into < 0) v = v - n * (2 * into);
  // Sent down, the ball would leave below the launcher without spending its move; a Rounded
  // level's ball that has used its one turn at the top is left to go where it goes.
  bool canComeBack = LevelData::mode != ModeGame::Rounded || !b.touchedTop;
  if (v.y < 0 && canComeBack) v.y = -v.y;
  rb->setVelocity(v);
}

engine::Routine Bug::StartAnim(Vec2 dir) {
  Vec2 away = transform().position() - dir;
  Vec2 d = away.length() > 0 ? away.normalized() : Vec2{};
  Vec2 start = transform().localPosition();
  Vec2 target = start + d * 0.5f;
  engine::Ref<GameObject> self(&gameObject());
  double started = engine().time().time;
  float progress = 0;
  while (progress < 1) {
    co_await engine::wait::endOfFrame();
    if (!self) co_return;
    progress = static_cast<float>(engine().time().time - started) * kRecoilSpeed;
    float p = clamp01(progress);
    transform().setLocalPosition(engine::lerp(start, target, p));
    transform().setLocalScale({1 + 0.2f * p, 1 - 0.2f * p});
  }
  Vec2 reached = transform().localPosition();
  started = engine().time().time;
  progress = 0;
  while (progress < 1) {
    co_await engine::wait::endOfFrame();
    if (!self) co_return;
    progress = static_cast<float>(engine().time().time - started) * kRecoilSpeed;
    float p = clamp01(progress);
    transform().setLocalPosition(engine::lerp(reached, Vec2{}, p));
    transform().setLocalScale({1.2f - 0.2f * p, 0.8f + 0.2f * p});
  }
}

engine::Routine Bug::SoundsCounter() {
  // Run by the controller, so the count comes down again even if the spider leaves meanwhile.
  engine::Ref<mainscript> ms(mainscript::Instance);
  if (!ms) co_return;
  ++ms->bugSounds;
  co_await engine::wait::seconds(0.3);
  if (ms) --ms->bugSounds;
}

// --- Leaving --------------------------------------------------------------------------

void Bug::MoveOut() {
  // The jump and the recoil move the spider relative to its place, which it no longer has.
  stopAllRoutines();
  gameObject().setParent(nullptr, true);
  transform().setLocalScale({1, 1});
  // A spider on its way out is no longer something to hit.
  setSolid(false);
  startRoutine(MoveOutCor());
}

engine::Routine Bug::MoveOutCor() {
  SoundBase::play(&SoundBase::power2);
  float y = transform().position().y;
  AnimationCurve curve{{0, y}, {0.5f, y + 3}, {1, 10}};
  double started = engine().time().time;
  float progress = 0;
  for (;;) {
    co_await engine::wait::endOfFrame();
    if (progress >= 1) {
      gameObject().setParent(nullptr, true);
      engine().destroy(&gameObject());
      co_return;
    }
    progress = static_cast<float>(engine().time().time - started) * kLeaveSpeed;
    transform().setPosition({transform().position().x, curve.evaluate(progress)});
  }
}
