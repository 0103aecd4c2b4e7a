/*
 * Moves balls with tweens between launcher places and down the board, and takes turns with ball in
 * the colour flood. Both glides record start and goal through beginGlide before the tween runs.
 * Only the catapult glide ends in newBall, which sets the ball's flag and clears
 * Grid::waitForAnim.
 */
#include "ball/bouncer.h"

#include "ball/Grid.h"
#include "ball/PlayField.h"
#include "ball/PlayStatus.h"
#include "ball/ball.h"
#include "ball/ball_context.h"
#include "ball/ball_physics.h"
#include "ball/colour_flood.h"

#include "engine/engine.h"
#include "engine/physics/physics_world.h"

using engine::GameObject;
using engine::Vec2;

void bouncer::start() {
  targetPrepare = transform().position();
  if (auto* ms = PlayField::Instance) {
    isPaused = ms->isPaused;
    gameOverBorder = ms->gameOverBorder;
  }
}

void bouncer::beginGlide(Vec2 v) {
  targetPrepare = v;
  tempPosition = transform().position();
  startBounce = true;
  startTime = static_cast<float>(engine().time().time);
}

void bouncer::bounceToCatapult(Vec2 v) {
  beginGlide(v);
  engine::Ref<GameObject> self = &gameObject();
  // The reference is tested when the glide ends, as the ball may be destroyed during its 0.3
  // seconds.
  engine().tweens().moveTo(gameObject(), targetPrepare, 0.3f, engine::Ease::Linear, [self] {
    if (!self) return;
    if (auto* b = self->getComponent<bouncer>()) b->newBall();
  });
  Grid::waitForAnim = false;
}

void bouncer::bounceTo(Vec2 v) {
  beginGlide(v);
  if (PlayStatus::state() == GameState::Playing)
    engine().tweens().moveTo(gameObject(), targetPrepare, 0.3f);
  else if (PlayStatus::state() == GameState::Win)
    engine().tweens().moveTo(gameObject(), targetPrepare, 0.00001f);
}

void bouncer::newBall() {
  if (auto* b = gameObject().getComponent<ball>()) b->newBall = true;
  Grid::waitForAnim = false;
}

// Takes the first cell in reach that lies more than 0.1 lower; with none, the ball stays put. A
// ball at (2, 5) with offset 0 and a cell at (2, 4.4) with offset 0.33 glides to (2.33, 4.4); a
// cell without offset gives its own centre.
void bouncer::dropDown() {
  Vec2 p = transform().position();
  Vec2 probe{p.x - offset, p.y};
  for (auto* c :
       engine().physics().overlapCircleAll(p, ballLayers::kTouchRadius, ballLayers::mask(ballLayers::Mesh))) {
    GameObject& cell = c->gameObject();
    Vec2 cp = cell.transform().position();
    if (engine::distance(cp, probe) > ballLayers::kNextTo || cp.y + 0.1f >= p.y) continue;
    auto* grid = cell.getComponent<Grid>();
    float cellOffset = grid ? grid->offset : 0;
    bounceTo(cellOffset > 0 ? Vec2{p.x + cellOffset, cp.y} : cp);
    return;
  }
}

void bouncer::checkNextNearestColor(BallList& b, int counter) {
  floodSameColour<ball>(gameObject(), b, counter);
}

bool bouncer::findInArray(const BallList& b, const GameObject* destObj) {
  return listHolds(b, destObj);
}
