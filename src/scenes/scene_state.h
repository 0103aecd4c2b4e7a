#pragma once
// Class-wide values outlive the scene that set them. These put them back to their first values.

/// The values one play of the game scene uses: the score and its multiplier, the controller's
/// flags and colour list, the launcher's locks, the aim, the shot count, the counted centre balls,
/// the field's load error. Called first when the game scene is built, so a play never inherits
/// the last one's. The level model, the profile and the counters of the run are left alone.
void resetSceneState();

/// Everything class-wide, as when the program starts: the scene's values, the level model, the
/// profile's lives and gems, the level counter, the "next" tap and the fireworks count. For a new
/// run inside the same process (the tests' restarts).
void resetRunState();
