#pragma once
// Opens an advert or the rating popup as soon as it can be shown, so a person (or a screenshot)
// can look at it without playing to the place that asks for it.

#include "engine/component.h"

#include <string>

class AdPreview : public engine::Component {
 public:
  /// "interstitial", "video" or "rateus".
  std::string what;
  void update() override;
};

/// Adds the preview to the ads object of the current scene (made if missing).
void startAdPreview(engine::Engine& e, const std::string& what);
