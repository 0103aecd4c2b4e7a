/*
 * Turns the parent node's name into the label's digits and offset once in awake; each update then
 * keeps a reference to the living "Lock" child and whitens the text while that child is active.
 */
#include "map/MapLevelNumber.h"

#include "engine/game_object.h"
#include "engine/render/text_renderer.h"

#include <charconv>

namespace {

constexpr std::string_view kLevel = "Level";

}  // namespace

int MapLevelNumber::NumberFromName(const std::string& name) {
  std::string rest = name;
  for (size_t at = rest.find(kLevel); at != std::string::npos; at = rest.find(kLevel))
    rest.erase(at, kLevel.size());
  int number = 0;
  std::from_chars(rest.data(), rest.data() + rest.size(), number);
  return number;
}

void MapLevelNumber::awake() {
  auto* text = gameObject().getComponent<engine::TextRenderer>();
  engine::GameObject* node = gameObject().parent();
  if (!text || !node) return;
  text->sortingLayer = "New Layer 1";
  text->sortingOrder = 3;
  int number = NumberFromName(node->name());
  text->text = std::to_string(number);
  engine::Vec2 p = transform().localPosition();
  // The offsets add up: 12 moves by -0.1, 1 by +0.05 and 11 by -0.1 + 0.05 = -0.05. They are
  // relative to the current position, so a second run would shift the label again.
  if (number >= 10) p.x -= 0.1f;
  if (number == 1 || number == 11) p.x += 0.05f;
  transform().setLocalPosition(p);
}

void MapLevelNumber::update() {
  engine::GameObject* node = gameObject().parent();
  if (node != node_.get() || (node && (!lock_ || lock_->destroyRequested()))) {
    node_ = node;
    lock_ = node ? node->findChild("Lock") : nullptr;
  }
  if (!lock_ || !lock_->activeSelf()) return;
  if (!text_) text_ = gameObject().getComponent<engine::TextRenderer>();
  if (text_) text_->color = engine::Color::white();
}
