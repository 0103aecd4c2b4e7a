#pragma once
// Panels and buttons that promote the publisher's other apps; their store ids are settings
// (LevelEditorBase).

#include "engine/component.h"
#include "engine/routine.h"

/// Reveals one of three promotion panels, drawn at random, two seconds after `StartCustomAds`.
class NewAdsCustom : public engine::Component {
 public:
  static inline NewAdsCustom* instance = nullptr;
  static constexpr double kRevealDelay = 2.0;
  engine::GameObject* panelQuarry = nullptr;
  engine::GameObject* panelTessel = nullptr;
  engine::GameObject* panelPebble = nullptr;

  void StartCustomAds();
  void awake() override { instance = this; }
  void start() override;
  void onDestroy() override {
    if (instance == this) instance = nullptr;
  }

 private:
  engine::Routine reveal(int number);
};

/// Always shows its one panel, from the frame after it starts.
class randomAds : public engine::Component {
 public:
  engine::GameObject* panelQuarry = nullptr;

  void quarryLink();
  // Three more apps whose pages are not chosen yet: nothing to open.
  void Lumen_Link() {}
  void Corvo_Link() {}
  void ZinniaLink() {}
  void start() override;

 private:
  engine::Routine reveal(int number);
};

/// A pair of buttons to two promoted apps, visible from the first frame.
class ButtonAds : public engine::Component {
 public:
  engine::GameObject* quarrybtn = nullptr;
  engine::GameObject* Tesselbtn = nullptr;

  void Quarry();
  void Tessel();
  void awake() override;
};

/// Kept for the menus that call it; hiding the promotion needs nothing any more.
class HideRandomAd : public engine::Component {
 public:
  static inline HideRandomAd* instance = nullptr;
  void Hide() {}
  void awake() override { instance = this; }
  void onDestroy() override {
    if (instance == this) instance = nullptr;
  }
};
