#pragma once
// Gives the map's nodes and character their pointer reactions (hover, press, click), by a
// query of the point under the pointer against their colliders. A press that turns into a drag
// of the map is no click, and the interface above the map takes its own touches.

#include "engine/component.h"
#include "engine/math.h"
#include "engine/ref.h"

class MapLevel;
class CharacterClick;

class MapPointer final : public engine::Component {
 public:
  /// Share of the screen height the pointer may travel between press and release of a click.
  static constexpr float kClickSlop = 0.03f;

  void update() override;

 private:
  struct Target {
    engine::Ref<MapLevel> node;
    engine::Ref<CharacterClick> character;
    bool operator==(const Target& o) const { return node == o.node && character == o.character; }
    bool empty() const { return !node && !character; }
  };
  Target TargetAt(engine::Vec2 screen) const;
  void Hover(const Target& now);

  Target hovered_;
  Target pressed_;
  engine::Vec2 pressedAt_;
  engine::Vec2 lastPointer_{-1, -1};
  engine::Vec2 lastCamera_;
};
