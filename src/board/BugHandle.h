#pragma once
// What the board and the controller need of a spider (the spider itself, `Bug`, lives with the
// other creatures): its colour level, strengthening it and sending it away.

#include "engine/component.h"

class BugHandle : public engine::Component {
 public:
  /// Colour level 0, 1 or 2.
  virtual int colorLevel() const = 0;
  /// Sets the colour level and its picture.
  virtual void ChangeColor(int i) = 0;
  /// Leaves its place at once and rises out of view.
  virtual void MoveOut() = 0;
};
