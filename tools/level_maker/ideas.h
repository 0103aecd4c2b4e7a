#pragma once
// The ideas the tens of levels are about.

#include <algorithm>
#include <iterator>
#include <string>

namespace level_maker {

// What every ten of levels is about. The first ten teach the game; the next nine each bring one
// idea; from level 101 on every ten joins two or three of them in a new way.
enum Idea : unsigned {
  Spiders = 1 << 0,
  Lights = 1 << 1,
  Clouds = 1 << 2,
  Holes = 1 << 3,
  Stems = 1 << 4,
  LeftRight = 1 << 5,
  Lanes = 1 << 6,
  Rising = 1 << 7,
  Banks = 1 << 8,
};

inline unsigned ideasOfTen(int ten) {
  static const unsigned tens[] = {
      0,
      Spiders,
      Lights,
      Clouds,
      Holes,
      Stems,
      LeftRight,
      Lanes,
      Rising,
      Banks,
      Lights | Stems,
      Clouds | LeftRight,
      Holes | Lanes,
      Spiders | Rising,
      Lights | Banks,
      Clouds | Stems,
      Holes | LeftRight,
      Lights | Clouds,
      Holes | Banks,
      Spiders | Stems,
      Clouds | Lanes,
      Lights | Holes,
      Rising | LeftRight,
      Spiders | Banks,
      Lights | Lanes,
      Clouds | Rising,
      Holes | Stems,
      Lights | LeftRight,
      Clouds | Banks,
      Spiders | Lanes,
      Holes | Rising,
      Lights | Clouds | Holes,
      Stems | Lanes,
      Clouds | Holes | Spiders,
      Lights | Rising | Stems,
      Lights | Clouds | Holes | Spiders,
  };
  return tens[std::clamp(ten, 0, static_cast<int>(std::size(tens)) - 1)];
}

inline std::string ideaNames(unsigned ideas) {
  static const std::pair<unsigned, const char*> names[] = {
      {Spiders, "spiders"},    {Lights, "lights"},          {Clouds, "clouds"},
      {Holes, "black holes"},  {Stems, "stems and chains"}, {LeftRight, "left/right colours"},
      {Lanes, "narrow lanes"}, {Rising, "rising palette"},  {Banks, "bank shots"}};
  std::string out;
  for (auto [idea, name] : names)
    if (ideas & idea) out += (out.empty() ? "" : ", ") + std::string(name);
  return out.empty() ? "first shots" : out;
}

}  // namespace level_maker
