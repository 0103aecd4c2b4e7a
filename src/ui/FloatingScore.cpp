#include "ui/FloatingScore.h"

#include "ball/Pot.h"

#include "engine/engine.h"
#include "engine/render/text_renderer.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace {

constexpr float kPopSeconds = 0.22f;

engine::TextRenderer* textOf(engine::GameObject& o) {
  return o.getComponentInChildren<engine::TextRenderer>(true);
}

bool bornOnPot(engine::Engine& e, engine::Vec2 at) {
  for (Pot* pot : e.findComponents<Pot>())
    if (engine::distance(pot->transform().position() + engine::Vec2{0, Pot::kScoreHeight}, at) < 0.3f)
      return true;
  return false;
}

}  // namespace

void FloatingScore::start() {
  started_ = true;
  birth_ = birthSum_ = transform().position();
  engine::TextRenderer* text = textOf(gameObject());
  if (text) std::from_chars(text->text.data(), text->text.data() + text->text.size(), value_);
  fromPot_ = bornOnPot(engine(), birth_);
  for (FloatingScore* other : engine().findComponents<FloatingScore>()) {
    if (other == this || !other->started_ || other->merged_) continue;
    if (other->age_ > (fromPot_ && other->fromPot_ ? kPotMergeSeconds : kMergeSeconds)) continue;
    if (engine::distance(other->birth_, birth_) > kMergeDistance) continue;
    other->add(value_, birth_);
    merged_ = true;
    return;
  }
  if (text) text->setEnabled(true);
  place();
  show();
}

void FloatingScore::place() {
  engine::TextRenderer* text = textOf(gameObject());
  if (!text) return;
  // A bold digit is about 0.7 of the font's height wide.
  float half = 0.35f * text->height * static_cast<float>(text->text.size());
  engine::Vec2 middle = birthSum_ / static_cast<float>(births_);
  float x = std::clamp(middle.x, -kFieldHalfWidth + half, kFieldHalfWidth - half);
  spot_ = {x, middle.y - (fromPot_ ? kPotDrop : 0)};
}

void FloatingScore::add(int value, engine::Vec2 at) {
  value_ += value;
  birthSum_ += at;
  ++births_;
  if (engine::TextRenderer* text = textOf(gameObject())) text->text = std::to_string(value_);
  place();
  popAge_ = 0;
}

void FloatingScore::update() {
  if (merged_) return;
  float dt = engine().time().deltaTime;
  age_ += dt;
  popAge_ += dt;
  show();
}

void FloatingScore::show() {
  engine::TextRenderer* text = textOf(gameObject());
  if (!text) return;
  // It rises with the controller's tween; a pot's score only a little, staying under the buttons.
  float rise = transform().position().y - birth_.y;
  if (fromPot_) rise = std::min(rise, kPotRise);
  text->transform().setPosition(spot_ + engine::Vec2{0, rise});
  // Grows past its size and settles: a pop, also when a merged score makes it bigger. In three
  // steps, since a text is drawn (and kept) for each size it is shown at.
  float scale = popAge_ < kPopSeconds / 3 ? 0.8f : popAge_ < kPopSeconds * 2 / 3 ? 1.15f : 1.0f;
  text->transform().setLocalScale({scale, scale});
  text->color.a = 1.0f - std::clamp((age_ - kFadeFrom) / (kFadeTo - kFadeFrom), 0.0f, 1.0f);
  if (text->outline) text->outline->a = text->color.a;
}
