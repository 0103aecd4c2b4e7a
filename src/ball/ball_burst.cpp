// The ball as a board ball: colour groups, bursts, falls and the special balls.

#include "ball/ColorBallScript.h"
#include "ball/FlyAwayPath.h"
#include "ball/Grid.h"
#include "ball/PlayField.h"
#include "ball/PlayStatus.h"
#include "ball/ball.h"
#include "ball/ball_context.h"
#include "ball/ball_physics.h"
#include "ball/bouncer.h"
#include "ball/colour_flood.h"
#include "level/LevelData.h"
#include "sound/SoundBase.h"

#include "engine/engine.h"
#include "engine/physics/physics_world.h"
#include "engine/platform/log.h"

#include <algorithm>

using engine::GameObject;
using engine::Vec2;
using namespace ballContext;

// Gathers the same-tag group around this ball, then bursts it or counts a miss. Neighbours within
// kNextTo seed the list, and each seed's bouncer floods on from there through the list they share.
void ball::checkNearestColor() {
  GameObject& self = gameObject();
  auto& e = engine();
  // Rainbow balls anywhere on the Ball layer take this ball's tag first, so the tag search below
  // counts them as its colour.
  for (GameObject* o : e.findAllOnLayer(ballLayers::Ball))
    if (nameHas(*o, "Rainbow")) o->setTag(self.tag());
  auto b = std::make_shared<BallList>(BallList{&self});
  Vec2 p = transform().position();
  for (GameObject* g : e.findAllWithTag(self.tag())) {
    // A ball still bursting or already falling keeps its tag but is no longer on the board.
    if (ball* gb = ballOf(g); gb && (gb->Destroyed() || gb->falling)) continue;
    float d = engine::distance(p, g->transform().position());
    if (d > 0 && d <= ballLayers::kNextTo) {
      // Pushed without a look in the list, so a neighbour already reached by an earlier flood is
      // held twice. The threshold of 3 still holds: a repeat needs this ball and two different
      // neighbours, which already make 3.
      b->push_back(g);
      if (auto* bo = g->getComponent<bouncer>()) bo->checkNextNearestColor(*b, 0);
    }
  }
  auto* ms = PlayField::Instance;
  int count = static_cast<int>(b->size());
  if (ms) ms->countOfPreparedToDestroy = count;
  engine::log::debug("ball", "b count::::{}", count);
  if (count >= 3) {
    if (ms) ms->setComboCount(ms->ComboCount() + 1);
    startRoutine(DestroyCor(b, 0.00001f));
    if (ms) ms->CheckFreeChicken();
    startRoutine(SoundDiffrent());
  } else if (ms) {
    ms->bounceCounter++;
    ms->setComboCount(0);
  }
  b->clear();
  if (ms) ms->dropingDown = false;
  FindLight(&self);
}

// ball and bouncer call each other in turn, one step per ball reached. The search ends because a
// ball joins the list before its twin goes on, and listed balls are skipped.
void ball::checkNextNearestColor(BallList& b, int counter) {
  floodSameColour<bouncer>(gameObject(), b, counter);
}

// Bursts the listed balls one by one, each once, and shows one total score. From the second ball
// on the bonus grows by 10 each time: three balls give 10, then 10 + 10 + 10 = 30, then 30 + 20 +
// 10 = 60.
engine::Routine ball::DestroyCor(SharedBallList b, float delay) {
  BallList L;
  for (auto& r : *b)
    if (!findInArray(L, r.get())) L.push_back(r);
  auto* ms = PlayField::Instance;
  if (ms) ms->bounceCounter = 0;
  int score = 0, rate = 0, n = 0;
  for (auto& ref : L) {
    GameObject* o = ref.get();
    if (!o) continue;
    // Off the Ball layer at once, the ball no longer shows up in neighbour searches while it
    // bursts.
    if (nameStarts(*o, "ball")) o->setLayer(ballLayers::Default);
    ball* ob = ballOf(o);
    if (ob) ob->startRoutine(ob->explode());
    ++n;
    if (auto* col = gameObject().getComponent<engine::Collider>()) col->setEnabled(false);
    if (score >= 4) {
      rate += 10;
      score += rate;
    }
    score += 10;
    if (b->size() >= 11 && engine().random().range(0, 10) >= 6 && ms && ms->perfect)
      ms->perfect->setActive(true);
    if (ob) ob->setDestroyed(true);
    // A list under 10 pauses after each ball; a longer one pauses only after every 20th.
    if (b->size() < 10 || n % 20 == 0) co_await engine::wait::seconds(delay);
  }
  if (PlayField::Instance) PlayField::Instance->PopupScore(score, transform().position());
}

void ball::DestroySingle(GameObject* obj, float) {
  ball* ob = ballOf(obj);
  // A ball already bursting would pop and score a second time.
  if (!ob || ob->Destroyed()) return;
  auto* ms = PlayField::Instance;
  if (ms) ms->bounceCounter = 0;
  if (nameStarts(*obj, "ball")) obj->setLayer(ballLayers::Default);
  ob->startRoutine(ob->explode());
  if (obj->compareTag("light")) {
    SoundBase::play(&SoundBase::spark);
    ob->DestroyLine();
  }
  ob->setDestroyed(true);
  if (ms) ms->PopupScore(10, transform().position());
}

// Swells the ball by a fifth over 0.1 seconds with its colliders already off. After 0.05 seconds k
// is 0.5 and the scale 1.1 times the start. A pause ends the swelling early but not the steps
// after it.
engine::Routine ball::explode() {
  GameObject& o = gameObject();
  for (auto* c : o.getComponents<engine::Collider>()) c->setEnabled(false);
  Vec2 s0 = transform().localScale();
  double t0 = engine().time().time;
  double end = t0 + 0.1;
  while (!isPaused && engine().time().time < end) {
    float k = static_cast<float>((engine().time().time - t0) * 10);
    transform().setLocalScale(engine::lerp(s0, s0 * 1.2f, std::min(k, 1.0f)));
    co_await engine::wait::nextFrame();
  }
  Vec2 p = transform().position();
  if (GameObject* fx = engine().instantiate("Particles/BubbleExplosion", p)) {
    fx->transform().setLocalZ(transform().localZ() - 20);
    if (mesh) fx->setParent(mesh.get());
  }
  CheckNearCloud();
  if (LevelData::mode == ModeGame::Vertical && isTarget) engine().instantiate("Prefabs/TargetStar", p);
  engine().destroy(&o, 1.0f);
}

void ball::growUp() {
  startRoutine(explode());
}

// Searches depth first for something that holds this ball up: the top border, the centre ball of a
// rounded field, or a ball in controlArray. True comes back with b emptied; false leaves in b the
// balls visited, none of which found a hold. Without a PlayField it is false and b is untouched.
bool ball::checkNearestBall(BallList& b) {
  auto* ms = PlayField::Instance;
  if (!ms) return false;
  GameObject& x = gameObject();
  Vec2 p = transform().position();
  bool rounded = LevelData::mode == ModeGame::Rounded;
  float top = ms->TopBorder ? ms->TopBorder->transform().position().y : 1e9f;
  // With the border at y 4, a ball at 3.6 is held (0.4 away) and one at 3.0 must search on.
  if ((!rounded && top - p.y <= 0.5f) || (rounded && x.compareTag("centerball"))) {
    addFrom(b, ms->controlArray);
    b.clear();
    return true;
  }
  if (findInArray(ms->controlArray, &x)) {
    b.clear();
    return true;
  }
  b.push_back(&x);
  for (auto& ref : nearBalls) {
    GameObject* n = ref.get();
    // An entry of nearBalls may be gone, off the Ball layer or too far by now, so each is tested
    // again. Skipping balls in b keeps the recursion from circling.
    if (!n || n == &x || n->layer() != ballLayers::Ball || findInArray(b, n)) continue;
    float d = engine::distance(p, n->transform().position());
    if (d <= 0 || d > ballLayers::kNextTo) continue;
    ball* nb = ballOf(n);
    if (!nb) continue;
    ms->arraycounter++;
    if (nb->checkNearestBall(b)) return true;
  }
  return false;
}

// Turns a board ball into a loose physics body. Its cell is freed, and the ball is detached, so it
// stops following the field and a wobble still waiting for its physics step finds no parent and
// ends.
void ball::StartFall() {
  GameObject& f = gameObject();
  setEnabled(false);
  if (mesh)
    if (auto* grid = mesh->getComponent<Grid>()) grid->setBusy(nullptr);
  Vec2 p = transform().position();
  if (isTarget && LevelData::mode == ModeGame::Vertical) engine().instantiate("Prefabs/TargetStar", p);
  if (isTarget && LevelData::mode == ModeGame::Animals) startRoutine(FlyToTarget());
  setTarget = false;
  f.setParent(nullptr);
  f.setLayer(ballLayers::Falling);
  auto* rb = f.getComponent<engine::Rigidbody>();
  if (!rb) rb = &f.addComponent<engine::Rigidbody>();
  rb->setKinematic(false);
  rb->setGravityScale(1);
  rb->setFreezeRotation(false);
  float k = static_cast<float>(engine().random().range(-2, 2));
  rb->setVelocity(rb->velocity() + Vec2{k, 0});
  if (auto* circle = f.getComponent<engine::CircleCollider>()) {
    circle->setEnabled(true);
    circle->setTrigger(false);
    circle->setRadius(0.3f);
    circle->setBounciness(0);
  }
  falling = true;
}

// The target counts when the flight starts, capped at TotalTargets, not when it arrives.
engine::Routine ball::FlyToTarget() {
  if (auto* ms = PlayField::Instance)
    if (ms->TargetCounter < ms->TotalTargets) ms->TargetCounter++;
  const FlyAwayPath path(transform().position());
  const double t0 = engine().time().time;
  while (!path.step(transform(), static_cast<float>(engine().time().time - t0)))
    co_await engine::wait::nextFrame();
  co_await engine::wait::nextFrame();
  engine().destroy(&gameObject());
}

void ball::FindLight(GameObject* activatedByBall) {
  auto hits = engine().physics().overlapCircleAll(transform().position(), ballLayers::kTouchRadius,
                                                  ballLayers::mask(ballLayers::Ball));
  size_t count = std::min<size_t>(hits.size(), 10);
  for (size_t i = 0; i < count; ++i) {
    GameObject& o = hits[i]->gameObject();
    if (!PlayStatus::stateIn({GameState::Playing})) continue;
    if (o.compareTag("light")) {
      DestroySingle(&o);
      // With a second light in reach this call does nothing, because the first one has marked the
      // ball as destroyed.
      DestroySingle(activatedByBall);
    } else if (o.compareTag("cloud")) {
      if (auto* c = o.getComponent<ColorBallScript>()) c->ChangeRandomColor();
    }
  }
}

void ball::CheckNearCloud() {
  Vec2 p = transform().position();
  for (auto* c : engine().physics().overlapCircleAll(p, ballLayers::kNeighbourDistance,
                                                     ballLayers::mask(ballLayers::Ball))) {
    GameObject& o = c->gameObject();
    if (o.compareTag("cloud") &&
        engine::distance(p, o.transform().position()) <= ballLayers::kNeighbourDistance)
      if (auto* cs = o.getComponent<ColorBallScript>()) cs->ChangeRandomColor();
  }
}

void ball::DestroyLine() {
  Vec2 p = transform().position();
  BallList line;
  // The cast spans 10 units to each side, and an object with several colliders may be hit more
  // than once, hence the list check.
  for (auto& hit :
       engine().physics().lineCastAll(p - Vec2{10, 0}, p + Vec2{10, 0}, ballLayers::mask(ballLayers::Ball)))
    if (!findInArray(line, hit.gameObject)) line.push_back(hit.gameObject);
  auto* ms = PlayField::Instance;
  if (!ms) return;
  ms->setComboCount(ms->ComboCount() + 1);
  ms->destroy(line);
  ms->startRoutine(ms->destroyAloneBall());
}

void ball::SplashDestroy() {
  // A ball still marked as flying held the launcher: free it for the next shot.
  if (setTarget && PlayField::Instance) PlayField::Instance->newBall2 = nullptr;
  endOffField();
  engine().destroy(&gameObject());
}
