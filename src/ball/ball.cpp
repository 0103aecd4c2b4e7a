/*
 * Takes a ball from the player's release through its flight to a cell or an early end. Each
 * physics step, fixedUpdate first settles a ball whose cell was chosen, then looks for a release,
 * then applies the flight's speed bounds and borders. Contacts arrive between steps and end the
 * flight through StopBall, which switches the cells on and starts pullToMesh, and the chosen cell
 * is taken in a later fixedUpdate. The private pending flag keeps the account with PlayField: a
 * shot is reported settled or lost, not both. The static rules and the const border tests hold no
 * shot state, so ShotPreviewer applies the same ones.
 */
#include "ball/ball.h"

#include "ball/Grid.h"
#include "ball/GridColliders.h"
#include "ball/PlayField.h"
#include "ball/PlayStatus.h"
#include "ball/ball_context.h"
#include "ball/ball_physics.h"
#include "ball/bouncer.h"
#include "level/LevelData.h"
#include "sound/SoundBase.h"

#include "engine/engine.h"
#include "engine/physics/physics_world.h"
#include "engine/platform/log.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/ui_raycast.h"

#include <cmath>

using engine::GameObject;
using engine::Vec2;
using namespace ballContext;

// Passing false only clears the flag: the box collider and the sprite stay switched off, and the
// circle collider is not touched either way.
void ball::setDestroyed(bool on) {
  destroyed_ = on;
  if (!on) return;
  if (auto* box = gameObject().getComponent<engine::BoxCollider>()) box->setEnabled(false);
  if (auto* sr = gameObject().getComponent<engine::SpriteRenderer>()) sr->setEnabled(false);
}

ball* ballOf(GameObject* o) {
  return o ? o->getComponent<ball>() : nullptr;
}

void ball::setHitBug1(int v) {
  if (v <= 2) HitBug_ = v;
}

// The borders and flags are copied once, so a later change in PlayField does not reach them;
// fixedUpdate asks the controller itself whether the game is over.
void ball::start() {
  if (auto* ms = PlayField::Instance) {
    bottomBorder = ms->bottomBorder;
    topBorder = ms->topBorder;
    leftBorder = ms->leftBorder;
    rightBorder = ms->rightBorder;
    gameOverBorder = ms->gameOverBorder;
    gameOver = ms->gameOver;
    isPaused = ms->isPaused;
    dropedDown = ms->dropingDown;
  }
  // Far below any cell, so that the first free cell passes chooseCell's "at least as high" test.
  meshPos = {-1000, -1000};
  dropTarget = transform().position();
  Meshes = engine().find("-Ball");
  // Ordinary balls rebound off the walls without losing speed.
  if (auto* circle = gameObject().getComponent<engine::CircleCollider>()) {
    circle->setBounciness(1);
    circle->setFriction(0);
  }
}

void ball::fixedUpdate() {
  auto* ms = PlayField::Instance;
  if (ms && ms->gameOver) return;
  if (stopedBall) {
    // The field may have scrolled since the cell was chosen: take the cell where it is now.
    if (mesh) meshPos = mesh->transform().position();
    transform().setPosition(meshPos);
    stopedBall = false;
    if (newBall) {
      newBall = false;
      // Cleared before the controller is told, so that a later onDestroy finds nothing pending and
      // does not report this shot as lost too.
      shotPending_ = false;
      gameObject().setLayer(ballLayers::Ball);
      if (ms) ms->shotSettled(gameObject());
      // A switched-off ball component is what marks a resting ball: meetingOf takes an enabled one
      // for a moving ball, which stops nothing.
      setEnabled(false);
      return;
    }
  }
  // False means the release was over the UI; the flight rules and the fire ball's exit test are
  // then skipped for this step.
  if (!shotStep()) return;
  if (setTarget) flightStep();
  Vec2 p = transform().position();
  // A fire ball may pass through the field without stopping, so leaving the height range -10 to 5
  // ends its shot. It is reported as settled, and the pending flag is dropped before the ball is
  // destroyed so that it is not also reported lost.
  if ((p.y <= -10 || p.y >= 5) && fireBall && !Destroyed()) {
    if (ms) ms->CheckFreeChicken();
    setTarget = false;
    launched = false;
    shotPending_ = false;
    DestroySingle(&gameObject());
    if (ms) ms->shotSettled(gameObject());
  }
}

bool ball::shotStep() {
  // The step's own view of the release: one seen by a frame without a step is not lost.
  const engine::Input& in = engine().input();
  if (!in.releasedThisStep(0)) return true;
  const Vec2 screen = in.stepReleasePointer(0);
  if (engine::ui::pointerOverUI(engine())) return false;
  auto* ms = PlayField::Instance;
  // One shot at a time: newBall2 holds the ball last launched, and until it is cleared no other
  // ball can be shot. This line also guarantees launch a PlayField.
  if (launched || setTarget || !newBall || !ms || ms->newBall2 || ms->gameOver) return true;
  if (!PlayStatus::stateIn({GameState::Playing, GameState::WaitForTarget2})) return true;
  auto* cam = engine::Camera::main(engine());
  if (!cam) return true;
  worldPos = cam->screenToWorld(screen);
  if (releaseShoots(transform().position(), worldPos) && !PlayField::StopControl) launch(worldPos);
  return true;
}

// From (0, 0) toward (3, 0.5) the unit y is about 0.16, below sin 15° (0.26), so the result is
// (0.97, 0.26). A pointer exactly on the ball gives straight up.
Vec2 ball::shotDirection(Vec2 from, Vec2 pointer) {
  Vec2 d = (pointer - from).normalized();
  if (d == Vec2{}) return {0, 1};
  const float shallowest = kShallowestShotDegrees * engine::kDeg2Rad;
  if (d.y >= std::sin(shallowest)) return d;
  // Aimed flatter (or below the launcher): the shallowest shot on that side, as the line shows.
  return {d.x < 0 ? -std::cos(shallowest) : std::cos(shallowest), std::sin(shallowest)};
}

// An unchanged direction returns the pointer itself rather than a recomputed point. A raised one
// keeps the distance: (3, 0.5) seen from (0, 0) is 3.04 away and becomes about (2.94, 0.79).
Vec2 ball::shotTarget(Vec2 from, Vec2 pointer) {
  Vec2 d = shotDirection(from, pointer);
  if (d == (pointer - from).normalized()) return pointer;
  return from + d * (pointer - from).length();
}

// Needs a PlayField, which shotStep has checked.
void ball::launch(Vec2 pointer) {
  launched = true;
  shotPending_ = true;
  ++shots;
  SoundBase::play(&SoundBase::swish, 0);
  Vec2 p = transform().position();
  Vec2 world = shotTarget(p, pointer);
  mTouchOffsetX = world.x - p.x;
  mTouchOffsetY = world.y - p.y;
  float a = std::atan2(mTouchOffsetY, mTouchOffsetX);
  xOffset = std::cos(a);
  yOffset = std::sin(a);
  speed = {xOffset, yOffset};
  if (!fireBall)
    if (auto* circle = gameObject().getComponent<engine::CircleCollider>()) circle->setEnabled(true);
  target = world;
  setTarget = true;
  startTime = static_cast<float>(engine().time().time);
  dropTarget = p;
  if (onShot) onShot();
  auto* ms = PlayField::Instance;
  ms->newBall = &gameObject();
  ms->newBall2 = &gameObject();
  // The push grows with the distance to the pointer; clampSpeed evens out the resulting speed in
  // later steps.
  if (auto* rb = gameObject().getComponent<engine::Rigidbody>()) rb->addForce(target - dropTarget);
}

// The speed bounds wait until the controller's dropDownTime has passed, but the border tests run
// in every step of the flight.
void ball::flightStep() {
  auto* ms = PlayField::Instance;
  auto* rb = gameObject().getComponent<engine::Rigidbody>();
  if (rb && transform().position() != target && !isPaused && (!ms || ms->dropDownTime < engine().time().time))
    clampSpeed();
  triggerEnter();
}

// (6, 8) has length 10 and becomes (9, 12); (0, 30) becomes (0, 20). A zero velocity stays zero,
// having no direction to scale. The upward minimum comes last, so (20, 1) ends near (19.98, 1.7),
// a hair above 20.
Vec2 ball::boundedSpeed(Vec2 v) {
  float m = v.length();
  if (m > 20)
    v = v * (20 / m);
  else if (m < 15 && m > 0)
    v = v * (15 / m);
  if (v.y > 0 && v.y < 1.5f) v.y = 1.7f;
  return v;
}

void ball::clampSpeed() {
  auto* rb = gameObject().getComponent<engine::Rigidbody>();
  rb->setVelocity(boundedSpeed(rb->velocity()));
}

void ball::triggerEnter() {
  Vec2 p = transform().position();
  auto* rb = gameObject().getComponent<engine::Rigidbody>();
  Vec2 v = rb ? rb->velocity() : Vec2{};
  if (burstsAtBottom(p, target)) {
    burstAtBottom();
    return;
  }
  // The sign of target.x stands for the heading. Flipping it together with the velocity keeps the
  // same wall from turning the ball again while it is still beyond the border.
  bool left = p.x <= leftBorder && target.x < 0;
  bool right = p.x >= rightBorder && target.x > 0;
  if ((left || right) && !touchedSide && fireBall) {
    touchedSide = true;
    invoke("CanceltouchedSide", 0.1f, [this] { CanceltouchedSide(); });
    if (left) engine::log::debug("ball", "trigger ({}, {})", v.x, v.y);
    target.x = -target.x;
    if (rb) rb->setVelocity({-v.x, v.y});
    // The top turn below may happen in the same step and must start from the already mirrored x,
    // or it would undo the side turn.
    v = {-v.x, v.y};
  }
  if (turnsAtTop(p, target, touchedTop)) {
    touchedTop = true;
    if (rb) rb->setVelocity({v.x, -v.y});
  }
}

// The aim is not flipped by the turn, so without turnedBefore a ball still above the border would
// be sent back up in the next step.
bool ball::turnsAtTop(Vec2 p, Vec2 aim, bool turnedBefore) const {
  return p.y >= topBorder && aim.y > 0 && LevelData::mode == ModeGame::Rounded && !turnedBefore;
}

void ball::burstAtBottom() {
  startRoutine(explode());
  StopBall(false);
  // No cell search follows to switch the cells back off; left on, they would
  // record the next flying ball in every empty cell it crosses.
  if (GridColliders::Instance) GridColliders::Instance->OffGridColliders();
  endOffField();
}

void ball::endOffField() {
  // A shot knocked off the field (by a spider, say) would otherwise be free: no move, no miss.
  if (!shotPending_) return;
  // Cleared before the call, so a second ending, such as onDestroy after a burst, returns at the
  // test above.
  shotPending_ = false;
  newBall = false;
  if (auto* ms = PlayField::Instance) ms->shotLost();
}

void ball::onDestroy() {
  // Whatever else takes a shot away before it settles still ends it.
  endOffField();
}

void ball::onCollisionEnter(const engine::Collision& c) {
  if (c.gameObject) contact(*c.gameObject);
}

void ball::onTriggerEnter(engine::Collider& other) {
  contact(other.gameObject());
}

// The order decides: an enabled ball counts as moving even when tagged as a black hole. Must stay
// free of side effects, because the preview calls it for shots that are never made.
ball::Meeting ball::meetingOf(const GameObject& self, const GameObject& o) {
  if (nameHas(o, "ball") && !nameHas(self, "bug")) {
    auto* other = o.getComponent<ball>();
    if (other && other->enabled()) return Meeting::MovingBall;
    if (o.compareTag("black_hole") && PlayStatus::stateIn({GameState::Playing})) return Meeting::BlackHole;
    return Meeting::FieldBall;
  }
  if (nameStarts(o, "ball") && nameStarts(self, "bug")) return Meeting::BugPrey;
  if (o.layer() == ballLayers::BottomBorder) return Meeting::BottomBorder;
  bool lineLevel = LevelData::mode == ModeGame::Vertical || LevelData::mode == ModeGame::Animals;
  if (o.name() == "TopBorder" && lineLevel) return Meeting::TopBorder;
  return Meeting::Nothing;
}

void ball::contact(GameObject& o) {
  // StopBall clears setTarget, so further contacts of a ball that has already stopped do nothing.
  if (!setTarget) return;
  GameObject& self = gameObject();
  switch (meetingOf(self, o)) {
    case Meeting::MovingBall:
    case Meeting::Nothing:
      return;
    case Meeting::BlackHole:
      SoundBase::play(&SoundBase::black_hole);
      DestroySingle(&self);
      // The black hole goes on as a field ball: an ordinary shot stops here, and a fire ball has
      // the hit counted against its limit.
      [[fallthrough]];
    case Meeting::FieldBall:
      if (!fireBall) {
        StopBall(true, &o);
        return;
      }
      if (tagHas(o, "animal") || tagHas(o, "empty") || tagHas(o, "centerball")) return;
      // With the limit at 10, the first nine hits each destroy the ball that was met, and the
      // tenth stops the shot and bursts fireballArray. The tags tested above cost nothing.
      if (--fireBallLimit >= 1) {
        DestroySingle(&o);
      } else {
        StopBall(true, &o);
        startRoutine(DestroyCor(std::make_shared<BallList>(fireballArray), 0.000000000001f));
      }
      return;
    case Meeting::BugPrey:
      if (o.tag() == self.tag()) engine().destroy(&o);
      return;
    case Meeting::BottomBorder:
      if (fireBall) return;
      // Like the pot it keeps the ball from, the border frees the launcher at once.
      if (auto* ms = PlayField::Instance; ms && ms->newBall2.get() == &self) ms->newBall2 = nullptr;
      burstAtBottom();
      return;
    case Meeting::TopBorder:
      if (findMesh) return;
      StopBall(true);
      if (fireBall) startRoutine(DestroyCor(std::make_shared<BallList>(fireballArray), 0.000000000001f));
      return;
  }
}

void ball::StopBall(bool pulltoMesh, GameObject* otherBall) {
  launched = true;
  PlayField::lastBall = transform().position();
  // The cells must be on before pullToMesh starts, since its search finds them by their colliders.
  if (GridColliders::Instance) GridColliders::Instance->EnableGridColliders();
  target = {};
  setTarget = false;
  if (auto* rb = gameObject().getComponent<engine::Rigidbody>()) rb->setVelocity({});
  // Has to be set before the routine starts: pullToMesh loops only while it is true.
  findMesh = true;
  if (auto* box = gameObject().getComponent<engine::BoxCollider>()) {
    box->setOffset({0, 0});
    box->setSize({0.5f, 0.5f});
  }
  auto* sr = gameObject().getComponent<engine::SpriteRenderer>();
  if (sr && !boosts.empty() && boosts[0] && sr->sprite == boosts[0]) DestroyAround();
  if (pulltoMesh) startRoutine(pullToMesh(otherBall));
}

// The choice carries over between calls. Of free cells at heights 2, 2.5 and 2.5 the third wins,
// since equal heights replace the earlier one. Busy cells leave found unset, and a stray collider
// does not end the loop, so both flags can come back true.
void ball::chooseCell(const std::vector<engine::Collider*>& cells, CellChoice& choice) {
  for (auto* c : cells) {
    GameObject& cell = c->gameObject();
    auto* grid = cell.getComponent<Grid>();
    if (!grid) {
      choice.strayCollider = true;
      continue;
    }
    if (grid->Busy()) continue;
    choice.found = true;
    Vec2 cp = cell.transform().position();
    if (choice.position.y <= cp.y) {
      choice.position = cp;
      choice.cell = &cell;
    }
  }
}

// With neither a cell nor a stray collider, findMesh stays true and pullToMesh tries a wider
// circle.
void ball::takeChoice(const CellChoice& choice) {
  // A stray collider bursts the ball; searching on would only keep the cells switched on.
  if (choice.strayCollider) DestroySingle(&gameObject());
  // Burst with no cell to settle in: the shot ends here.
  if (choice.strayCollider && !choice.found) endOffField();
  if (choice.found || choice.strayCollider) findMesh = false;
  if (choice.found) stopedBall = true;
  meshPos = choice.position;
}

// The wider radius runs 0.2, 0.4, 0.6 and so on, one round per two physics steps. Those waits also
// let fixedUpdate move the ball onto its cell before the neighbours are joined and the wobble
// starts from its position.
engine::Routine ball::pullToMesh(engine::Ref<GameObject>) {
  CellChoice choice;
  choice.position = meshPos;
  float r = kFirstSearchRadius;
  auto& physics = engine().physics();
  auto overlaps = [&physics](Vec2 at, float radius) {
    return physics.overlapCircleAll(at, radius, ballLayers::mask(ballLayers::Mesh));
  };
  while (findMesh) {
    choice.strayCollider = false;
    searchRound(overlaps, transform().position(), r, choice);
    takeChoice(choice);
    if (choice.cell) {
      auto* grid = choice.cell->getComponent<Grid>();
      // Claimed in the same round it was chosen, so that no other search finds the cell free; this
      // also sets the mesh link that fixedUpdate reads.
      grid->setBusy(&gameObject());
      if (auto* b = gameObject().getComponent<bouncer>()) b->offset = grid->offset;
    }
    if (Meshes) gameObject().setParent(Meshes.get());
    if (auto* rb = gameObject().getComponent<engine::Rigidbody>()) {
      rb->setEnabled(false);
      engine().destroy(rb);
    }
    co_await engine::wait::physicsStep();
    dropTarget = transform().position();
    if (findMesh) r += kSearchRadiusStep;
    co_await engine::wait::physicsStep();
  }
  auto* ms = PlayField::Instance;
  if (ms) ms->connectNearBallsGlobal();
  if (choice.cell && ms) {
    ms->animTable->clear();
    PlayHitAnim(transform().position(), ms->animTable);
  }
  if (GridColliders::Instance) GridColliders::Instance->OffGridColliders();
  co_await engine::wait::seconds(0.5);
}

// The circle is centred on this ball and nothing filters it out, so the list may hold the ball
// itself. It stops growing at eight entries.
void ball::connectNearBalls() {
  nearBalls.clear();
  auto hits = engine().physics().overlapCircleAll(transform().position(), ballLayers::kTouchRadius,
                                                  ballLayers::mask(ballLayers::Ball));
  for (auto* c : hits) {
    GameObject* o = &c->gameObject();
    // A ball has two colliders; each ball counts once.
    if (nearBalls.size() <= 7 && !findInArray(nearBalls, o)) nearBalls.push_back(o);
  }
  countNEarBalls = static_cast<int>(nearBalls.size());
}

void ball::CheckBallCrossedBorder() {
  auto& physics = engine().physics();
  Vec2 p = transform().position();
  if (!physics.overlapCircleAll(p, 0.1f, ballLayers::mask(ballLayers::CrossBorder)).empty() ||
      !physics.overlapCircleAll(p, 0.1f, ballLayers::mask(ballLayers::Flying)).empty())
    DestroySingle(&gameObject());
}

// Marks the ball as flying, while the zero target fails the sign tests in triggerEnter, so no
// border turns or bursts it before StartFall.
void ball::PushBallAFterWin() {
  if (auto* box = gameObject().getComponent<engine::BoxCollider>()) {
    box->setOffset({0, 0});
    box->setSize({0.5f, 0.5f});
  }
  setTarget = true;
  startTime = static_cast<float>(engine().time().time);
  target = {};
  invoke("StartFall", 0.4f, [this] { StartFall(); });
}

bool ball::findInArray(const BallList& b, const GameObject* destObj) {
  return listHolds(b, destObj);
}

// Merges into b2 in place and returns that same list. Each entry is checked against b2 as it
// grows, so {A, B, B} added to {A} gives {A, B}.
BallList& ball::addFrom(const BallList& b, BallList& b2) {
  for (auto& r : b)
    if (!findInArray(b2, r.get())) b2.push_back(r);
  return b2;
}
