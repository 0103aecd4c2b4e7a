/*
 * Fills a text from a function and refills it when the language changes. composed() attaches the
 * component and writes once, and update() compares revisions each frame so write() composes only
 * after a change.
 */
#include "engine/ui/composed_text.h"

#include "engine/game_object.h"
#include "engine/language/translation.h"
#include "engine/render/text_renderer.h"
#include "engine/ui/ui_text.h"

namespace engine {

void ComposedText::update() {
  if (writtenFor_ != languageRevision()) write();
}

void ComposedText::write() {
  writtenFor_ = languageRevision();
  if (!compose) return;
  // A UIText wins when the object has both kinds of text.
  if (auto* text = gameObject().getComponent<UIText>())
    text->text = compose();
  else if (auto* world = gameObject().getComponent<TextRenderer>())
    world->text = compose();
}

namespace {

template <typename Text>
Text& composeInto(Text& text, std::function<std::string()> compose) {
  auto* c = text.gameObject().template getComponent<ComposedText>();
  if (!c) c = &text.gameObject().template addComponent<ComposedText>();
  c->compose = std::move(compose);
  // Written here because the component was added before it had its compose, and update() waits for
  // a new revision.
  text.text = c->compose();
  return text;
}

}  // namespace

UIText& composed(UIText& text, std::function<std::string()> compose) {
  return composeInto(text, std::move(compose));
}

TextRenderer& composed(TextRenderer& text, std::function<std::string()> compose) {
  return composeInto(text, std::move(compose));
}

}  // namespace engine
