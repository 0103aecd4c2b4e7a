/*
 * Gathers facts about each generated level and turns them into a win rate chart, a contact sheet
 * and markdown tables on standard output. writeDocs loads both reports into maps keyed by level
 * number, then reads 1.txt, 2.txt and so on until a number is missing, joining board and report
 * into one LevelFacts per level. Parsing goes through the global LevelData, so readLevel copies
 * what it needs before the next file is parsed. The drawing and table code works only from the
 * finished vector, whose index is the level number minus one.
 */
#include "docs.h"

#include "art/ball_art.h"
#include "design.h"
#include "ideas.h"
#include "level/LevelData.h"
#include "level/main_level_reader.h"

#include "engine/art/image.h"
#include "engine/sdl/save_png.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <vector>

namespace level_maker {

namespace {

using engine::Color;
using engine::Image;

/// What the tables say about one level.
struct LevelFacts {
  int number = 0;
  int mode = 0;
  int colours = 0;
  int balls = 0;
  // Index of the lowest row holding a ball, plus one, so empty rows above it count too.
  int rows = 0;
  int emptyTop = 0;
  int spiders = 0;
  double stems = 0;
  // Bit set of ideas: readLevel sets those it can see on the board, writeDocs adds the planned
  // ones.
  unsigned ideas = 0;
  // Win rates are fractions from 0 to 1, turned into percent only when printed. They stay 0 when
  // the report has no row for the level.
  double human = 0;
  double perfect = 0;
  double perfectSpare = 0;
  Field field;
};

// A file that can't be opened yields an empty string rather than an error here.
std::string readText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Expects one JSON object per line. Lines that don't parse or lack "level" are skipped, and a
// later row for the same level replaces an earlier one. An unopened file gives an empty map, which
// writeDocs treats as failure.
std::map<int, nlohmann::json> readReport(const std::string& path) {
  std::map<int, nlohmann::json> rows;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) {
    auto row = nlohmann::json::parse(line, nullptr, false);
    if (!row.is_discarded() && row.contains("level")) rows[row.value("level", 0)] = row;
  }
  return rows;
}

bool readLevel(const std::filesystem::path& file, int number, LevelFacts& facts) {
  LevelFileFields fields;
  std::string error;
  if (!readMainLevel(readText(file), file.string(), fields, error, [](std::string_view) {})) {
    std::cerr << error << "\n";
    return false;
  }
  facts.number = number;
  facts.mode = static_cast<int>(LevelData::mode);
  facts.colours = LevelData::colors;
  facts.spiders = LevelData::spiders;
  for (int r = 0; r < kMaxRows; ++r) {
    for (int c = 0; c < kColumns; ++c) {
      // The map is stored row by row with its own width, so the stride is mapColumns and not
      // kColumns.
      const int v = LevelData::map[c + r * LevelData::mapColumns];
      // Odd rows have no usable last column. A ball found there still counts towards balls and
      // rows below, but isn't copied into the field, so the picture and the stem share don't
      // include it.
      if (!usable({r, c}) && v == 0) continue;
      const char letter = letterForSpecialBall(static_cast<BallColor>(v));
      // Special balls are stored as their letter, the same codes lookOf switches on; other cells
      // keep their number.
      if (usable({r, c})) facts.field.at({r, c}) = letter ? letter : v;
      if (v == 0) continue;
      ++facts.balls;
      facts.rows = std::max(facts.rows, r + 1);
      if (letter == 'L') facts.ideas |= Lights;
      if (letter == 'C') facts.ideas |= Clouds;
      if (letter == 'H') facts.ideas |= Holes;
    }
  }
  for (int c = 0; c < kColumns; ++c) facts.emptyTop += LevelData::map[c] == 0;
  if (facts.spiders > 0) facts.ideas |= Spiders;
  // Needs the finished field, so it has to come after the loop.
  facts.stems = stemShare(facts.field, LevelData::mode == ModeGame::Rounded);
  return true;
}

// --- Pictures -------------------------------------------------------------------------------

void fillRect(Image& img, int x, int y, int w, int h, Color c) {
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i) img.blendPixel(i, j, c);
}

void line(Image& img, float x0, float y0, float x1, float y1, Color c, int width) {
  // One step more than the longer side in pixels keeps neighbouring stamps less than a pixel
  // apart, and keeps the division below from hitting zero when both ends coincide.
  const int steps = static_cast<int>(std::max(std::abs(x1 - x0), std::abs(y1 - y0))) + 1;
  for (int s = 0; s <= steps; ++s) {
    const float t = static_cast<float>(s) / static_cast<float>(steps);
    fillRect(img, static_cast<int>(x0 + (x1 - x0) * t) - width / 2,
             static_cast<int>(y0 + (y1 - y0) * t) - width / 2, width, width, c);
  }
}

// Digits 0-9 and '%' on a 3 × 5 grid, one row per string, for the numbers on the pictures.
void text(Image& img, const std::string& s, int x, int y, int scale, Color c) {
  static const std::map<char, std::array<const char*, 5>> glyphs = {
      {'0', {"###", "#.#", "#.#", "#.#", "###"}}, {'1', {".#.", "##.", ".#.", ".#.", "###"}},
      {'2', {"###", "..#", "###", "#..", "###"}}, {'3', {"###", "..#", "###", "..#", "###"}},
      {'4', {"#.#", "#.#", "###", "..#", "..#"}}, {'5', {"###", "#..", "###", "..#", "###"}},
      {'6', {"###", "#..", "###", "#.#", "###"}}, {'7', {"###", "..#", ".#.", ".#.", ".#."}},
      {'8', {"###", "#.#", "###", "#.#", "###"}}, {'9', {"###", "#.#", "###", "..#", "###"}},
      {'%', {"#.#", "..#", ".#.", "#..", "#.#"}}};
  for (char ch : s) {
    auto g = glyphs.find(ch);
    if (g != glyphs.end())
      for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 3; ++col)
          if (g->second[row][col] == '#') fillRect(img, x + col * scale, y + row * scale, scale, scale, c);
    // Three glyph columns plus one blank. A character without a glyph still advances, leaving a
    // gap.
    x += 4 * scale;
  }
}

// Code 7 is the only one that depends on the mode: an animal in mode 1, the centre ball otherwise.
art::BallLook lookOf(int code, int mode) {
  switch (code) {
    case 1:
      return art::BallLook::Blue;
    case 2:
      return art::BallLook::Green;
    case 3:
      return art::BallLook::Red;
    case 4:
      return art::BallLook::Violet;
    case 5:
      return art::BallLook::Yellow;
    case 7:
      return mode == 1 ? art::BallLook::Animal : art::BallLook::CenterBall;
    case 'L':
      return art::BallLook::Light;
    case 'C':
      return art::BallLook::Cloud;
    case 'H':
      return art::BallLook::BlackHole;
    default:
      return art::BallLook::Empty;
  }
}

constexpr int kCell = 22;
// The width is eleven cells, half a cell for the shifted odd rows and 8 pixels on each side: 242 +
// 11 + 16 = 269. Rows are 19 pixels apart, about 22 × 0.866, and start at 44 to leave room for the
// level number.
constexpr int kTileW = kCell * 11 + kCell / 2 + 16, kTileH = 18 * 19 + 56;

Image levelPicture(const LevelFacts& f) {
  static const uint32_t backs[] = {0x1f3d6e, 0x2d5a3a, 0x5a2d55};
  Image img(kTileW, kTileH, Color::fromHex(backs[f.mode % 3]));
  // Sprites are made once per code. The code alone is enough as a key because the mode is the same
  // for the whole picture.
  std::map<int, Image> looks;
  for (int r = 0; r < kMaxRows; ++r) {
    for (int c = 0; c < kColumns; ++c) {
      const int v = f.field.at({r, c});
      // Empty cells are skipped except in the top row of a Vertical level, where they get a
      // marker.
      if (v == 0 && !(f.mode == 0 && r == 0)) continue;
      const int x = 8 + c * kCell + (r % 2 ? kCell / 2 : 0);
      const int y = 44 + r * 19;
      if (v == 0) {
        fillRect(img, x + 6, y + 6, kCell - 12, kCell - 12,
                 Color::fromHex(0xffc93c));  // a star counted at once
        continue;
      }
      if (!looks.count(v)) looks[v] = art::ballSprite(lookOf(v, f.mode), kCell);
      img.blendImage(looks[v], x, y);
    }
  }
  text(img, std::to_string(f.number), 8, 8, 5, Color::white());
  return img;
}

void contactSheet(const std::vector<LevelFacts>& levels, const std::filesystem::path& file) {
  const int perRow = 9;
  // Rounds up so an unfinished ten still gets a tile: 23 levels give 3 tens.
  const int tens = static_cast<int>((levels.size() + 9) / 10);
  const int rowsOfTiles = (tens + perRow - 1) / perRow;
  Image sheet(perRow * (kTileW + 6) + 6, rowsOfTiles * (kTileH + 6) + 6, Color::fromHex(0x10131a));
  // Which cells hold a ball: two levels look alike when these mostly agree.
  auto differs = [](const LevelFacts& a, const LevelFacts& b) {
    // A different mode weighs as much as 40 cells filled in one level and empty in the other.
    // Colours don't count.
    int d = a.mode == b.mode ? 0 : 40;
    for (int r = 0; r < kMaxRows; ++r)
      for (int c = 0; c < kColumns; ++c) d += (a.field.at({r, c}) != 0) != (b.field.at({r, c}) != 0);
    return d;
  };
  std::vector<size_t> shown;
  for (int ten = 0; ten < tens; ++ten) {
    // Of the ten's drawn middle levels (its idea is in play by then), the one least like those
    // already on the sheet: the sheet shows how far apart the tens are, not one shape again.
    size_t best = std::min(levels.size() - 1, static_cast<size_t>(ten * 10 + 4));
    int bestScore = -1;
    // Looks at the third to ninth level of the ten. If the last ten has fewer than three levels,
    // nothing is compared and the fallback, its last level, stays.
    for (size_t at = ten * 10 + 2; at < std::min(levels.size(), static_cast<size_t>(ten * 10 + 9)); ++at) {
      // Larger than any possible difference (40 + 18 × 11 = 238). With nothing shown yet every
      // candidate ties at this value, and the strict comparison below keeps the first, level 3.
      int nearest = 1 << 20;
      // A candidate is scored by its closest match on the sheet: differences of 30 and 5 score 5
      // and lose to 12 and 14, which score 12.
      for (size_t other : shown) nearest = std::min(nearest, differs(levels[at], levels[other]));
      if (nearest > bestScore) bestScore = nearest, best = at;
    }
    shown.push_back(best);
    sheet.blendImage(levelPicture(levels[best]), 6 + (ten % perRow) * (kTileW + 6),
                     6 + (ten / perRow) * (kTileH + 6));
  }
  engine::sdl::savePng(sheet, file.string());
}

void winRateChart(const std::vector<LevelFacts>& levels, const std::filesystem::path& file) {
  const int w = 1460, h = 520, left = 70, right = 20, top = 20, bottom = 50;
  Image img(w, h, Color::fromHex(0xfbfaf6));
  const float plotW = static_cast<float>(w - left - right), plotH = static_cast<float>(h - top - bottom);
  const float n = static_cast<float>(levels.size());
  // Each level owns an equal slot and is plotted at its middle. With 100 levels a slot is 13.7
  // pixels, so level 1 sits at about 76.9.
  auto xOf = [&](float level) { return static_cast<float>(left) + (level - 0.5f) / n * plotW; };
  // Image y grows downwards, so the rate is flipped: 1 lands on y = 20 and 0 on y = 470.
  auto yOf = [&](double rate) { return static_cast<float>(top) + static_cast<float>(1.0 - rate) * plotH; };
  // The band the peaks aim at and the line every ten starts above.
  fillRect(img, left, static_cast<int>(yOf(0.65)), w - left - right, static_cast<int>(yOf(0.55) - yOf(0.65)),
           Color::fromHex(0xf2c55c, 0.35f));
  line(img, static_cast<float>(left), yOf(0.9), static_cast<float>(w - right), yOf(0.9),
       Color::fromHex(0x4cc15a), 2);
  for (int ten = 0; ten <= static_cast<int>(n) / 10; ++ten) {
    // Adding a half puts the line on the border between two tens, such as between levels 10 and
    // 11, not on a level.
    const float x = xOf(static_cast<float>(ten * 10) + 0.5f);
    line(img, x, static_cast<float>(top), x, static_cast<float>(h - bottom), Color::fromHex(0x000000, 0.12f),
         1);
    if (ten % 5 == 0)
      text(img, std::to_string(ten * 10), static_cast<int>(x) - 8, h - bottom + 12, 4,
           Color::fromHex(0x333333));
  }
  for (int pct = 0; pct <= 100; pct += 25) {
    line(img, static_cast<float>(left), yOf(pct / 100.0), static_cast<float>(left + 6), yOf(pct / 100.0),
         Color::fromHex(0x333333), 2);
    text(img, std::to_string(pct) + "%", 4, static_cast<int>(yOf(pct / 100.0)) - 10, 4,
         Color::fromHex(0x333333));
  }
  line(img, static_cast<float>(left), static_cast<float>(top), static_cast<float>(left),
       static_cast<float>(h - bottom), Color::fromHex(0x333333), 2);
  line(img, static_cast<float>(left), static_cast<float>(h - bottom), static_cast<float>(w - right),
       static_cast<float>(h - bottom), Color::fromHex(0x333333), 2);
  // Joins level i to level i + 1, which relies on the numbers running from 1 without holes. The
  // human line is drawn second so it stays on top.
  for (size_t i = 1; i < levels.size(); ++i) {
    const float x0 = xOf(static_cast<float>(i)), x1 = xOf(static_cast<float>(i + 1));
    line(img, x0, yOf(levels[i - 1].perfect), x1, yOf(levels[i].perfect), Color::fromHex(0x999999, 0.7f), 1);
    line(img, x0, yOf(levels[i - 1].human), x1, yOf(levels[i].human), Color::fromHex(0x2a6fd6), 3);
  }
  engine::sdl::savePng(img, file.string());
}

// --- Tables ---------------------------------------------------------------------------------

double mean(const std::vector<LevelFacts>& levels, size_t from, size_t to, double LevelFacts::*field) {
  double sum = 0;
  for (size_t i = from; i < to; ++i) sum += levels[i].*field;
  // An empty range gives 0 instead of dividing by zero. The difference is unsigned, so to must not
  // be below from.
  return sum / static_cast<double>(std::max<size_t>(1, to - from));
}

void printTables(const std::vector<LevelFacts>& levels) {
  std::cout << "| levels | idea | human wins | perfect wins | colours | balls | rows | stem share | "
               "also in play |\n|---|---|---|---|---|---|---|---|---|\n";
  for (size_t from = 0; from < levels.size(); from += 10) {
    const size_t to = std::min(levels.size(), from + 10);
    double colours = 0, balls = 0, rows = 0;
    unsigned seen = 0;
    for (size_t i = from; i < to; ++i) {
      colours += levels[i].colours;
      balls += levels[i].balls;
      rows += levels[i].rows;
      seen |= levels[i].ideas;
    }
    // The last ten may be short, so averages divide by the levels really in it.
    const double count = static_cast<double>(to - from);
    // Planned ideas are masked out of the last column, leaving special balls and spiders found on
    // the boards outside the ten's plan.
    const unsigned own = ideasOfTen(static_cast<int>(from / 10));
    std::cout << fmt::format(
        "| {}–{} | {} | {:.0f} % | {:.0f} % | {:.1f} | {:.0f} | {:.1f} | {:.0f} % | {} |\n", from + 1, to,
        ideaNames(own), 100 * mean(levels, from, to, &LevelFacts::human),
        100 * mean(levels, from, to, &LevelFacts::perfect), colours / count, balls / count, rows / count,
        100 * mean(levels, from, to, &LevelFacts::stems), (seen & ~own) ? ideaNames(seen & ~own) : "");
  }
  std::cout << "\n| level | mode | colours | balls | rows | human | perfect | spare moves | goal before the "
               "first shot |\n"
               "|---|---|---|---|---|---|---|---|---|\n";
  static const char* modes[] = {"Vertical", "Animals", "Rounded"};
  for (const LevelFacts& f : levels) {
    // Empty top cells count towards the goal from the start in Vertical levels, capped at six:
    // eight empty cells print 6/6.
    const std::string goal = f.mode == 0 ? fmt::format("{}/6", std::min(6, f.emptyTop)) : "";
    std::cout << fmt::format("| {} | {} | {} | {} | {} | {:.0f} % | {:.0f} % | {:.1f} | {} |\n", f.number,
                             modes[f.mode % 3], f.colours, f.balls, f.rows, 100 * f.human, 100 * f.perfect,
                             f.perfectSpare, goal);
  }
}

}  // namespace

// Tens count from 0, so 0 means levels 1–10.
std::string ideasOfTenText(int ten) {
  return ideaNames(ideasOfTen(ten));
}

bool writeDocs(const std::filesystem::path& levelsDir, const std::string& humanReport,
               const std::string& perfectReport, const std::filesystem::path& docsDir) {
  const auto human = readReport(humanReport);
  const auto perfect = readReport(perfectReport);
  if (human.empty() || perfect.empty()) {
    std::cerr << "make_levels: no rows in " << (human.empty() ? humanReport : perfectReport) << "\n";
    return false;
  }
  std::vector<LevelFacts> levels;
  for (int n = 1;; ++n) {
    const std::filesystem::path file = levelsDir / fmt::format("{}.txt", n);
    // The first missing number ends the set; files after a hole aren't read.
    if (!std::filesystem::exists(file)) break;
    LevelFacts facts;
    // One unreadable level stops the run before any picture or table is produced.
    if (!readLevel(file, n, facts)) return false;
    if (human.count(n)) facts.human = human.at(n).value("win_rate", 0.0);
    if (perfect.count(n)) {
      facts.perfect = perfect.at(n).value("win_rate", 0.0);
      facts.perfectSpare = perfect.at(n).value("median_moves_left", 0.0);
    }
    // Lights, clouds, holes and spiders are taken from the board alone, so planning one doesn't
    // mark a level that lacks it. Other ideas can't be read off the cells here and come from the
    // plan. Level 10 falls in ten 0, level 11 in ten 1.
    facts.ideas |= ideasOfTen((n - 1) / 10) & ~(Lights | Clouds | Holes | Spiders);
    levels.push_back(facts);
  }
  // Must precede the two pictures, which are saved into this directory.
  std::filesystem::create_directories(docsDir);
  winRateChart(levels, docsDir / "levels_win_rate.png");
  contactSheet(levels, docsDir / "levels_contact_sheet.png");
  printTables(levels);
  return true;
}

}  // namespace level_maker
