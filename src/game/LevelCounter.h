#pragma once
// Counts the levels started since launch (the advert rules read it); its object survives scene loads.

#include "engine/component.h"

class LevelCounter : public engine::Component {
 public:
  static inline LevelCounter* THIS = nullptr;
  /// Levels started since the game was launched, retries included.
  static inline int levelsCounted = 0;

  void awake() override;
  void onDestroy() override;
};
