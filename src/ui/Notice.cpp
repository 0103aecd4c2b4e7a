/*
 * Static calls find the notice by name in the current scene, so callers hold no pointer to it.
 * Pending text is static and outlives a scene change.
 */
#include "ui/Notice.h"

#include "ui/notice_texts.h"
#include "widgets/ui_lookup.h"

#include "engine/game_object.h"
#include "engine/platform/log.h"
#include "engine/ui/ui_text.h"

void Notice::Show(const std::string& text) {
  if (text.empty()) return;
  engine::log::debug("ui", "{}", text);
  engine::GameObject* o = widgets::canvasChild("Notice");
  if (!o) return;
  if (auto* label = o->getComponentInChildren<engine::UIText>(true)) label->text = text;
  // Off and on again makes onEnable run even for a notice already showing, which restarts its
  // time.
  o->setActive(false);
  o->setActive(true);
}

void Notice::ShowPending() {
  if (pending_.empty()) return;
  // Show takes the pending text by reference, so it is cleared only afterwards.
  Show(pending_);
  pending_.clear();
}

void Notice::ShowShared(const std::filesystem::path& dataDir, const engine::SharedPlace& place) {
  if (place.kind == engine::SharedPlace::Kind::File)
    engine::log::info("ui", "saved to '{}'", place.file.string());
  Show(notice::shared(dataDir, place));
}

std::string Notice::Shown() {
  engine::GameObject* o = widgets::canvasChild("Notice");
  if (!o || !o->activeInHierarchy()) return {};
  auto* label = o->getComponentInChildren<engine::UIText>(true);
  return label ? label->text : std::string();
}

void Notice::onEnable() {
  // Without this, a line shown 2 s after another would vanish after 1.5 s, when the first timer
  // ends.
  cancelInvoke("hide");
  engine::Ref<engine::GameObject> self(&gameObject());
  invoke("hide", kSeconds, [self] {
    if (self) self->setActive(false);
  });
}
