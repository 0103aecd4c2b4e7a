/*
 * Advances timed changes to objects. The starters build a Tween and pass it to add; update steps
 * each live one, writes the eased value to the object or to apply, erases the dead and then calls
 * back for those that finished. Cancelling only marks a tween dead, so count includes it until the
 * next update.
 */
#include "engine/tween.h"

#include "engine/game_object.h"

#include <algorithm>
#include <cmath>

namespace engine {

float applyEase(Ease e, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  switch (e) {
    case Ease::Linear:
      return t;
    case Ease::ExpoOut:
      // At t = 0.5 this gives 1 - 2^-5 = 0.96875. The end is a case of its own because the formula
      // only reaches 1 - 2^-10, about 0.999.
      return t >= 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
    case Ease::QuadInOut:
      // t = 0.25 gives 0.125 and t = 0.75 gives 1 - 0.25 / 2 = 0.875; the halves meet at 0.5.
      return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2;
  }
  return t;
}

TweenId Tweens::add(Tween t) {
  t.id = next_++;
  tweens_.push_back(std::make_unique<Tween>(std::move(t)));
  return tweens_.back()->id;
}

TweenId Tweens::moveTo(GameObject& obj, Vec2 target, float seconds, Ease ease, std::function<void()> done,
                       bool local) {
  return add(
      {0, &obj, local ? Kind::MoveLocal : Kind::Move, {}, target, seconds, 0, ease, {}, std::move(done)});
}

TweenId Tweens::scaleTo(GameObject& obj, Vec2 target, float seconds, Ease ease, std::function<void()> done) {
  return add({0, &obj, Kind::Scale, {}, target, seconds, 0, ease, {}, std::move(done)});
}

TweenId Tweens::value(GameObject& owner, float seconds, Ease ease, std::function<void(float)> apply,
                      std::function<void()> done) {
  return add({0, &owner, Kind::Value, {}, {}, seconds, 0, ease, std::move(apply), std::move(done)});
}

void Tweens::cancel(TweenId id) {
  for (auto& t : tweens_)
    if (t->id == id) t->dead = true;
}

void Tweens::cancelAll(const GameObject& obj) {
  for (auto& t : tweens_)
    if (t->obj.get() == &obj) t->dead = true;
}

bool Tweens::isTweening(const GameObject& obj) const {
  return std::any_of(tweens_.begin(), tweens_.end(),
                     [&](const auto& t) { return !t->dead && t->obj.get() == &obj; });
}

void Tweens::update(float dt) {
  std::vector<std::function<void()>> finished;
  // Fixed before the walk: a tween added by an apply callback lands past n and first runs in the
  // next update.
  size_t n = tweens_.size();
  for (size_t i = 0; i < n; ++i) {
    Tween& t = *tweens_[i];
    GameObject* obj = t.obj.get();
    if (t.dead) continue;
    if (!obj) {
      t.dead = true;
      continue;
    }
    Transform& tr = obj->transform();
    if (!t.started) {
      // The start value is read when the tween first runs, like a player sees it.
      t.started = true;
      t.from = t.kind == Kind::Move        ? tr.position()
               : t.kind == Kind::MoveLocal ? tr.localPosition()
                                           : tr.localScale();
    }
    t.elapsed += dt;
    // A duration of zero or less finishes on the first update; 0.5 s into a 2 s tween gives k =
    // 0.25.
    float k = t.duration <= 0 ? 1 : std::min(1.0f, t.elapsed / t.duration);
    float e = applyEase(t.ease, k);
    Vec2 v = lerp(t.from, t.to, e);
    switch (t.kind) {
      case Kind::Move:
        // The last step writes the target itself, so rounding in lerp leaves no offset.
        tr.setPosition(k >= 1 ? t.to : v);
        break;
      case Kind::MoveLocal:
        tr.setLocalPosition(k >= 1 ? t.to : v);
        break;
      case Kind::Scale:
        tr.setLocalScale(k >= 1 ? t.to : v);
        break;
      case Kind::Value:
        t.apply(k >= 1 ? 1.0f : e);
        break;
    }
    if (k >= 1) {
      t.dead = true;
      // Moved out because the tween is erased before the callbacks run.
      if (t.done) finished.push_back(std::move(t.done));
    }
  }
  std::erase_if(tweens_, [](const auto& t) { return t->dead; });
  // Callbacks run last: they may start new tweens on the same object.
  for (auto& f : finished) f();
}

}  // namespace engine
