#pragma once
// The engine: owns the objects of the running scene and runs one frame in a
// fixed order (see docs/architecture.md):
//   1 input  2 starts  3 physics steps (physics-step hooks, Box2D step, contact
//   hooks, physics-step waits)  4 frame updates  5 frame/seconds waits, delayed
//   calls, tweens  6 late updates  7 draw (the backend)  8 end-of-frame waits
//   9 destruction and scene loads.
// Main thread only. Exactly one Engine is current at a time (the last created).

#include "engine/game_object.h"
#include "engine/input/input.h"
#include "engine/random.h"
#include "engine/render/viewport.h"
#include "engine/resources.h"
#include "engine/scheduler.h"
#include "engine/time.h"
#include "engine/tween.h"

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace engine {

class PhysicsWorld;
class AudioDevice;
class SettingsStore;
struct PlatformServices;

using SceneBuilder = std::function<void(Engine&)>;

class Engine {
 public:
  explicit Engine(uint64_t seed = 1);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  /// The engine in use; game code reaches it from components or through this.
  static Engine& current();
  static bool hasCurrent();

  // --- Objects ------------------------------------------------------------
  GameObject& createObject(std::string name, GameObject* parent = nullptr);
  /// Builds an object from the template at `path`; nullptr (one log line) if none.
  GameObject* instantiate(const std::string& path, Vec2 position = {}, GameObject* parent = nullptr);
  /// Destroys the object and its children at the end of this frame, or after `delay` seconds.
  void destroy(GameObject* obj, float delay = 0);
  void destroy(Component* c);
  /// First active object with that name (a path "A/B" looks below A).
  GameObject* find(std::string_view name) const;
  GameObject* findWithTag(std::string_view tag) const;
  std::vector<GameObject*> findAllWithTag(std::string_view tag) const;
  std::vector<GameObject*> findAllOnLayer(int layer) const;
  /// Every object's component of type T, active ones only unless asked.
  template <class T>
  std::vector<T*> findComponents(bool includeInactive = false) const {
    std::vector<T*> out;
    for (auto& o : objects_) {
      if (o->destroyRequested_ || (!includeInactive && !o->activeInHierarchy())) continue;
      for (auto* c : o->getComponents<T>()) out.push_back(c);
    }
    return out;
  }
  template <class T>
  T* findComponent() const {
    for (auto& o : objects_)
      if (!o->destroyRequested_ && o->activeInHierarchy())
        if (auto* c = o->getComponent<T>()) return c;
    return nullptr;
  }
  size_t objectCount() const { return objects_.size(); }

  // --- Layers -------------------------------------------------------------
  void setLayerName(int layer, std::string name);
  /// -1 when no layer has that name.
  int nameToLayer(std::string_view name) const;
  const std::string& layerToName(int layer) const;
  /// Bit mask of the named layers.
  uint32_t layerMask(std::initializer_list<std::string_view> names) const;

  // --- Start order between classes (lower starts first, default 0) ----------
  template <class T>
  void setStartOrder(int order) {
    startOrder_[typeid(T)] = order;
  }

  // --- Scenes -------------------------------------------------------------
  void registerScene(std::string name, SceneBuilder builder);
  bool hasScene(std::string_view name) const;
  /// Loads at the end of this frame; an unknown name is logged and ignored.
  void loadScene(const std::string& name);
  /// Loads now (before the first frame, or from tools and tests); asked during a frame or a
  /// destruction hook, it waits for the frame's end like loadScene.
  bool loadSceneNow(const std::string& name);
  const std::string& sceneName() const { return sceneName_; }

  // --- The frame ------------------------------------------------------------
  /// Runs one frame of `dt` seconds; `draw` is the backend's drawing (phase 7).
  void frame(float dt, const std::function<void()>& draw = {});
  /// Game seconds the engine can go without a frame: 0 while something needs the next one (a
  /// component to start, a tween, a routine waiting for a frame or a step, anything moving in
  /// physics, something to destroy, a scene to load); else until the earliest routine, delayed
  /// call or delayed destruction is due; infinity when nothing is. Frame updates are not asked:
  /// a loop that rests on this also waits until its frames show no change.
  double restFor() const;
  /// The frame that ends a rest of `seconds` in which no frame ran: its deltaTime is the whole
  /// rest (what adds up frame times stays true), and physics, in which nothing moved (restFor),
  /// takes one step, not one for every 0.02 s of the rest.
  void frameAfterRest(double seconds, const std::function<void()>& draw = {});
  /// Application pause/focus hooks for every component.
  void notifyPause(bool paused);
  void notifyFocus(bool focused);
  void notifyQuit();

  // --- Services -------------------------------------------------------------
  Time& time() { return time_; }
  const Time& time() const { return time_; }
  Random& random() { return random_; }
  Scheduler& scheduler() { return scheduler_; }
  Tweens& tweens() { return tweens_; }
  Input& input() { return input_; }
  Resources& resources() { return resources_; }
  PhysicsWorld& physics() { return *physics_; }
  AudioDevice& audio() { return *audio_; }
  const AudioDevice& audio() const { return *audio_; }
  void setAudio(std::unique_ptr<AudioDevice> device);
  /// Not owned; set by the program before the first scene. May be null in tests.
  SettingsStore* store() const { return store_; }
  void setStore(SettingsStore* s) { store_ = s; }
  PlatformServices* platform() const { return platform_; }
  void setPlatform(PlatformServices* p) { platform_ = p; }
  /// The play area's size in pixels: what cameras, canvases and Input positions speak.
  Vec2 screenSize() const { return screen_; }
  /// A screen of exactly this size, the play area filling it (tools, tests, offscreen pictures).
  void setScreenSize(Vec2 s) {
    viewport_ = Viewport::whole(s);
    screen_ = s;
  }
  /// A window of this size in pixels (the backends): the play area is the largest of the
  /// reference shape that fits, centred (Viewport).
  void setWindowSize(Vec2 windowPx) {
    viewport_ = Viewport::fit(windowPx);
    screen_ = viewport_.area.size();
  }
  /// Where the play area sits in the window.
  const Viewport& viewport() const { return viewport_; }

  /// A per-engine service of type T (sprite library, sorting layers, ...), made on first use.
  template <class T>
  T& service() {
    auto& slot = services_[typeid(T)];
    if (!slot) slot = std::shared_ptr<void>(new T(), [](void* p) { delete static_cast<T*>(p); });
    return *static_cast<T*>(slot.get());
  }

  /// Every live object (for the renderer and tools); order is creation order.
  const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
  /// The world's renderers (sprites, texts, lines, particles) in the order a walk over objects()
  /// meets them: objects by creation, an object's components by theirs. Kept as components come
  /// and go, so the draw list does not visit the hundreds of objects that draw nothing.
  const std::vector<Component*>& renderers() const { return renderers_; }

 private:
  friend class GameObject;
  friend class Component;
  void componentAdded(Component& c, std::type_index type);
  void wake(Component& c);
  void runStarts();
  void physicsStep();
  void runFrame(float dt, float physicsDt, const std::function<void()>& draw);
  /// Calls `hook` of every started, enabled component on `list` whose object is active, in
  /// creation order; drops from the list those whose class turned out to leave it empty.
  void forEachEnabled(std::vector<Component*>& list, void (Component::*hook)(), uint8_t hookless);
  void destroyDue();
  void destroyNow(GameObject* obj);
  /// Marked, with no component left and only removable children.
  static bool removable(const GameObject& o);
  void clearScene();

  Time time_;
  Random random_;
  Scheduler scheduler_;
  Tweens tweens_;
  Input input_;
  Resources resources_;
  std::unique_ptr<PhysicsWorld> physics_;
  std::unique_ptr<AudioDevice> audio_;
  SettingsStore* store_ = nullptr;
  PlatformServices* platform_ = nullptr;
  Vec2 screen_{Viewport::kPlayShape};
  Viewport viewport_;

  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<Component*> components_;  // every live component, creation order
  std::vector<Component*> renderers_;   // see renderers()
  // The components whose update, late update and fixed update may do something (creation order).
  std::vector<Component*> updaters_, lateUpdaters_, fixedUpdaters_;
  std::vector<Ref<Component>> pendingStart_;
  std::map<std::type_index, int> startOrder_;
  std::map<Component*, std::type_index> types_;
  struct DelayedDestroy {
    Ref<GameObject> obj;
    double at;
  };
  std::vector<DelayedDestroy> delayedDestroy_;
  bool destroyQueued_ = false;
  std::array<std::string, 32> layerNames_;
  std::map<std::string, SceneBuilder, std::less<>> scenes_;
  std::string sceneName_;
  std::string pendingScene_;
  bool inFrame_ = false;
  bool destroying_ = false;
  unsigned long nextSerial_ = 1;
  double physicsAccumulator_ = 0;
  std::map<std::type_index, std::shared_ptr<void>> services_;
  Engine* previous_ = nullptr;
};

/// Shorthands for game code: the current engine's services.
inline Engine& current() {
  return Engine::current();
}
inline GameObject* find(std::string_view name) {
  return Engine::current().find(name);
}
inline const Time& time() {
  return Engine::current().time();
}
inline Random& random() {
  return Engine::current().random();
}

}  // namespace engine
