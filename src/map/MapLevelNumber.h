#pragma once
// The number label of a map node, on the node's text child: it reads the number from the node's
// name ("Level12" shows 12) and turns white while the node's padlock shows.

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/render/text_renderer.h"

class MapLevelNumber final : public engine::Component {
 public:
  /// The number in a node name: every "Level" removed, the rest read as an integer (0 if none).
  static int NumberFromName(const std::string& name);

  void awake() override;
  void update() override;

 private:
  // The node's "Lock" child, looked up again only when the label's parent is another object
  // (360 nodes a frame on the map).
  engine::Ref<engine::GameObject> node_;
  engine::Ref<engine::GameObject> lock_;
  engine::Ref<engine::TextRenderer> text_;
};
