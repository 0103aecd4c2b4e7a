#pragma once
// Tweens move or scale an object to a target over a time, then call back.
// They hold a Ref, so a tween on a destroyed object just ends.

#include "engine/math.h"
#include "engine/ref.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

class GameObject;

enum class Ease { Linear, ExpoOut, QuadInOut };

float applyEase(Ease e, float t);

using TweenId = unsigned;

class Tweens {
 public:
  /// Moves the object's world position (or local, with local=true) to `target`.
  TweenId moveTo(GameObject& obj, Vec2 target, float seconds, Ease ease = Ease::Linear,
                 std::function<void()> done = {}, bool local = false);
  TweenId scaleTo(GameObject& obj, Vec2 target, float seconds, Ease ease = Ease::Linear,
                  std::function<void()> done = {});
  /// A tween of a plain value: `apply` receives the eased 0..1 progress.
  TweenId value(GameObject& owner, float seconds, Ease ease, std::function<void(float)> apply,
                std::function<void()> done = {});
  void cancel(TweenId id);
  /// Ends every tween of the object without calling back.
  void cancelAll(const GameObject& obj);
  bool isTweening(const GameObject& obj) const;
  void update(float dt);
  size_t count() const { return tweens_.size(); }

 private:
  enum class Kind { Move, MoveLocal, Scale, Value };
  struct Tween {
    TweenId id;
    Ref<GameObject> obj;
    Kind kind;
    Vec2 from, to;
    float duration, elapsed = 0;
    Ease ease;
    std::function<void(float)> apply;
    std::function<void()> done;
    bool started = false, dead = false;
  };
  TweenId add(Tween t);
  // Held by pointer: a callback may add tweens while the list is walked.
  std::vector<std::unique_ptr<Tween>> tweens_;
  TweenId next_ = 1;
};

}  // namespace engine
