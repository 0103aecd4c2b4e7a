// The controller's side of the spiders and the pickups: sending spiders away after misses and
// the three spawn timers of butterflies and bonuses.
#include "board/BugHandle.h"
#include "board/creatorBall.h"
#include "game/ButterflySpawner.h"
#include "game/GamePlay.h"
#include "game/mainscript.h"

#include "engine/engine.h"
#include "engine/platform/log.h"

namespace {

constexpr int kMissesBeforeLeaving = 3;

bool playing() {
  return GamePlay::is(GameState::Playing);
}

// A bonus keeps the place its template gives it (a liana bonus its height).
void spawnAsBuilt(engine::Engine& e, const std::string& path) {
  if (const engine::TemplateBuilder* t = e.resources().findTemplate(path)) {
    (*t)(e);
  } else {
    engine::log::warn("game", "no template '{}'", path);
  }
}

}  // namespace

void mainscript::DestroyBugs() {
  if (!creatorBall) return;
  for (int i = 0; i < 2; ++i) {
    std::vector<BugHandle*> bugs = creatorBall->PlacedBugs();
    if (bugs.empty()) return;
    bugs[engine().random().range(0, static_cast<int>(bugs.size()))]->MoveOut();
  }
}

void mainscript::countShotForBugs(bool boostShot) {
  // The colour check counts a shot that burst nothing; a boost ball always destroys what it meets.
  bool missed = bounceCounter >= 1 && !boostShot;
  missedShots = missed ? missedShots + 1 : 0;
  if (missedShots >= kMissesBeforeLeaving) {
    missedShots = 0;
    DestroyBugs();
  }
}

engine::Routine mainscript::playingSeconds(double seconds) {
  double left = seconds;
  while (left > 0) {
    // A window with nothing moving need not run a frame until the time is up.
    co_await engine::wait::nextFrameOrRest(left);
    if (playing()) left -= engine().time().deltaTime;
  }
}

engine::Routine mainscript::startButterfly() {
  for (;;) {
    co_await playingSeconds(engine().random().range(5, 10));
    revertButterFly = -revertButterFly;
    engine::GameObject* creator = engine().find("Creator");
    if (auto* spawner = creator ? creator->getComponent<ButterflySpawner>() : nullptr)
      spawner->createButterFly(revertButterFly);
  }
}

engine::Routine mainscript::startBonusLiana() {
  for (;;) {
    co_await playingSeconds(engine().random().range(30, 120));
    spawnAsBuilt(engine(), BonusLiana);
  }
}

engine::Routine mainscript::startBonusScore() {
  for (;;) {
    co_await playingSeconds(engine().random().range(5, 20));
    spawnAsBuilt(engine(), BonusScore);
  }
}
