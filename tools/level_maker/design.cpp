#include "design.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <set>

namespace level_maker {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kMiddle = 5.0;

using Mask = std::function<bool(Cell)>;

struct Shape {
  const char* name;
  /// The silhouette; `anchor` is the centre cell of a Rounded field.
  std::function<bool(Cell, const Design&, Cell anchor)> inside;
};

double dxOf(Cell c) {
  return position(c).first - kMiddle;
}
double yOf(Cell c) {
  return position(c).second;
}

// Polar position around the anchor: distance in cell widths and angle.
std::pair<double, double> polar(Cell c, Cell anchor) {
  auto [x, y] = position(c);
  auto [ax, ay] = position(anchor);
  return {std::hypot(x - ax, y - ay), std::atan2(y - ay, x - ax)};
}

// Columns of the hanging chains of a design: three to five, the same each side when mirrored.
std::vector<int> chainColumns(const Design& d) {
  Dice dice(d.seed ^ 0xC4A1Bull);
  std::vector<int> out;
  if (d.mirrored) {
    const int pairs = dice.range(1, 2);
    std::vector<int> left{0, 1, 2, 3};
    for (int i = 0; i < pairs; ++i) {
      const int at = dice.range(0, static_cast<int>(left.size()) - 1);
      out.push_back(left[at]);
      out.push_back(10 - left[at]);
      left.erase(left.begin() + at);
    }
    out.push_back(5);
    return out;
  }
  for (int c = dice.range(0, 1); c <= 10; c += dice.range(2, 3)) out.push_back(c);
  return out;
}

// A chain hangs from row 2 to its own length, ending in a clump: lengths differ chain to chain.
bool onChain(Cell c, const Design& d) {
  if (c.row < 2) return true;
  const std::vector<int> columns = chainColumns(d);
  Dice dice(d.seed ^ 0x57E3ull);
  for (int column : columns) {
    const int end = std::max(4, d.depth - dice.range(0, 3));
    const double x = column + 0.25;
    auto [cx, cy] = position(c);
    if (c.row <= end && std::abs(cx - x) < 0.3) return true;
    // The clump at the end: a small disc.
    if (std::hypot(cx - x, cy - end * 0.866) < 1.25) return true;
  }
  return false;
}

// Rows 0-1 full, a stem down the middle and a wide cap below it: the top is reached off the walls.
bool onUmbrella(Cell c, const Design& d) {
  if (c.row < 2) return true;
  const double dx = dxOf(c);
  const int capTop = std::max(4, d.depth - 3);
  if (c.row < capTop) return std::abs(dx) < 1.3;
  return c.row < d.depth && std::abs(dx) < 4.3;
}

const std::vector<Shape>& verticalShapes() {
  static const std::vector<Shape> shapes{
      {"wall", [](Cell c, const Design& d, Cell) { return c.row < d.depth; }},
      {"v", [](Cell c, const Design& d,
               Cell) { return c.row < d.depth - std::lround((d.depth - 5) * std::abs(dxOf(c)) / 5.5); }},
      {"valley", [](Cell c, const Design& d,
                    Cell) { return c.row < 5 + std::lround((d.depth - 5) * std::abs(dxOf(c)) / 5.5); }},
      {"waves", [](Cell c, const Design& d,
                   Cell) { return c.row < d.depth - 1.5 + 1.5 * std::cos(dxOf(c) * 2 * kPi / 5.0); }},
      {"arch",
       [](Cell c, const Design& d, Cell) {
         const double a = 3.2, b = 0.55 * d.depth;
         const double dy = (yOf(c) - (d.depth - 1) * 0.866) / b;
         return c.row < d.depth && (dxOf(c) * dxOf(c)) / (a * a) + dy * dy > 1.0;
       }},
      {"curtain",
       [](Cell c, const Design& d, Cell) {
         if (c.row < 3) return true;
         const double ax = std::abs(dxOf(c));
         const bool stem = std::abs(ax - 4.0) < 0.8 || ax < 0.8 || std::abs(ax - 2.0) < 0.3;
         return c.row < d.depth && stem;
       }},
      {"lattice",
       [](Cell c, const Design& d, Cell) {
         if (c.row >= d.depth) return false;
         if (c.row < 2) return true;
         return !(c.row % 3 == 2 && (c.column + c.row / 3) % 3 == 1);
       }},
      {"slope", [](Cell c, const Design& d,
                   Cell) { return c.row < 4 + std::lround((d.depth - 4) * position(c).first / 10.0); }},
      {"steps",
       [](Cell c, const Design& d, Cell) {
         const int step = std::clamp(static_cast<int>(position(c).first / 3.7), 0, 2);
         return c.row < d.depth - 2 * (2 - step);
       }},
      {"chains", [](Cell c, const Design& d, Cell) { return onChain(c, d); }},
      {"umbrella", [](Cell c, const Design& d, Cell) { return onUmbrella(c, d); }},
  };
  return shapes;
}

const std::vector<Shape>& animalShapes() {
  static const std::vector<Shape> shapes{
      {"tassels",
       [](Cell c, const Design& d, Cell) {
         if (c.row < 3) return true;
         const double ax = std::abs(dxOf(c));
         return c.row < d.depth && (std::abs(ax - 3.5) < 1.1 || (ax < 0.8 && c.row < d.depth - 2));
       }},
      {"block", [](Cell c, const Design& d, Cell) { return c.row < d.depth; }},
      {"net",
       [](Cell c, const Design& d, Cell) {
         if (c.row >= d.depth) return false;
         if (c.row < 2 || c.row >= d.depth - 2) return true;
         return !(c.row % 2 == 0 && c.column % 3 == 1);
       }},
      {"bowl", [](Cell c, const Design& d,
                  Cell) { return c.row < 4 + std::lround((d.depth - 4) * (1.0 - std::abs(dxOf(c)) / 7.0)); }},
      {"chains", [](Cell c, const Design& d, Cell) { return onChain(c, d); }},
      {"drift", [](Cell c, const Design& d,
                   Cell) { return c.row < d.depth - std::lround(3 * position(c).first / 10.0); }},
  };
  return shapes;
}

const std::vector<Shape>& roundedShapes() {
  static const std::vector<Shape> shapes{
      {"hexagon", [](Cell c, const Design& d, Cell a) { return hexDistance(c, a) <= d.depth; }},
      {"disc", [](Cell c, const Design& d, Cell a) { return polar(c, a).first <= d.depth + 0.4; }},
      {"flower",
       [](Cell c, const Design& d, Cell a) {
         auto [r, t] = polar(c, a);
         return r <= d.depth * (0.72 + 0.28 * std::cos(6 * t)) + 0.5;
       }},
      {"star",
       [](Cell c, const Design& d, Cell a) {
         auto [r, t] = polar(c, a);
         return r <= d.depth * (0.5 + 0.5 * std::pow(std::abs(std::cos(3 * t)), 2)) + 0.6;
       }},
      {"wheel",
       [](Cell c, const Design& d, Cell a) {
         auto [r, t] = polar(c, a);
         const double spoke = std::abs(std::sin(3 * t)) * r;
         return r <= 1.5 || (r <= d.depth + 0.4 && r >= d.depth - 1.2) || (r <= d.depth && spoke < 0.6);
       }},
      {"diamond",
       [](Cell c, const Design& d, Cell a) {
         auto [x, y] = position(c);
         auto [ax, ay] = position(a);
         return std::abs(x - ax) / 1.15 + std::abs(y - ay) <= d.depth + 0.3;
       }},
      {"comet",
       [](Cell c, const Design& d, Cell a) {
         auto [x, y] = position(c);
         auto [ax, ay] = position(a);
         const double r = std::hypot(x - ax, y - ay);
         // A head round the centre and a tail thinning out to the upper right.
         const double along = ((x - ax) * 0.8 - (y - ay) * 0.6);
         const double across = std::abs((x - ax) * 0.6 + (y - ay) * 0.8);
         return r <= d.depth - 0.6 || (along > 0 && along < d.depth + 2.5 && across < 1.8 - along * 0.2);
       }},
      {"crescent",
       [](Cell c, const Design& d, Cell a) {
         auto [x, y] = position(c);
         auto [ax, ay] = position(a);
         const double r = std::hypot(x - ax, y - ay);
         const double bite = std::hypot(x - ax + d.depth * 0.75, y - ay + d.depth * 0.35);
         return r <= 1.2 || (r <= d.depth + 0.4 && bite > d.depth * 0.7);
       }},
      {"chains",
       [](Cell c, const Design& d, Cell a) {
         auto [r, t] = polar(c, a);
         // Three to six arms, straight or bent into a swirl.
         const int arms = d.mirrored ? 6 : 3 + static_cast<int>((d.seed >> 5) % 4);
         const double twist = d.mirrored ? 0.0 : (static_cast<double>((d.seed >> 9) % 5) - 2.0) * 0.12;
         const double arm =
             std::abs(std::remainder((t + twist * r) * arms / (2 * kPi) + (d.seed % 7) * 0.1, 1.0));
         const bool clump = r > d.depth - 1.6 && r <= d.depth + 0.5 && arm < 0.17;
         return r <= 1.5 || (r <= d.depth && arm * r * 2 * kPi / arms < 0.45) || clump;
       }},
  };
  return shapes;
}

const std::vector<Shape>& shapesOf(Mode m) {
  return m == Mode::Vertical ? verticalShapes() : m == Mode::Animals ? animalShapes() : roundedShapes();
}

// Where the colour patterns are centred: the centre ball, or the bottom middle of a hanging field.
std::pair<double, double> patternCentre(const Design& d, Cell anchor) {
  if (d.mode == Mode::Rounded) return position(anchor);
  return {kMiddle, d.depth * 0.866};
}

// Ordered patterns: a group number per cell, neighbouring groups numbered apart.
int orderedGroup(Cell c, const Design& d, Cell anchor) {
  auto [x, y] = position(c);
  auto [cx, cy] = patternCentre(d, anchor);
  const double ax = std::abs(x - kMiddle);
  const double r = std::hypot(x - cx, y - cy);
  double t = std::atan2(y - cy, std::abs(x - cx));  // mirrored: the left half repeats the right
  switch (d.pattern) {
    case 1: {  // bands, split into bricks
      const int band = c.row / 2;
      const double shift = band % 2 == 1 ? 1.6 : 0.0;
      // Bricks are 3.2 wide, and odd bands shift by half a brick. The floor gives 0 to 2, so three
      // numbers per band never overlap the next: row 2, column 9 is band 1 with ax 4, giving 3 +
      // floor(5.6 / 3.2) = 4.
      return band * 3 + static_cast<int>(std::floor((ax + shift) / 3.2));
    }
    case 2:  // chevrons
      return static_cast<int>(std::floor((ax * 0.8 + y) / 1.6));
    case 3:  // rings
      return static_cast<int>(std::floor(r / 1.5));
    case 4:  // sectors, each split in two along its length
      // The folded x keeps t within a quarter turn either way. Doubling the sector number leaves
      // room for the near or far half: t 0.5 at r 3 gives 3 * 2 + 1 = 7.
      return static_cast<int>(std::floor((t + kPi) / (kPi / 3))) * 2 + (r > 2.6 ? 1 : 0);
    case 5:  // spiral arms
      // Adding r / 2 turns the sector borders by one sector for every two cells outward.
      return static_cast<int>(std::floor((t + kPi) / (kPi / 3) + r / 2.0));
    default:
      return 0;
  }
}

// Blob patterns: mirrored seed points (random, or a regular lattice), each cell joins the nearest.
std::vector<std::pair<double, double>> blobSeeds(const Design& d, const std::vector<Cell>& cells,
                                                 Dice& dice) {
  std::vector<std::pair<double, double>> seeds;
  if (d.pattern == 6) {
    // A group size of 5 gives tiles 3.45 cells apart, in rows 2.76 apart with every other row
    // shifted by half a tile. This branch takes nothing from the dice.
    const double step = 1.2 + 0.45 * d.groupSize;
    for (double y = 0.4; y < kMaxRows; y += step * 0.8)
      for (double x = kMiddle - 6 * step; x < 11; x += step)
        seeds.push_back({x + (static_cast<int>(y / (step * 0.8)) % 2 == 1 ? step / 2 : 0), y});
    return seeds;
  }
  // Counts pairs of seeds: 80 cells at group size 5 make 8 pairs, 16 seeds. `cells` must not be
  // empty, or the range below would divide by zero.
  const int count = std::max(2, static_cast<int>(std::lround(cells.size() / d.groupSize / 2)));
  for (int i = 0; i < count; ++i) {
    Cell c = cells[dice.range(0, static_cast<int>(cells.size()) - 1)];
    auto p = position(c);
    // A seed and its mirror image sit side by side in the list; draw() relies on this when it
    // halves the index to get the group.
    seeds.push_back(p);
    seeds.push_back({2 * kMiddle - p.first, p.second});
  }
  return seeds;
}

// Row by row, the order Field::cells() uses as well.
struct CellLess {
  bool operator()(Cell a, Cell b) const { return a.row != b.row ? a.row < b.row : a.column < b.column; }
};

// Gives every group a colour, different from the groups it touches where the palette allows.
std::map<Cell, int, CellLess> colourGroups(const std::vector<Cell>& cells,
                                           const std::map<Cell, int, CellLess>& group,
                                           const std::vector<int>& palette, bool ordered, Dice& dice) {
  std::map<Cell, int, CellLess> colour;
  const int k = static_cast<int>(palette.size());
  if (ordered) {
    // The double remainder keeps the index in range for negative group numbers too: -1 with four
    // colours gives 3.
    for (Cell c : cells) colour[c] = palette[((group.at(c) % k) + k) % k];
    return colour;
  }
  std::map<int, std::set<int>> touching;
  std::set<int> groups;
  for (Cell c : cells) {
    groups.insert(group.at(c));
    for (Cell n : neighbours(c))
      if (group.count(n) && group.at(n) != group.at(c)) touching[group.at(c)].insert(group.at(n));
  }
  std::map<int, int> chosen;
  std::vector<int> uses(k, 0);
  // Groups are coloured in rising number, so a group can clash only with touching groups of lower
  // number.
  for (int g : groups) {
    std::vector<int> allowed;
    for (int i = 0; i < k; ++i) {
      bool clash = false;
      for (int other : touching[g])
        if (chosen.count(other) && chosen[other] == i) clash = true;
      if (!clash) allowed.push_back(i);
    }
    // With every colour taken by a neighbour, all are allowed again, and two touching groups may
    // then match.
    if (allowed.empty())
      for (int i = 0; i < k; ++i) allowed.push_back(i);
    // The least used of the allowed colours, ties broken by the dice.
    std::sort(allowed.begin(), allowed.end(), [&](int a, int b) { return uses[a] < uses[b]; });
    // Ends on the last entry tied for the fewest uses: counts of 1, 1 and 2 leave it at 1, so the
    // dice choose between the first two.
    int best = 0;
    while (best + 1 < static_cast<int>(allowed.size()) && uses[allowed[best + 1]] == uses[allowed[0]]) ++best;
    const int pick = allowed[dice.range(0, best)];
    chosen[g] = pick;
    ++uses[pick];
  }
  for (Cell c : cells) colour[c] = palette[chosen[group.at(c)]];
  return colour;
}

// Keeps only what hangs from the anchors.
void dropLoose(Field& f, const std::vector<Cell>& anchors) {
  // Flood fill from the anchors. They count as held without a check, so callers must pass filled
  // cells only. A cell enters `open` only when first added to `held`, which ends the walk.
  std::set<Cell, CellLess> held(anchors.begin(), anchors.end());
  std::vector<Cell> open(anchors.begin(), anchors.end());
  while (!open.empty()) {
    Cell c = open.back();
    open.pop_back();
    for (Cell n : neighbours(c))
      if (f.filled(n) && held.insert(n).second) open.push_back(n);
  }
  for (Cell c : f.cells())
    if (!held.count(c)) f.at(c) = 0;
}

// The row must be even: there column 5 lies exactly on the middle line and is its own mirror
// image. Depth 5 gives row 6.
Cell roundedCentre(const Design& d) {
  return {d.depth % 2 == 0 ? d.depth : d.depth + 1, 5};
}

std::vector<int> pickPalette(int colours, Dice& dice) {
  std::vector<int> all{1, 2, 3, 4, 5};
  // Shuffles all five colours before cutting the list, so the number of draws does not depend on
  // `colours`.
  for (int i = 4; i > 0; --i) std::swap(all[i], all[dice.range(0, i)]);
  all.resize(std::clamp(colours, 2, 5));
  return all;
}

// Symmetric pairs of cells from `pool`, `pairs` of them, none chosen twice.
std::vector<Cell> pickPairs(std::vector<Cell> pool, int pairs, Dice& dice) {
  std::vector<Cell> out;
  for (int i = 0; i < pairs && !pool.empty(); ++i) {
    const int at = dice.range(0, static_cast<int>(pool.size()) - 1);
    const Cell c = pool[at];
    out.push_back(c);
    if (!(mirror(c) == c)) out.push_back(mirror(c));
    // Removes both cells of the pair, so neither comes up again. A small pool may run out before
    // `pairs` is reached.
    std::erase_if(pool, [&](Cell x) { return x == c || x == mirror(c); });
  }
  return out;
}

void placeAnimals(Field& f, const Design& d, Dice& dice) {
  // The lowest balls of the field, away from the top row, hold the animals.
  std::vector<Cell> low;
  for (Cell c : f.cells()) {
    if (c.row < 2 || (d.mirrored && c.column > 5) || f.at(c) > 5) continue;
    bool bottom = true;
    for (Cell n : neighbours(c))
      if (n.row > c.row && f.filled(n)) bottom = false;
    if (bottom) low.push_back(c);
  }
  std::sort(low.begin(), low.end(), [](Cell a, Cell b) { return a.row > b.row; });
  const int pairs = d.mirrored ? (d.animals + 1) / 2 : d.animals;
  std::vector<Cell> chosen;
  for (Cell c : low) {
    if (static_cast<int>(chosen.size()) >= pairs) break;
    bool near = false;
    for (Cell o : chosen) near = near || hexDistance(o, c) < 3;
    if (!near) chosen.push_back(c);
  }
  // Harder levels hold their animals higher up, inside the field.
  for (Cell& c : chosen)
    for (int lift = 0; lift < d.lift; ++lift) {
      const Cell up = c.row % 2 == 1 ? Cell{c.row - 1, c.column + dice.range(0, 1)}
                                     : Cell{c.row - 1, c.column - dice.range(0, 1)};
      if (up.row < 2 || !f.filled(up) || (d.mirrored && up.column > 5) || f.at(up) > 5) break;
      c = up;
    }
  int placed = 0;
  for (Cell c : chosen) {
    const bool middle = mirror(c) == c;
    if (placed < d.animals) f.at(c) = 7, ++placed;
    if (d.mirrored && !middle && placed < d.animals && f.filled(mirror(c))) f.at(mirror(c)) = 7, ++placed;
  }
}

}  // namespace

int shapeCount(Mode mode) {
  return static_cast<int>(shapesOf(mode).size());
}

const char* shapeName(Mode mode, int shape) {
  const auto& shapes = shapesOf(mode);
  return shapes[shape % shapes.size()].name;
}

// The order must follow the pattern numbers used by orderedGroup() and draw(), where 0 is blobs
// and 6 is tiles.
const char* patternName(int pattern) {
  static const char* names[kPatternCount] = {"blobs",   "bricks", "chevrons", "rings",
                                             "sectors", "spiral", "tiles"};
  return names[pattern % kPatternCount];
}

namespace {

// Cuts `count` narrow lanes up through a hanging field (from its bottom to row 2), or in from
// the rim of a round one, so that some balls are reached only along them.
void cutLanes(Field& f, const Design& d, Cell anchor, Dice& dice) {
  if (d.lanes <= 0) return;
  if (d.mode == Mode::Rounded) {
    const double start = dice.unit() * 2 * kPi;
    for (int i = 0; i < d.lanes; ++i) {
      const double t = start + i * 2 * kPi / d.lanes;
      for (Cell c : f.cells()) {
        auto [r, a] = polar(c, anchor);
        if (r >= 2.2 && std::abs(std::remainder(a - t, 2 * kPi)) * r < 0.42) f.at(c) = 0;
      }
    }
    return;
  }
  std::vector<int> columns;
  if (d.mirrored) {
    const int c = dice.range(1, 3);
    columns = {c, 10 - c};
    if (d.lanes > 2) columns.push_back(5);
  } else {
    for (int i = 0; i < d.lanes; ++i)
      columns.push_back(std::clamp(1 + i * 8 / std::max(1, d.lanes - 1) + dice.range(-1, 1), 0, 9));
  }
  for (int column : columns)
    for (Cell c : f.cells())
      if (c.row >= 2 && std::abs(position(c).first - (column + 0.25)) < 0.3) f.at(c) = 0;
}

// Which of the palette's colours a cell may have: the left and right sides share only the middle
// colour; a rising palette gives the top rows (the middle of a round field) fewer colours.
int remapColour(int index, Cell c, const Design& d, Cell anchor, int k) {
  if (d.leftRight && k >= 4) {
    const int side = k == 5 ? 3 : 2;  // colours each side plays
    const bool left = position(c).first < kMiddle;
    const int first = left ? 0 : k - side;
    return first + index % side;
  }
  if (d.rising) {
    double depth = d.mode == Mode::Rounded ? polar(c, anchor).first / std::max(1, d.depth)
                                           : c.row / static_cast<double>(std::max(1, d.depth));
    const int allowed = std::clamp(2 + static_cast<int>(std::floor(depth * (k - 1))), 2, k);
    return index % allowed;
  }
  return index;
}

bool specialAllowed(Cell c, const Field& f, const Design& d, Cell anchor, int code) {
  const int v = f.at(c);
  if (v < 1 || v > 5) return false;
  if (d.mode != Mode::Rounded) return c.row >= 2;
  const int away = hexDistance(c, anchor);
  // A light's row must not hold the centre ball; a black hole must not touch it.
  if (code == 'L' && std::abs(c.row - anchor.row) < 2) return false;
  return away >= 2;
}

void placeSpecials(Field& f, const Design& d, Cell anchor, Dice& dice) {
  const std::pair<int, int> wanted[] = {{'L', d.lights}, {'C', d.clouds}, {'H', d.holes}};
  for (auto [letter, count] : wanted) {
    for (int placed = 0, tries = 0; placed < count && tries < 200; ++tries) {
      std::vector<Cell> pool;
      for (Cell c : f.cells())
        if (specialAllowed(c, f, d, anchor, letter) && (!d.mirrored || position(c).first <= kMiddle + 1e-9))
          pool.push_back(c);
      if (pool.empty()) break;
      const Cell c = pool[dice.range(0, static_cast<int>(pool.size()) - 1)];
      f.at(c) = letter;
      ++placed;
      if (d.mirrored && !(mirror(c) == c) && f.filled(mirror(c)) && placed < count) {
        f.at(mirror(c)) = letter;
        ++placed;
      }
    }
  }
}

}  // namespace

Field draw(const Design& d) {
  Dice dice(d.seed);
  const Shape& shape = shapesOf(d.mode)[d.shape % shapesOf(d.mode).size()];
  const Cell anchor = d.mode == Mode::Rounded ? roundedCentre(d) : Cell{0, 5};
  Field f;
  for (int r = 0; r < kMaxRows; ++r)
    for (int c = 0; c < kColumns; ++c)
      if (usable({r, c}) && shape.inside({r, c}, d, anchor)) f.at({r, c}) = 1;
  cutLanes(f, d, anchor, dice);
  std::vector<Cell> anchors;
  auto topAnchors = [&] {
    anchors.clear();
    if (d.mode == Mode::Rounded) {
      anchors.push_back(anchor);
      return;
    }
    for (int c = 0; c < kColumns; ++c)
      if (f.filled({0, c})) anchors.push_back({0, c});
  };
  if (d.mode == Mode::Rounded) f.at(anchor) = 1;
  topAnchors();
  dropLoose(f, anchors);

  const std::vector<Cell> cells = f.cells();
  const std::vector<int> palette = pickPalette(d.colours, dice);
  const int k = static_cast<int>(palette.size());
  const bool ordered = d.pattern >= 1 && d.pattern <= 5;
  std::map<Cell, int, CellLess> group;
  if (ordered) {
    for (Cell c : cells) group[c] = orderedGroup(c, d, anchor);
  } else {
    Design seedsOf = d;
    auto seeds = blobSeeds(seedsOf, cells, dice);
    if (!d.mirrored && d.pattern != 6) {
      // Each seed on its own: drop the mirrored twins and draw new points instead.
      for (size_t i = 1; i < seeds.size(); i += 2) {
        Cell c = cells[dice.range(0, static_cast<int>(cells.size()) - 1)];
        seeds[i] = position(c);
      }
    }
    for (Cell c : cells) {
      auto p = position(c);
      int best = 0;
      double bestD = 1e9;
      for (int i = 0; i < static_cast<int>(seeds.size()); ++i) {
        // Mirrored seeds share a group, so mirrored blobs share a colour.
        const double dd = std::hypot(p.first - seeds[i].first, p.second - seeds[i].second);
        if (dd < bestD - 1e-9) bestD = dd, best = d.pattern == 6 || !d.mirrored ? i : i / 2;
      }
      group[c] = best;
    }
    if (d.pattern == 6 && d.mirrored) {
      // Lattice tiles mirror by position: a tile and its mirror image share a group number.
      for (Cell c : cells)
        if (position(c).first > kMiddle + 1e-9 && group.count(mirror(c))) group[c] = group[mirror(c)];
    }
  }
  // Colour by palette index first, so the left/right and rising rules can narrow it per cell.
  std::vector<int> indices(k);
  for (int i = 0; i < k; ++i) indices[i] = i;
  auto colour = colourGroups(cells, group, indices, ordered, dice);
  for (Cell c : cells) f.at(c) = palette[remapColour(colour[c], c, d, anchor, k)];

  // A little noise: balls (mirrored pairs in a mirrored design) take another colour.
  std::vector<Cell> half;
  for (Cell c : cells)
    if (!d.mirrored || position(c).first <= kMiddle + 1e-9) half.push_back(c);
  const int noisy = static_cast<int>(std::lround(d.noise * half.size()));
  if (d.mirrored) {
    for (Cell c : pickPairs(half, noisy, dice)) {
      const int pick = palette[remapColour(dice.range(0, k - 1), c, d, anchor, k)];
      f.at(c) = pick;
      f.at(mirror(c)) = pick;
    }
    // Keep mirrored colours equal after the noise (pickPairs gives both cells of a pair in turn).
    for (Cell c : cells)
      if (position(c).first > kMiddle + 1e-9 && f.filled(mirror(c)) && !d.leftRight)
        f.at(c) = f.at(mirror(c));
  } else {
    for (int i = 0; i < noisy; ++i) {
      const Cell c = half[dice.range(0, static_cast<int>(half.size()) - 1)];
      f.at(c) = palette[remapColour(dice.range(0, k - 1), c, d, anchor, k)];
    }
  }

  std::vector<Cell> plain;
  for (Cell c : cells)
    if (c.row > 0 && (!d.mirrored || position(c).first <= kMiddle + 1e-9) && !(c == anchor))
      plain.push_back(c);
  if (d.mirrored) {
    for (Cell c : pickPairs(plain, d.randomPairs, dice)) f.at(c) = 6;
  } else {
    for (int i = 0; i < d.randomPairs * 2 && !plain.empty(); ++i)
      f.at(plain[dice.range(0, static_cast<int>(plain.size()) - 1)]) = 6;
  }

  if (d.mode == Mode::Vertical) {
    // The top row's balls are the targets: in runs of three or more one shot would take them all.
    for (int c = 2; c < kColumns; ++c) {
      const int a = f.at({0, c - 2}), b = f.at({0, c - 1}), v = f.at({0, c});
      if (v < 1 || v > 5 || v != a || v != b) continue;
      const int other = palette[(std::find(palette.begin(), palette.end(), v) - palette.begin() + 1) % k];
      f.at({0, c}) = other;
    }
  }
  if (d.mode == Mode::Vertical && d.gaps > 0) {
    std::vector<Cell> top;
    for (int c = 0; c < kColumns; ++c)
      if (f.filled({0, c})) top.push_back({0, c});
    for (int i = 0; i < d.gaps && !top.empty(); ++i) {
      const int at = dice.range(0, static_cast<int>(top.size()) - 1);
      f.at(top[at]) = 0;
      top.erase(top.begin() + at);
    }
    topAnchors();
    dropLoose(f, anchors);
  }
  placeSpecials(f, d, anchor, dice);
  if (d.mode == Mode::Animals) placeAnimals(f, d, dice);
  // Every colour of the palette on the field: a rising or split palette may leave one out.
  size_t taken = 0;  // deep cells already given a missing colour
  for (int wanted : palette) {
    std::vector<Cell> deep;
    for (Cell c : f.cells())
      if (f.at(c) >= 1 && f.at(c) <= 5 && !(c == anchor) && (d.mode == Mode::Rounded || c.row > 0))
        deep.push_back(c);
    const bool present = std::any_of(deep.begin(), deep.end(), [&](Cell c) { return f.at(c) == wanted; });
    if (present || deep.empty()) continue;
    std::sort(deep.begin(), deep.end(), [&](Cell a, Cell b) {
      return d.mode == Mode::Rounded ? hexDistance(a, anchor) > hexDistance(b, anchor) : a.row > b.row;
    });
    for (size_t i = taken; i < std::min(taken + 3, deep.size()); ++i) f.at(deep[i]) = wanted;
    taken += 3;
  }
  if (d.mode == Mode::Rounded) f.at(anchor) = 7;
  // A mirrored colour may have landed on a cell its own side left empty: drop what hangs from nothing.
  topAnchors();
  dropLoose(f, anchors);
  return f;
}

double stemShare(const Field& field, bool rounded) {
  const std::vector<Cell> cells = field.cells();
  if (cells.empty()) return 0;
  auto held = [&](const Field& f) {
    std::vector<Cell> anchors;
    for (Cell c : f.cells())
      if (rounded ? f.at(c) == 7 : c.row == 0) anchors.push_back(c);
    std::set<Cell, CellLess> seen(anchors.begin(), anchors.end());
    std::vector<Cell> open(anchors.begin(), anchors.end());
    while (!open.empty()) {
      Cell c = open.back();
      open.pop_back();
      for (Cell n : neighbours(c))
        if (f.filled(n) && seen.insert(n).second) open.push_back(n);
    }
    return static_cast<int>(seen.size());
  };
  const int all = held(field);
  int stems = 0;
  for (Cell c : cells) {
    if (field.at(c) == 7) continue;
    Field without = field;
    without.at(c) = 0;
    if (all - 1 - held(without) >= 3) ++stems;
  }
  return static_cast<double>(stems) / static_cast<double>(cells.size());
}

}  // namespace level_maker
