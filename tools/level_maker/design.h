#pragma once
// What one level looks like: its silhouette, how its colours fall into groups,
// and its special cells, all drawn from a few numbers and a seed.

#include "honeycomb.h"

#include <string>

namespace level_maker {

enum class Mode { Vertical = 0, Animals = 1, Rounded = 2 };

struct Design {
  Mode mode = Mode::Vertical;
  int colours = 4;
  int depth = 8;         ///< rows (Vertical, Animals) or the disc's radius (Rounded)
  int shape = 0;         ///< silhouette, by mode (shapeName)
  int pattern = 0;       ///< how colours group (patternName)
  double groupSize = 5;  ///< mean size of a same-coloured group in the blob patterns
  double noise = 0.05;   ///< share of balls given another colour
  int randomPairs = 1;   ///< pairs of random-colour balls (code 6)
  int gaps = 2;          ///< empty top cells (Vertical), each a target at once
  int animals = 2;       ///< Animals
  int lift = 0;          ///< rows the animals sit above the bottom of the field
  bool mirrored = true;  ///< the same about the middle; otherwise each side is drawn on its own
  int lights = 0;        ///< special balls placed on the field (L, C, H)
  int clouds = 0;
  int holes = 0;
  bool leftRight = false;  ///< the left side plays one set of colours, the right side another
  bool rising = false;     ///< few colours at the top (or the middle), more further down (out)
  int lanes = 0;           ///< narrow empty lanes cut up through the field
  uint64_t seed = 1;
};

const char* shapeName(Mode mode, int shape);
const char* patternName(int pattern);
int shapeCount(Mode mode);
inline constexpr int kPatternCount = 7;

/// The field of a design; every ball hangs from the top row (or the centre ball).
Field draw(const Design& design);

/// Share of the balls that hold up a stem: removing one drops three or more others.
double stemShare(const Field& field, bool rounded);

}  // namespace level_maker
