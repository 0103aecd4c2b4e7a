#pragma once
// The rating popup "RateUs": rate the game in the store, or look at another app, or close it.

#include "engine/component.h"

#include <string>

class RateUsOpen : public engine::Component {
 public:
  static inline RateUsOpen* instance = nullptr;
  /// The store's app-details prefix; the store id follows.
  std::string url;

  /// The game's own store page (its application id from the platform).
  void rateLink();
  /// Promoted app C's store page.
  void quarryLink();
  // Pages of three more apps that are not chosen yet: nothing to open.
  void Lumen_Link() {}
  void Corvo_Link() {}
  void ZinniaLink() {}

  void awake() override;
  void onDestroy() override {
    if (instance == this) instance = nullptr;
  }
};

class RateDialog : public engine::Component {
 public:
  /// Hides the popup (the cancel button).
  static void rateCancel(engine::GameObject* popup);
};

/// Builds the rating popup under `canvas` (hidden), named "RateUs".
engine::GameObject& buildRateUs(engine::Engine& e, engine::GameObject& canvas);
