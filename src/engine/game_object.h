#pragma once
// Scene objects: a name, a tag, a layer (0-31), an active flag, a place in the
// hierarchy, a transform and components. Created through Engine; destroyed at
// the end of a frame (or after a delay), after which every Ref to it is none.

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/transform.h"

#include <cassert>
#include <cstdint>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace engine {

class Engine;

class GameObject final : public Referable {
 public:
  GameObject(Engine& engine, std::string name);
  ~GameObject() override;

  const std::string& name() const { return name_; }
  /// Rises with each object made: the order of Engine::objects().
  uint64_t serial() const { return serial_; }
  void setName(std::string n) { name_ = std::move(n); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string t) { tag_ = std::move(t); }
  bool compareTag(std::string_view t) const { return tag_ == t; }
  int layer() const { return layer_; }
  /// Also refilters this object's colliders.
  void setLayer(int layer);

  bool activeSelf() const { return active_; }
  bool activeInHierarchy() const;
  /// Deactivating calls onDisable on the subtree and ends its routines.
  void setActive(bool on);

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  GameObject* parent() const { return parent_; }
  const std::vector<GameObject*>& children() const { return children_; }
  /// Re-parents; with keepWorld the world position (and rotation) stays.
  void setParent(GameObject* parent, bool keepWorld = true);
  GameObject* findChild(std::string_view name) const;
  /// Moves this object to the end of its parent's children: drawn over its siblings, hit first.
  /// Not while the parent's children are being walked (from hooks, defer it to an update).
  void setAsLastSibling();
  bool isDescendantOf(const GameObject* ancestor) const;

  /// Objects marked so survive scene loads (only root objects can be).
  void dontDestroyOnLoad() { surviveLoad_ = true; }
  bool survivesLoad() const { return surviveLoad_; }
  bool destroyRequested() const { return destroyRequested_; }

  template <class T, class... Args>
  T& addComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *c;
    attach(std::move(c), typeid(T));
    return ref;
  }
  template <class T>
  T* getComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyRequested_) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> getComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyRequested_) out.push_back(t);
    return out;
  }
  /// This object first, then its children depth-first; inactive ones only when asked.
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (auto* t = getComponent<T>()) return t;
    for (auto* ch : children_)
      if (auto* t = ch->getComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    collectInChildren<T>(out, includeInactive);
    return out;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  Engine& engine() const { return engine_; }

 private:
  friend class Engine;
  friend class Component;
  void attach(std::unique_ptr<Component> c, std::type_index type);
  void propagateActive(bool nowActive);
  template <class T>
  void collectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (auto* t : getComponents<T>()) out.push_back(t);
    for (auto* ch : children_) ch->collectInChildren<T>(out, includeInactive);
  }

  /// Rises whenever an object is switched on or off or re-parented: the cached answers of
  /// activeInHierarchy stay good until then.
  static inline uint64_t hierarchyChanges_ = 1;

  static inline uint64_t nextSerial_ = 1;

  Engine& engine_;
  /// Creation order among all objects (the order of Engine::objects()).
  uint64_t serial_ = nextSerial_++;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool active_ = true;
  bool surviveLoad_ = false;
  bool destroyRequested_ = false;
  mutable bool activeCached_ = false;
  mutable uint64_t activeCheckedAt_ = 0;  // hierarchyChanges_ when activeCached_ was found
  Transform transform_;
  GameObject* parent_ = nullptr;
  std::vector<GameObject*> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine
