/*
 * Watches a running game for lack of progress and logs one description of the launcher when it
 * lasts too long. Every update compares shots, remaining moves and game state with the previous
 * values, and a difference restarts the clock. Once a stall is found the flag stays set, so the
 * run remains marked even if play resumes.
 */
#include "app/stall_guard.h"

#include "ball/Grid.h"
#include "ball/ball.h"
#include "game/GamePlay.h"
#include "game/mainscript.h"
#include "level/LevelData.h"

#include "engine/engine.h"
#include "engine/platform/log.h"

#include <fmt/format.h>

namespace hexpop {

namespace {

// Follows the chain from slot to Grid to held ball and stops at the first link that is absent, so
// a half-built or broken launcher can still be described without a null access.
std::string slotState(const char* name, const engine::Ref<engine::GameObject>& slot) {
  Grid* g = slot ? slot->getComponent<Grid>() : nullptr;
  if (!g) return fmt::format("{} missing", name);
  engine::GameObject* b = g->Busy();
  if (!b) return fmt::format("{} empty", name);
  engine::Vec2 p = b->transform().position();
  auto* bc = b->getComponent<ball>();
  if (!bc) return fmt::format("{} holds '{}' at ({:.2f}, {:.2f})", name, b->name(), p.x, p.y);
  return fmt::format("{} holds '{}' at ({:.2f}, {:.2f}) layer {} armed {} launched {} flying {}", name,
                     b->name(), p.x, p.y, b->layer(), bc->newBall, bc->launched, bc->setTarget);
}

const char* yesNo(bool v) {
  return v ? "set" : "none";
}

}  // namespace

std::string launcherState() {
  auto* ms = mainscript::Instance;
  if (!ms) return "no controller";
  return fmt::format("{}; {}; {}; newBall {}, newBall2 {}, checkBall {}, waitForAnim {}",
                     slotState("boxCatapult", ms->boxCatapult), slotState("boxSecond", ms->boxSecond),
                     slotState("boxFirst", ms->boxFirst), yesNo(ms->newBall.get()), yesNo(ms->newBall2.get()),
                     yesNo(ms->checkBall.get()), Grid::waitForAnim);
}

// Stores all three values on every call, so a change counts once. The initial -1 marks differ from
// a normal shot count, which makes the first call start the clock.
bool StallGuard::progressed() {
  int state = GamePlay::Instance ? static_cast<int>(GamePlay::Instance->GameStatus()) : -1;
  float moves = LevelData::LimitAmount();
  bool changed = ball::shots != shots_ || moves != moves_ || state != state_;
  shots_ = ball::shots;
  moves_ = moves;
  state_ = state;
  return changed;
}

void StallGuard::update() {
  double now = engine().time().time;
  // progressed() comes first so that its marks stay current even after a stall.
  if (progressed() || stalled_) {
    since_ = now;
    return;
  }
  // Time in other states does not count towards a stall, because entering Playing is itself a
  // change and restarts the clock. With the last change at 12 s, the stall is reported at the
  // first update from 42 s on.
  if (state_ != static_cast<int>(GameState::Playing) || now - since_ < kStallSeconds) return;
  stalled_ = true;
  engine::log::error("game",
                     "stalled: {:.0f} s of Playing with no shot, no move spent and no change of state; {}",
                     kStallSeconds, launcherState());
}

void attachStallGuard(engine::Engine& engine) {
  if (engine.findComponent<StallGuard>()) return;
  engine.createObject("StallGuard").addComponent<StallGuard>();
}

bool stalled(const engine::Engine& engine) {
  auto* guard = engine.findComponent<StallGuard>();
  return guard && guard->stalled();
}

}  // namespace hexpop
