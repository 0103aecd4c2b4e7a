#include "ui/Notice.h"

#include "widgets/ui_lookup.h"

#include "engine/game_object.h"
#include "engine/platform/log.h"
#include "engine/ui/ui_text.h"

void Notice::Show(const std::string& text) {
  if (text.empty()) return;
  engine::log::debug("ui", "{}", text);
  engine::GameObject* o = ui::canvasChild("Notice");
  if (!o) return;
  if (auto* label = o->getComponentInChildren<engine::UIText>(true)) label->text = text;
  o->setActive(false);
  o->setActive(true);
}

void Notice::onEnable() {
  cancelInvoke("hide");
  engine::Ref<engine::GameObject> self(&gameObject());
  invoke("hide", kSeconds, [self] {
    if (self) self->setActive(false);
  });
}
