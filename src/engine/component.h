#pragma once
// Components: behaviour attached to a GameObject. The engine calls the hooks
// below; a switched-off component gets no frame update and no physics step.

#include "engine/ref.h"
#include "engine/routine.h"
#include "engine/scheduler.h"

#include <cstdint>
#include <functional>
#include <string>

namespace engine {

class Engine;
class GameObject;
class Transform;
class Collider;
struct Collision;

class Component : public Referable {
 public:
  ~Component() override = default;

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  Engine& engine() const;

  bool enabled() const { return enabled_; }
  /// Switching a component off calls onDisable; on again, onEnable.
  void setEnabled(bool on);
  /// Enabled and its object active in the hierarchy.
  bool isActiveAndEnabled() const;
  bool started() const { return started_; }

  // --- Hooks, in the order the engine calls them --------------------------
  /// Once, when added (or when its object is first active).
  virtual void awake() {}
  virtual void onEnable() {}
  virtual void onDisable() {}
  /// Once, before its first frame update.
  virtual void start() {}
  // A class that does not override one of these three is taken off the engine's list for it the
  // first time it is called (an override must not call these).
  virtual void update() { hookless_ |= kNoUpdate; }
  virtual void lateUpdate() { hookless_ |= kNoLateUpdate; }
  /// Every physics step (0.02 s of game time), before the step itself.
  virtual void fixedUpdate() { hookless_ |= kNoFixedUpdate; }
  /// After the physics step, for each new contact with a solid collider.
  virtual void onCollisionEnter(const Collision&) {}
  /// After the physics step, for each new overlap with a trigger (either side).
  virtual void onTriggerEnter(Collider&) {}
  virtual void onApplicationPause(bool /*paused*/) {}
  virtual void onApplicationFocus(bool /*focused*/) {}
  virtual void onApplicationQuit() {}
  virtual void onDestroy() {}
  /// The object's layer changed (colliders refilter themselves).
  virtual void onLayerChanged() {}

  /// Which of the engine's drawing components this is, so the draw list sorts every component
  /// with one call instead of a cast per kind.
  enum class DrawRole : uint8_t { None, Sprite, Text, Line, Particles, UIImage, UIText };
  virtual DrawRole drawRole() const { return DrawRole::None; }

  // --- Routines and delayed calls (end with the object or its deactivation) --
  /// Runs the routine at once up to its first wait.
  RoutineId startRoutine(Routine r);
  void stopRoutine(RoutineId id);
  void stopAllRoutines();
  /// Calls `fn` after `delay` seconds; a named call can be cancelled by name.
  void invoke(std::string name, float delay, std::function<void()> fn);
  void invokeRepeating(std::string name, float delay, float rate, std::function<void()> fn);
  /// Cancels the delayed calls of this component with that name (all when empty).
  void cancelInvoke(const std::string& name = {});
  bool isInvoking(const std::string& name = {}) const;

  /// Creation order among all components.
  unsigned long serial() const { return serial_; }

 private:
  friend class GameObject;
  friend class Engine;
  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;  // onEnable delivered and onDisable not yet
  bool destroyRequested_ = false;
  bool startQueued_ = false;
  static constexpr uint8_t kNoUpdate = 1, kNoLateUpdate = 2, kNoFixedUpdate = 4;
  uint8_t hookless_ = 0;      // the frame hooks this class leaves empty, as found
  unsigned long serial_ = 0;  // creation order, for stable start order
};

}  // namespace engine
