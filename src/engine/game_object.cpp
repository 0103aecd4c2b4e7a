/*
 * Keeps the object tree and works out whether an object is active through all its ancestors,
 * passing changes in that answer on to components. setActive and setParent share one order: read
 * the old answer, change the tree, raise the counter, read again, and propagate if the two differ.
 * The counter is shared by all objects, so one change makes each cached answer stale.
 */
#include "engine/game_object.h"

#include "engine/engine.h"

#include <algorithm>

namespace engine {

GameObject::GameObject(Engine& engine, std::string name)
    : engine_(engine), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::setLayer(int layer) {
  assert(layer >= 0 && layer < 32 && "layers are 0-31");
  if (layer_ == layer) return;
  layer_ = layer;
  for (auto& c : components_) c->onLayerChanged();
}

bool GameObject::activeInHierarchy() const {
  // Every hook of every component asks this each frame; the walk up runs once per change.
  if (activeCheckedAt_ == hierarchyChanges_) return activeCached_;
  bool active = true;
  for (const GameObject* o = this; o && active; o = o->parent_) active = o->active_;
  activeCached_ = active;
  activeCheckedAt_ = hierarchyChanges_;
  return active;
}

void GameObject::setActive(bool on) {
  if (active_ == on) return;
  // Must be read before active_ changes. Under an inactive ancestor both answers are false, so no
  // hooks run.
  bool was = activeInHierarchy();
  active_ = on;
  ++hierarchyChanges_;
  bool now = activeInHierarchy();
  if (was != now) propagateActive(now);
}

void GameObject::propagateActive(bool nowActive) {
  // The size is read again on each pass because a hook may add components, which would break
  // iterators.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component& c = *components_[i];
    if (nowActive) {
      engine_.wake(c);
    } else {
      if (c.enabledCalled_) {
        // Cleared before the hook, so a nested deactivation does not call onDisable twice.
        c.enabledCalled_ = false;
        c.onDisable();
      }
      engine_.scheduler().stopAll(&c);
    }
  }
  // The hooks may re-parent children or make new ones: walk a copy, and skip any that left.
  std::vector<GameObject*> kids = children_;
  for (auto* ch : kids)
    if (ch->parent_ == this && ch->active_) ch->propagateActive(nowActive);
}

void GameObject::setParent(GameObject* parent, bool keepWorld) {
  assert(parent != this && !(parent && parent->isDescendantOf(this)) && "a parent cannot be its own child");
  if (parent == parent_) return;
  // Taken under the old parent; keepWorld writes it back under the new one.
  Vec2 world = transform_.position();
  float rot = transform_.rotation();
  bool was = activeInHierarchy();
  if (parent_) std::erase(parent_->children_, this);
  parent_ = parent;
  ++hierarchyChanges_;
  if (parent_) parent_->children_.push_back(this);
  Transform::noteChange();
  if (keepWorld) {
    transform_.setPosition(world);
    transform_.setRotation(rot);
  }
  bool now = activeInHierarchy();
  if (was != now) propagateActive(now);
}

GameObject* GameObject::findChild(std::string_view name) const {
  size_t slash = name.find('/');
  std::string_view head = name.substr(0, slash);
  for (auto* ch : children_) {
    if (ch->name_ != head || ch->destroyRequested_) continue;
    if (slash == std::string_view::npos) return ch;
    // For "a/b", each child named "a" is searched for "b"; a failed branch moves on to the next
    // "a".
    if (auto* deeper = ch->findChild(name.substr(slash + 1))) return deeper;
  }
  return nullptr;
}

void GameObject::setAsLastSibling() {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  std::erase(siblings, this);
  siblings.push_back(this);
}

bool GameObject::isDescendantOf(const GameObject* ancestor) const {
  for (const GameObject* o = parent_; o; o = o->parent_)
    if (o == ancestor) return true;
  return false;
}

void GameObject::attach(std::unique_ptr<Component> c, std::type_index type) {
  c->owner_ = this;
  Component& ref = *c;
  components_.push_back(std::move(c));
  engine_.componentAdded(ref, type);
}

}  // namespace engine
