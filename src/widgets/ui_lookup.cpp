/*
 * Shortcuts to the current engine's canvas, store, sounds and scene name. The canvas, store and
 * scene lookups first check that an engine is running, so without one they give null, false or the
 * fallback.
 */
#include "widgets/ui_lookup.h"

#include "sound/SoundBase.h"

#include "engine/engine.h"
#include "engine/platform/log.h"
#include "engine/store/settings_store.h"

namespace widgets {

engine::GameObject* canvasChild(std::string_view name) {
  if (!engine::Engine::hasCurrent()) return nullptr;
  engine::GameObject* canvas = engine::find("Canvas");
  return canvas ? canvas->findChild(name) : nullptr;
}

bool canvasChildShown(std::string_view name) {
  engine::GameObject* o = canvasChild(name);
  // Tells the child's own switch only; a hidden parent does not make this false.
  return o && o->activeSelf();
}

void showCanvasChild(std::string_view name, bool on) {
  if (engine::GameObject* o = canvasChild(name)) {
    o->setActive(on);
  } else {
    engine::log::warn("ui", "no object 'Canvas/{}'", name);
  }
}

// A child's whole subtree is searched before its next sibling, so a deep match under the first
// child wins over a direct second child.
engine::GameObject* descendant(const engine::GameObject& root, std::string_view name) {
  for (engine::GameObject* child : root.children()) {
    // An object waiting to be destroyed is skipped with everything below it, so a replacement of
    // the same name is found instead.
    if (child->destroyRequested()) continue;
    if (child->name() == name) return child;
    if (engine::GameObject* deeper = descendant(*child, name)) return deeper;
  }
  return nullptr;
}

engine::SettingsStore* store() {
  return engine::Engine::hasCurrent() ? engine::current().store() : nullptr;
}

int storedInt(std::string_view key, int fallback) {
  engine::SettingsStore* s = store();
  return s ? s->getInt(key, fallback) : fallback;
}

void storeInt(std::string_view key, int value) {
  if (engine::SettingsStore* s = store()) {
    s->setInt(key, value);
    // Flushing at once means the value does not wait for a later save.
    s->flush();
  }
}

void playClick() {
  SoundBase::play(&SoundBase::click);
}

bool inScene(std::string_view name) {
  return engine::Engine::hasCurrent() && engine::current().sceneName() == name;
}

}  // namespace widgets
