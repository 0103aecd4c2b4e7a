#pragma once
// A menu that a finished rewarded video acts on: the continue offer continues the level, a shop
// closes. The menus' AnimationManager is one; the adverts find it under the menu's object.

class RewardMenu {
 public:
  /// Moves a continue gives, for gems or for a video (the video's screen says so).
  static constexpr int kContinueMoves = 12;

  virtual void CloseMenu() = 0;
  virtual void GoOnFailed() = 0;

 protected:
  RewardMenu() = default;
  ~RewardMenu() = default;
};
