#include "engine/ui/composed_text.h"

#include "engine/game_object.h"
#include "engine/language/translation.h"
#include "engine/ui/ui_text.h"

namespace engine {

void ComposedText::update() {
  if (writtenFor_ != languageRevision()) write();
}

void ComposedText::write() {
  writtenFor_ = languageRevision();
  if (!compose) return;
  if (auto* text = gameObject().getComponent<UIText>()) text->text = compose();
}

UIText& composed(UIText& text, std::function<std::string()> compose) {
  auto* c = text.gameObject().getComponent<ComposedText>();
  if (!c) c = &text.gameObject().addComponent<ComposedText>();
  c->compose = std::move(compose);
  text.text = c->compose();
  return text;
}

}  // namespace engine
