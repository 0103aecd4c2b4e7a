#pragma once
// The tutorial panel: a text and a picture for the levels that teach something.

#include "engine/component.h"
#include "engine/render/sprite.h"

#include <string>
#include <vector>

class Tutorial : public engine::Component {
 public:
  std::vector<std::string> labels;
  std::vector<engine::SpritePtr> pictures;

  /// Entry of `labels`/`pictures` for a level, or -1 when the level has no tutorial.
  static int entryForLevel(int level);

  void start() override;
};
