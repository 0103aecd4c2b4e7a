#pragma once
// A score that pops out of the field, rises and fades ("Prefabs/PopupScore"). Scores that land
// close together within a moment are merged into one number, so a burst or a pot catching
// several balls shows one readable total instead of a pile of digits. The text is the
// TextRenderer of a child, so the object itself can be moved by the controller's tween.

#include "engine/component.h"
#include "engine/math.h"

class FloatingScore : public engine::Component {
 public:
  /// Scores born within this time and distance of a younger-than-that one join it.
  static constexpr float kMergeSeconds = 0.25f;
  static constexpr float kMergeDistance = 1.1f;
  /// Below this height a score comes from a pot: it is shown lower, on the pot's rim, clear of
  /// the launcher.
  static constexpr float kPotZoneY = -5.0f;
  static constexpr float kPotDrop = 0.55f;
  /// Scores stay inside the field's width.
  static constexpr float kFieldHalfWidth = 3.8f;

  int value() const { return value_; }
  /// Taken into another score (hidden, waiting for its end).
  bool merged() const { return merged_; }

  void start() override;
  void update() override;

 private:
  void add(int value, engine::Vec2 at);
  void show();
  /// Puts the number at the middle of the scores it holds, lowered onto a pot's rim, and
  /// inside the field so it is read whole.
  void place();

  int value_ = 0;
  float age_ = 0;
  float popAge_ = 0;
  engine::Vec2 birth_;
  /// Where the merged scores were born, summed: the number stands at their middle.
  engine::Vec2 birthSum_;
  int births_ = 1;
  bool merged_ = false;
  bool started_ = false;
};
