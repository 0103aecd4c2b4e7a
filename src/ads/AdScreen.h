#pragma once
// Draws what the desktop ad service has on screen (an interstitial with its countdown, a video with
// its progress bar, the banner strip) and hands the close and skip buttons back to it. Also
// advances the service once a frame. Lives on the "AdsEvents" object, above every scene.

#include "engine/component.h"
#include "engine/platform/ad_network.h"

namespace engine {
class UIText;
class UIElement;
}  // namespace engine

class AdScreen : public engine::Component {
 public:
  /// The banner strip's height over the bottom edge, in canvas units; a screen that shows the banner
  /// keeps its buttons above it.
  static constexpr float kBannerHeight = 64;
  engine::GameObject* interstitial = nullptr;
  engine::GameObject* video = nullptr;
  engine::GameObject* banner = nullptr;
  engine::GameObject* closeButton = nullptr;
  engine::GameObject* playOn = nullptr;
  engine::UIText* countdown = nullptr;
  engine::UIText* videoTitle = nullptr;
  engine::UIText* videoText = nullptr;
  engine::UIText* videoSeconds = nullptr;
  engine::UIElement* progressFill = nullptr;
  float progressWidth = 360;

  void update() override;

 private:
  void showVideoWords(const engine::AdShowing& s);
  // Only what changed is written, so a still advert (or none) changes nothing on screen.
  engine::AdShowing::What shown_ = engine::AdShowing::What::None;
  int shownSeconds_ = -1;
  float shownProgress_ = -1;
  bool shownClosable_ = false;
  bool shownBanner_ = false;
};

/// The persistent "AdsEvents" object (ad controller, zone videos and rules, the ad screen and the
/// "not watched to the end" popup), made once; later calls find it. Also reads LevelEditorBase and
/// plugs the ad rules into the game-state hook.
engine::GameObject& ensureAdsObject(engine::Engine& e);
