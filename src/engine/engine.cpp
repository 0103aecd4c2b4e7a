/*
 * Keeps the objects and components of the running scene and drives them frame by frame. objects_
 * owns the objects, while several lists hold raw component pointers for one purpose each, so
 * destroyDue clears those lists before it frees a component. A component wakes when added to an
 * active object, starts in a later runStarts and gets frame hooks only after that. Calls such as
 * destroy and loadScene merely leave a mark or a queued name, which runFrame settles at its end,
 * so hooks can ask for them while the lists are being walked.
 */
#include "engine/engine.h"

#include "engine/audio/audio_device.h"
#include "engine/physics/physics_world.h"
#include "engine/platform/log.h"

#include <algorithm>
#include <cassert>
#include <unordered_set>

namespace engine {

namespace {
Engine* g_current = nullptr;
}

// The new engine becomes current before its physics world is built, so Engine::current() already
// answers during that construction. The engine before it is remembered and comes back in the
// destructor, which needs nested engines to end in reverse order of creation.
Engine::Engine(uint64_t seed) : random_(seed), previous_(g_current) {
  g_current = this;
  Scheduler::frame = 0;
  physics_ = std::make_unique<PhysicsWorld>(*this);
  audio_ = std::make_unique<NullAudioDevice>();
  layerNames_[0] = "Default";
}

Engine::~Engine() {
  // Marking every object sends the teardown through destroyDue, so components get onDisable and
  // onDestroy while physics, audio and Engine::current() still work. Only then are the remaining
  // objects, the physics world and the current pointer let go.
  for (auto& o : objects_) o->destroyRequested_ = true;
  destroyQueued_ = true;
  destroyDue();
  objects_.clear();
  physics_.reset();
  g_current = previous_;
}

Engine& Engine::current() {
  assert(g_current && "no engine exists");
  return *g_current;
}

bool Engine::hasCurrent() {
  return g_current != nullptr;
}

void Engine::setAudio(std::unique_ptr<AudioDevice> device) {
  // A null device is replaced by the silent one, so audio() can always dereference its pointer.
  audio_ = device ? std::move(device) : std::make_unique<NullAudioDevice>();
}

// --- Objects ---------------------------------------------------------------

GameObject& Engine::createObject(std::string name, GameObject* parent) {
  objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
  // The reference outlives later growth of objects_: the vector moves its unique_ptrs, not the
  // objects they point to.
  GameObject& o = *objects_.back();
  if (parent) o.setParent(parent, false);
  return o;
}

GameObject* Engine::instantiate(const std::string& path, Vec2 position, GameObject* parent) {
  const TemplateBuilder* t = resources_.findTemplate(path);
  if (!t) {
    log::warn("resources", "no template '{}'", path);
    return nullptr;
  }
  GameObject& o = (*t)(*this);
  if (parent) o.setParent(parent, false);
  // The position is set after the parent, so it is applied with the object already in its final
  // place in the hierarchy.
  o.transform().setPosition(position);
  return &o;
}

// Serials only rise and each list is appended to, which keeps the lists in creation order without
// sorting. For an active object, awake and onEnable run inside this call, before the code that
// added the component goes on.
void Engine::componentAdded(Component& c, std::type_index type) {
  c.serial_ = nextSerial_++;
  types_.emplace(&c, type);
  components_.push_back(&c);
  for (auto* list : {&updaters_, &lateUpdaters_, &fixedUpdaters_}) list->push_back(&c);
  switch (c.drawRole()) {
    case Component::DrawRole::Sprite:
    case Component::DrawRole::Text:
    case Component::DrawRole::Line:
    case Component::DrawRole::Particles: {
      // After every component of its object and of the objects made before it.
      const uint64_t owner = c.owner_->serial();
      // The search relies on renderers_ being sorted by owner serial. With owners 3, 5, 5, 8 and a
      // new component on object 5, upper_bound stops at 8, so the newcomer lands behind both
      // existing fives.
      auto after = std::upper_bound(renderers_.begin(), renderers_.end(), owner,
                                    [](uint64_t o, const Component* r) { return o < r->owner_->serial(); });
      renderers_.insert(after, &c);
      break;
    }
    default:
      break;
  }
  if (c.owner_->activeInHierarchy()) wake(c);
}

// May be called repeatedly: a flag guards each stage. The enabled state is read again after awake,
// so a component that switches itself off there gets neither onEnable nor a place in the start
// queue.
void Engine::wake(Component& c) {
  if (c.destroyRequested_) return;
  if (!c.awoken_) {
    c.awoken_ = true;
    c.awake();
  }
  if (c.enabled_ && c.owner_->activeInHierarchy() && !c.enabledCalled_) {
    c.enabledCalled_ = true;
    c.onEnable();
  }
  if (!c.started_ && !c.startQueued_ && c.enabled_) {
    c.startQueued_ = true;
    pendingStart_.push_back(&c);
  }
}

// A delayed request keeps a Ref, so an object that dies earlier simply leaves an empty entry.
// Asked at time 10 with a delay of 2, it falls due in the first frame whose time reaches 12. A
// zero or negative delay marks the object at once, but its memory stays until destroyDue.
void Engine::destroy(GameObject* obj, float delay) {
  if (!obj) return;
  if (delay > 0) {
    delayedDestroy_.push_back({obj, time_.time + delay});
    return;
  }
  obj->destroyRequested_ = true;
  destroyQueued_ = true;
}

void Engine::destroy(Component* c) {
  if (!c) return;
  c->destroyRequested_ = true;
  destroyQueued_ = true;
}

static bool pathMatches(const GameObject& o, std::string_view name) {
  return !o.destroyRequested() && o.activeInHierarchy() && o.name() == name;
}

GameObject* Engine::find(std::string_view name) const {
  size_t slash = name.find('/');
  // Without a slash the position is npos and substr yields the whole name. For "A/B/C" the head is
  // "A" and findChild gets "B/C"; if the first "A" has no active match, the next object named "A"
  // is tried.
  std::string_view head = name.substr(0, slash);
  for (auto& o : objects_) {
    if (!pathMatches(*o, head)) continue;
    if (slash == std::string_view::npos) return o.get();
    GameObject* child = o->findChild(name.substr(slash + 1));
    if (child && child->activeInHierarchy()) return child;
  }
  return nullptr;
}

GameObject* Engine::findWithTag(std::string_view tag) const {
  for (auto& o : objects_)
    if (!o->destroyRequested_ && o->tag_ == tag && o->activeInHierarchy()) return o.get();
  return nullptr;
}

std::vector<GameObject*> Engine::findAllWithTag(std::string_view tag) const {
  std::vector<GameObject*> out;
  for (auto& o : objects_)
    if (!o->destroyRequested_ && o->tag_ == tag && o->activeInHierarchy()) out.push_back(o.get());
  return out;
}

std::vector<GameObject*> Engine::findAllOnLayer(int layer) const {
  std::vector<GameObject*> out;
  for (auto& o : objects_)
    if (!o->destroyRequested_ && o->layer_ == layer && o->activeInHierarchy()) out.push_back(o.get());
  return out;
}

// --- Layers ----------------------------------------------------------------

void Engine::setLayerName(int layer, std::string name) {
  assert(layer >= 0 && layer < 32);
  layerNames_[layer] = std::move(name);
}

// If two layers share a name, the lowest index wins.
int Engine::nameToLayer(std::string_view name) const {
  for (int i = 0; i < 32; ++i)
    if (layerNames_[i] == name) return i;
  return -1;
}

const std::string& Engine::layerToName(int layer) const {
  // at() throws std::out_of_range for an index outside 0..31; a negative one turns into a huge
  // unsigned value and throws too.
  return layerNames_.at(layer);
}

uint32_t Engine::layerMask(std::initializer_list<std::string_view> names) const {
  uint32_t mask = 0;
  for (auto n : names)
    if (int l = nameToLayer(n); l >= 0) mask |= 1u << l;
  return mask;
}

// --- Scenes ----------------------------------------------------------------

void Engine::registerScene(std::string name, SceneBuilder builder) {
  scenes_[std::move(name)] = std::move(builder);
}

bool Engine::hasScene(std::string_view name) const {
  return scenes_.find(name) != scenes_.end();
}

void Engine::loadScene(const std::string& name) {
  if (!hasScene(name)) {
    log::warn("scenes", "unknown scene '{}'", name);
    return;
  }
  // A later request in the same frame overwrites this one; only the last scene asked for is
  // loaded.
  pendingScene_ = name;
}

// True means the scene is known, not that it is loaded already: inside a frame or a destruction
// hook the name is only stored.
bool Engine::loadSceneNow(const std::string& name) {
  auto it = scenes_.find(name);
  if (it == scenes_.end()) {
    log::warn("scenes", "unknown scene '{}'", name);
    return false;
  }
  if (inFrame_ || destroying_) {
    // The frame is walking the objects this would free: load when it ends.
    pendingScene_ = name;
    return true;
  }
  clearScene();
  input_.forgetUnstepped();
  sceneName_ = name;
  // The copy keeps the running function alive even if the builder registers a new one under its
  // own scene's name.
  SceneBuilder builder = it->second;  // the builder may register scenes
  builder(*this);
  return true;
}

// Only the root's surviveLoad_ counts: a child goes or stays with its whole tree, whatever its own
// flag says.
void Engine::clearScene() {
  for (auto& o : objects_) {
    const GameObject* root = o.get();
    while (root->parent_) root = root->parent_;
    if (!root->surviveLoad_) o->destroyRequested_ = true;
  }
  destroyQueued_ = true;
  destroyDue();
}

// --- The frame ---------------------------------------------------------------

void Engine::frame(float dt, const std::function<void()>& draw) {
  dt = std::clamp(dt, 0.0f, Time::maxFrameDelta);
  runFrame(dt, dt, draw);
}

void Engine::frameAfterRest(double seconds, const std::function<void()>& draw) {
  float dt = static_cast<float>(std::max(0.0, seconds));
  // The accumulator carries less than one step over from earlier frames, so adding at most 0.02 s
  // leaves it below two steps and the loop in runFrame runs at most once.
  runFrame(dt, std::min(dt, Time::fixedDeltaTime), draw);
}

// Anything that needs the very next frame returns 0 early. Otherwise the scheduler's answer is
// shortened by each delayed destruction whose object still lives; an overdue one counts as 0, not
// as a negative rest.
double Engine::restFor() const {
  if (!pendingStart_.empty() || destroyQueued_ || !pendingScene_.empty() || tweens_.count() > 0 ||
      physics_->moving())
    return 0;
  double rest = scheduler_.restFor(time_.time);
  for (const DelayedDestroy& d : delayedDestroy_)
    if (d.obj) rest = std::min(rest, std::max(0.0, d.at - time_.time));
  return rest;
}

void Engine::runFrame(float dt, float physicsDt, const std::function<void()>& draw) {
  ++time_.frameCount;
  Scheduler::frame = time_.frameCount;
  time_.time += dt;
  time_.deltaTime = time_.frameDeltaTime = dt;

  inFrame_ = true;
  input_.beginFrame();               // 1
  runStarts();                       // 2
  physicsAccumulator_ += physicsDt;  // 3
  // An accumulator of 0.05 gives two steps and leaves 0.01 for the next frame. The small tolerance
  // lets a sum that rounding left just under 0.02 still count as a step; the tiny negative
  // remainder is carried on.
  while (physicsAccumulator_ >= Time::fixedDeltaTime - 1e-6) {
    physicsAccumulator_ -= Time::fixedDeltaTime;
    physicsStep();
  }
  forEachEnabled(updaters_, &Component::update, Component::kNoUpdate);  // 4
  scheduler_.resume(WaitKind::NextFrame, time_.time);                   // 5
  scheduler_.runInvokes(time_.time);
  tweens_.update(dt);
  forEachEnabled(lateUpdaters_, &Component::lateUpdate, Component::kNoLateUpdate);  // 6
  if (draw) draw();                                                                 // 7
  scheduler_.resume(WaitKind::EndOfFrame, time_.time);                              // 8
  destroyDue();                                                                     // 9
  // Cleared before the pending load, as loadSceneNow would otherwise only store the name again.
  inFrame_ = false;
  if (!pendingScene_.empty()) {
    // The name is taken out first, so a scene that the builder itself asks for through loadScene
    // stays pending for the end of the next frame.
    std::string name = std::exchange(pendingScene_, {});
    loadSceneNow(name);
  }
}

void Engine::physicsStep() {
  time_.inPhysicsStep = true;
  // During a step deltaTime is the step's length, so code reading it in fixedUpdate gets 0.02
  // whatever the frame rate; the frame's own value is put back below.
  time_.deltaTime = Time::fixedDeltaTime;
  time_.fixedTime += Time::fixedDeltaTime;
  input_.beginStep();
  forEachEnabled(fixedUpdaters_, &Component::fixedUpdate, Component::kNoFixedUpdate);
  physics_->step(Time::fixedDeltaTime);
  scheduler_.resume(WaitKind::PhysicsStep, time_.time);
  input_.endStep();
  time_.inPhysicsStep = false;
  time_.deltaTime = time_.frameDeltaTime;
}

void Engine::runStarts() {
  // Starts may create components; those start in this same pass, before any update.
  for (int guard = 0; guard < 16 && !pendingStart_.empty(); ++guard) {
    std::vector<Component*> batch;
    for (auto& r : pendingStart_)
      if (Component* c = r.get()) {
        // Cleared even when the component is not started now, so that wake can queue it again once
        // it is active.
        c->startQueued_ = false;
        if (!c->started_ && !c->destroyRequested_ && c->isActiveAndEnabled()) batch.push_back(c);
      }
    pendingStart_.clear();
    // Look each class's order up once, not in every comparison.
    std::vector<std::pair<int, Component*>> ordered;
    ordered.reserve(batch.size());
    for (Component* c : batch) {
      auto it = startOrder_.find(types_.at(c));
      ordered.push_back({it == startOrder_.end() ? 0 : it->second, c});
    }
    // An order of -10 runs before the default 0; equal orders fall back to the unique serial, so
    // the result is the same in every run.
    std::sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) {
      return a.first != b.first ? a.first < b.first : a.second->serial_ < b.second->serial_;
    });
    for (size_t i = 0; i < ordered.size(); ++i) batch[i] = ordered[i].second;
    std::vector<Ref<Component>> refs(batch.begin(), batch.end());
    for (auto& r : refs) {
      Component* c = r.get();
      // Checked again because an earlier start in this batch may have disabled or started this
      // component.
      if (!c || c->started_ || !c->isActiveAndEnabled()) continue;
      c->started_ = true;
      c->start();
    }
  }
}

void Engine::forEachEnabled(std::vector<Component*>& list, void (Component::*hook)(), uint8_t hookless) {
  // Components added during the pass wait for their start. Most components (colliders,
  // renderers, the map's nodes) have no frame hook: after their first call they are not visited.
  size_t n = list.size();
  bool dropped = false;
  for (size_t i = 0; i < n; ++i) {
    Component* c = list[i];
    if (c->started_ && !c->destroyRequested_ && c->isActiveAndEnabled()) {
      (c->*hook)();
      // The empty base hook sets its bit in hookless_ when called, so the test must come after the
      // call. Erasing waits until the loop is done, which keeps the indexes valid.
      dropped = dropped || (c->hookless_ & hookless);
    }
  }
  if (dropped) std::erase_if(list, [hookless](const Component* c) { return (c->hookless_ & hookless) != 0; });
}

void Engine::notifyPause(bool paused) {
  // The size is read anew each round, so components added by a hook are visited in the same pass.
  for (size_t i = 0; i < components_.size(); ++i)
    if (components_[i]->isActiveAndEnabled()) components_[i]->onApplicationPause(paused);
}

void Engine::notifyFocus(bool focused) {
  for (size_t i = 0; i < components_.size(); ++i)
    if (components_[i]->isActiveAndEnabled()) components_[i]->onApplicationFocus(focused);
}

void Engine::notifyQuit() {
  // Unlike pause and focus, quit also reaches disabled components and those on inactive objects.
  for (size_t i = 0; i < components_.size(); ++i) components_[i]->onApplicationQuit();
}

bool Engine::removable(const GameObject& o) {
  return o.destroyRequested_ && o.components_.empty() &&
         std::all_of(o.children_.begin(), o.children_.end(),
                     [](const GameObject* ch) { return removable(*ch); });
}

void Engine::destroyDue() {
  // destroy without a delay only sets flags and never touches delayedDestroy_, so calling it
  // inside this loop is sound. The erase below uses the same time test and so drops just the
  // entries that fired or lost their object.
  for (auto& d : delayedDestroy_)
    if (time_.time >= d.at - 1e-9)
      if (GameObject* o = d.obj.get()) destroy(o);
  std::erase_if(delayedDestroy_,
                [this](const DelayedDestroy& d) { return !d.obj || time_.time >= d.at - 1e-9; });
  // Most frames destroy nothing; the passes below walk every object. A hook's own requests
  // are taken by the passes already running.
  if (!destroyQueued_ || destroying_) return;
  destroying_ = true;
  destroyQueued_ = false;

  // onDestroy may destroy more; settle that within a few passes.
  for (int pass = 0; pass < 8; ++pass) {
    bool any = false;
    // A destroyed object takes its children with it.
    for (auto& o : objects_) {
      if (o->destroyRequested_) continue;
      // The walk goes up the whole parent chain, so the result does not depend on the order of
      // objects_.
      for (const GameObject* p = o->parent_; p; p = p->parent_)
        if (p->destroyRequested_) {
          o->destroyRequested_ = true;
          break;
        }
    }
    // Collected before any hook runs, since hooks may add components and so change components_
    // during the calls.
    std::vector<Component*> dying;
    for (Component* c : components_)
      if (c->destroyRequested_ || c->owner_->destroyRequested_) dying.push_back(c);
    bool objectsDying =
        std::any_of(objects_.begin(), objects_.end(), [](auto& o) { return o->destroyRequested_; });
    if (dying.empty() && !objectsDying) break;
    for (Component* c : dying) {
      c->destroyRequested_ = true;
      // onDisable goes only to components whose onEnable was delivered, which keeps the two
      // paired.
      if (c->enabledCalled_) {
        c->enabledCalled_ = false;
        c->onDisable();
      }
      c->onDestroy();
      // Comes after both hooks, so routines and delayed calls they started for this component end
      // as well.
      scheduler_.stopAll(c);
      any = true;
    }
    // Remove the components, then the objects, in one sweep each.
    std::erase_if(components_, [](Component* c) { return c->destroyRequested_; });
    // These lists hold raw pointers and must let go before the objects' components_ free the
    // memory below.
    for (auto* list : {&renderers_, &updaters_, &lateUpdaters_, &fixedUpdaters_})
      std::erase_if(*list, [](Component* c) { return c->destroyRequested_; });
    for (Component* c : dying) types_.erase(c);
    for (auto& o : objects_)
      std::erase_if(o->components_, [](const std::unique_ptr<Component>& c) { return c->destroyRequested_; });
    // An object that a hook just gave a component or a child stays for the next pass, so those
    // get their hooks too and nothing is left pointing at it.
    std::unordered_set<const GameObject*> gone;
    for (auto& o : objects_)
      if (removable(*o)) gone.insert(o.get());
    for (auto& o : objects_)
      if (gone.contains(o.get()) && o->parent_ && !gone.contains(o->parent_))
        std::erase(o->parent_->children_, o.get());
    std::erase_if(objects_, [&gone](const std::unique_ptr<GameObject>& o) { return gone.contains(o.get()); });
    if (!any && !objectsDying) break;
  }
  // Whatever the passes did not settle goes on in the next frame.
  destroyQueued_ =
      std::any_of(objects_.begin(), objects_.end(), [](auto& o) { return o->destroyRequested_; }) ||
      std::any_of(components_.begin(), components_.end(), [](Component* c) { return c->destroyRequested_; });
  destroying_ = false;
}

}  // namespace engine
