#pragma once
// The popups and most buttons of the menus. What a handler does depends on the name of the object
// the component sits on ("MenuPlay", "MenuPreGameOver", "PlayMain", ...): one class serves them all.

#include "ads/RewardMenu.h"
#include "ball/BoostType.h"
#include "ui/share_texts.h"

#include "engine/component.h"

#include <string>

namespace engine {
class GameObject;
}

class AnimationManager : public engine::Component, public RewardMenu {
 public:
  static inline AnimationManager* instance = nullptr;
  /// Set once "next" was pressed on a won level in this run.
  static inline bool isTap = false;
  /// Gems a continue costs (the moves it gives are RewardMenu::kContinueMoves).
  static constexpr int kContinuePrice = 12;

  /// Buttons and panels that are no popup pass false: no opening sound or grow.
  explicit AnimationManager(bool playOnEnable = true) : PlayOnEnable(playOnEnable) {}

  /// Plays the opening sound (and the grow) when the popup is shown.
  bool PlayOnEnable = true;
  /// The store's page of this app, up to the value of its `id` query key.
  std::string url = "https://play.google.com/store/apps/details?id=";
  /// The store's page listing the maker's apps.
  std::string moreAppsUrl = "https://play.google.com/store/apps/developer?id=hexpop";
  /// Sent with the screenshot, followed by the store link.
  std::string ShareMessage{share::kLine};
  std::string subject{share::kSubject};
  std::string ScreenshotName = "screenshot.png";
  bool isProcessing = false;
  int counterOne = 0;
  int counterTwo = 0;
  int Value_For_One = 0;
  int Value_For_Two = 0;
  int totallevel = 0;

  // --- Button handlers --------------------------------------------------------
  void Play();
  void Next();
  void CloseMenu() override;
  void GoOnFailed() override;
  void BuyGems();
  void BuyLifeShop();
  /// `button` carries a child "Price" whose label holds the price in gems.
  void BuyLife(engine::GameObject& button);
  void BuyGemsAddFree10Coin();
  void ShowSettings(engine::GameObject& menuSettings);
  void HideSetting(engine::GameObject& menuSettings);
  void ExitClose(engine::GameObject& go);
  void Info();
  void PlayTutorial();
  void Quit();
  void GoHome();
  void RateClick();
  void More_us();
  void PlaySoundButton();
  void OnFinished();
  void ShowGameOver();
  // Sound, music and sharing.
  void SoundOff(engine::GameObject& Off);
  void MusicOff(engine::GameObject& Off);
  void ShareClick();
  // Boosts.
  void FiveBallsBoost();
  void ColorBallBoost();
  void FireBallBoost();
  void OpenBoostShop(BoostType boosType);
  void BuyBoost(BoostType boostType, int price);

  void awake() override;
  void onEnable() override;
  void start() override;
  void update() override;
  void onDestroy() override;

 private:
  void boostButton(BoostType type);
  void showMenuPlayStars();
  void levelGift(int level, const char* key, int& counter);
  engine::Routine StarReveal();
  engine::Routine ScoreCountUp();
  engine::Routine ShareScreenshot();
  bool finishedThisShowing_ = false;
  bool bringToFront_ = false;
};
