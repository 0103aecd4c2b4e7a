#pragma once
// Every advert the menus ask for goes through the platform's ad service; with none, nothing shows
// and the flow goes on.

#include <functional>
#include <string_view>

namespace ui {

/// False when nothing was shown.
bool showInterstitial();
bool rewardedVideoReady(std::string_view zone = "rewardedVideo");
/// `done(true)` once watched to the end. False, with `done` never called, when none is ready.
bool showRewardedVideo(std::string_view zone, std::function<void(bool watched)> done);

}  // namespace ui
