#pragma once
// The number label of a map node, on the node's text child: it reads the number from the node's
// name ("Level12" shows 12) and turns white while the node's padlock shows.

#include "engine/component.h"

class MapLevelNumber final : public engine::Component {
 public:
  /// The number in a node name: every "Level" removed, the rest read as an integer (0 if none).
  static int NumberFromName(const std::string& name);

  void awake() override;
  void update() override;
};
