#pragma once
// A score that pops out of the field, rises and fades ("Prefabs/PopupScore"). Scores that land
// close together within a moment are merged into one number, so a burst or a pot catching
// several balls shows one readable total instead of a pile of digits (a pot's total counts on
// while it is shown in full). The text is the
// TextRenderer of a child, so the object itself can be moved by the controller's tween.

#include "engine/component.h"
#include "engine/math.h"

class FloatingScore : public engine::Component {
 public:
  /// Scores born within this time and distance of a younger-than-that one join it.
  static constexpr float kMergeSeconds = 0.25f;
  static constexpr float kMergeDistance = 1.1f;
  /// A score fades out between these ages (seconds); it goes at 1.
  static constexpr float kFadeFrom = 0.55f, kFadeTo = 0.95f;
  /// A pot's total keeps counting the balls it catches for as long as it is shown in full.
  static constexpr float kPotMergeSeconds = kFadeFrom;
  /// A pot's score is shown lower, on the pot's rim, clear of the launcher.
  static constexpr float kPotDrop = 0.55f;
  /// and rises only this much, under the buttons beside the launcher.
  static constexpr float kPotRise = 0.15f;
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
  /// Finds the number's spot: the middle of the scores it holds, lowered onto a pot's rim, and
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
  /// Where the number stands before it rises (world).
  engine::Vec2 spot_;
  /// Born where a pot puts its points (wherever the pots stand).
  bool fromPot_ = false;
  bool started_ = false;
};
