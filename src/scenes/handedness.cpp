/*
 * Reads and stores the left-handed choice and puts the screen's HandedPlacement parts on the
 * matching side. Parts without the launcher flag move at once. The launcher ones go through
 * LauncherSide, which holds the wanted side and moves them in update once the main script reports
 * the launcher settled. While a screen is built, placeForHand skips that wait.
 */
#include "scenes/handedness.h"

#include "ball/Grid.h"
#include "game/mainscript.h"
#include "ui/HandedPlacement.h"

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/store/settings_store.h"

bool leftHandedOn(engine::Engine& engine) {
  return engine.store() && engine.store()->getInt(kLeftHandedKey, 0) != 0;
}

void setLeftHanded(engine::Engine& engine, bool on) {
  if (engine::SettingsStore* store = engine.store()) {
    store->setInt(kLeftHandedKey, on ? 1 : 0);
    store->flush();
  }
  for (HandedPlacement* p : engine.findComponents<HandedPlacement>(true))
    if (!p->launcher) p->place(on);
  for (LauncherSide* side : engine.findComponents<LauncherSide>(true)) side->wanted = on;
}

void placeForHand(engine::Engine& engine) {
  bool on = leftHandedOn(engine);
  for (HandedPlacement* p : engine.findComponents<HandedPlacement>(true))
    if (!p->launcher) p->place(on);
  for (LauncherSide* side : engine.findComponents<LauncherSide>(true)) {
    side->wanted = on;
    // moveNow also records the side as applied, so the next update finds nothing left to do.
    side->moveNow();
  }
}

void LauncherSide::update() {
  if (wanted == applied_) return;
  // Without a main script the move is not held back.
  if (mainscript::Instance && !mainscript::Instance->launcherSettled()) return;
  moveNow();
}

void LauncherSide::moveNow() {
  for (HandedPlacement* p : engine().findComponents<HandedPlacement>(true)) {
    if (!p->launcher) continue;
    p->place(wanted);
    // A ball resting in the slot goes with it.
    if (auto* slot = p->gameObject().getComponent<Grid>())
      if (engine::GameObject* held = slot->Busy()) held->transform().setPosition(p->transform().position());
  }
  applied_ = wanted;
}
