#pragma once
// The map's home button.

#include "engine/component.h"

class homemap final : public engine::Component {
 public:
  /// Back to the start screen.
  void onhome();
};
