#pragma once
// The praise banner that big bursts switch on: one of three pictures, chosen at random, with
// its own sound, shown for 2 s.

#include "engine/component.h"
#include "engine/render/sprite.h"
#include "engine/routine.h"

#include <string>
#include <vector>

class Perfect : public engine::Component {
 public:
  /// [0] good, [1] perfect, [2] wonderful.
  std::vector<engine::SpritePtr> images;
  /// The word on each picture ("Good!" …), written into a UIText child when there is one.
  std::vector<std::string> words;
  /// The picture shown by the last activation (-1 before the first).
  int shown = -1;

  void onEnable() override;
  engine::Routine PerfectAction();
};
