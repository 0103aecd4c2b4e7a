/*
 * Turns enable changes into hooks and hands routines and delayed calls to the engine's one
 * scheduler. Each component passes itself as the owner, so stopping or cancelling by owner leaves
 * other components' calls alone.
 */
#include "engine/component.h"

#include "engine/engine.h"
#include "engine/game_object.h"

namespace engine {

Transform& Component::transform() const {
  return owner_->transform();
}
Engine& Component::engine() const {
  return owner_->engine();
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && owner_ && owner_->activeInHierarchy();
}

void Component::setEnabled(bool on) {
  if (enabled_ == on) return;
  // Set before the hooks, because wake() reads it.
  enabled_ = on;
  if (on && owner_->activeInHierarchy()) {
    engine().wake(*this);
  } else if (!on && enabledCalled_) {
    // Cleared before the hook, so destroyDue() does not deliver onDisable again.
    enabledCalled_ = false;
    onDisable();
  }
}

RoutineId Component::startRoutine(Routine r) {
  // Like a phone engine: an inactive object cannot start routines.
  if (!owner_->activeInHierarchy()) return 0;
  return engine().scheduler().start(this, std::move(r), engine().time().time);
}

void Component::stopRoutine(RoutineId id) {
  engine().scheduler().stop(id);
}
void Component::stopAllRoutines() {
  engine().scheduler().stopAll(this);
}

void Component::invoke(std::string name, float delay, std::function<void()> fn) {
  // Delays become absolute times: at 12 s, a delay of 0.5 is due at 12.5. The 0 is the rate: no
  // repeat.
  engine().scheduler().invoke(this, std::move(name), engine().time().time + delay, 0, std::move(fn));
}

void Component::invokeRepeating(std::string name, float delay, float rate, std::function<void()> fn) {
  engine().scheduler().invoke(this, std::move(name), engine().time().time + delay, rate, std::move(fn));
}

void Component::cancelInvoke(const std::string& name) {
  engine().scheduler().cancelInvoke(this, name);
}
bool Component::isInvoking(const std::string& name) const {
  return engine().scheduler().isInvoking(this, name);
}

}  // namespace engine
