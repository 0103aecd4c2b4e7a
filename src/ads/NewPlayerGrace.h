#pragma once
// A new player's grace: the adverts and requests that would meet someone in their first minutes
// wait. Interstitials and rate-us wait until `graceLevelsWon` levels are won; the banner and the
// promotion card wait for the second start of the game (`graceFirstStart`). Both are settings of
// LevelEditorBase; without them there is no grace.

class NewPlayerGrace {
 public:
  /// Levels won so far: the levels whose stars are stored.
  static int levelsWon();
  /// Interstitials, and the rate-us popup, are held back.
  static bool holdsInterstitials();
  static bool holdsRateUs();
  /// The banner and the promotion card are held back (this run began on a fresh install).
  static bool holdsBannerAndPromotion();
};
