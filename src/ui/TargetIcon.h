#pragma once
// The picture of the level's goal: the stars of the top row (0), an animal to rescue (1) or the
// golden ball (2).

#include "engine/component.h"
#include "engine/render/sprite.h"

#include <vector>

class TargetIcon : public engine::Component {
 public:
  std::vector<engine::SpritePtr> targets;
  void onEnable() override { refresh(); }
  /// The level is read in the scene's first frame: the picture is set again then.
  void start() override { refresh(); }
  void refresh();
};
