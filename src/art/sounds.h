#pragma once

#include "engine/art/pcm.h"

#include <string>
#include <string_view>
#include <vector>

namespace art {

/// Entries of the sound holder's lists.
inline constexpr int kComboClipCount = 6;
inline constexpr int kSwishClipCount = 2;

/// The names of the sound holder's single clips, spelled as its fields: "click", "bug", "pops",
/// "hit", "spark", "black_hole", "winSound", "aplauds", "OutOfMoves", "gameOver",
/// "scoringStar", "alert", "coins", "GoodSound", "PerfectSound", "WonderfulSound", "power2",
/// "bugDissapier", "boiling", "kreakWheel", "scoring", "Boom", "power3".
std::vector<std::string> clipNames();

/// A clip by name: any of clipNames(), or "combo0" … "combo5", "swish0", "swish1". An unknown
/// name writes one log line and gives an empty clip. Every clip lies within -1..1.
engine::Pcm makeClip(std::string_view name);

/// Combo sound `index` (clamped to 0..5): a bright chime a step higher for each index.
engine::Pcm comboClip(int index);
/// The chime's main pitch for a combo index (clamped), rising with the index.
float comboPitchHz(int index);
/// Entry 0 is the opening whoosh (rising), entry 1 the closing one (falling); clamped.
engine::Pcm swishClip(int index);

}  // namespace art
