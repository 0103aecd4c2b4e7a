/*
 * Reads the level files the game ships and checks that each can be played and that the set as a
 * whole gets harder in the intended way. Every file goes through the main reader into the static
 * LevelData model, and the helpers look at that model, so a check must run before the next file is
 * read. Two tests judge files one at a time in whatever order the folder lists them. The last
 * first copies a short summary of each level into a vector, in number order, because it compares
 * levels with each other.
 */
#include "level_fixture.h"
#include "ui/Tutorial.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace {

fs::path levelFolder() {
  // Lets the tests run against another folder, for instance when the source tree is not where it
  // was at compile time.
  if (const char* dir = std::getenv("HEXPOP_LEVEL_DIR")) return dir;
  // tests/level/this file → the repository's assets.
  return fs::path(__FILE__).parent_path().parent_path().parent_path() / "assets" / "Levels";
}

std::string readFile(const fs::path& path) {
  // Binary mode hands line ends to the reader exactly as they are stored. A file that cannot be
  // opened yields an empty text, not an error.
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// The six cells that touch a ball. For row 1, column 3 those above and below are columns 3 and 4;
// for row 2, column 3 they are columns 2 and 3. Results may lie outside the field, so look them up
// through code().
std::vector<std::pair<int, int>> neighbours(int row, int column) {
  // Odd rows sit half a cell to the right.
  const int shift = row % 2 == 1 ? 0 : -1;
  return {{row, column - 1},         {row, column + 1},
          {row - 1, column + shift}, {row - 1, column + shift + 1},
          {row + 1, column + shift}, {row + 1, column + shift + 1}};
}

int code(int row, int column) {
  // Outside the field counts as empty, which spares callers their own bounds checks.
  if (row < 0 || row >= LevelData::mapRows || column < 0 || column >= LevelData::mapColumns) return 0;
  return LevelData::map[column + row * LevelData::mapColumns];
}

/// Balls that hang from nothing would drop on the first shot; count the ones the anchors cannot reach.
int looseBalls(bool rounded) {
  std::set<std::pair<int, int>> seen;
  std::vector<std::pair<int, int>> todo;
  for (int row = 0; row < LevelData::mapRows; ++row) {
    for (int column = 0; column < LevelData::mapColumns; ++column) {
      // A Rounded level hangs from its code 7 ball, the other modes from the filled cells of the
      // top row.
      const bool anchor = rounded ? code(row, column) == 7 : row == 0 && code(row, column) != 0;
      if (anchor) todo.emplace_back(row, column);
    }
  }
  // Anchors are marked before the walk, so they are counted as reached and not queued again by a
  // neighbour.
  seen.insert(todo.begin(), todo.end());
  while (!todo.empty()) {
    const auto [row, column] = todo.back();
    todo.pop_back();
    for (const auto& next : neighbours(row, column)) {
      // The insert succeeds only the first time a cell is met, so each ball is queued once and the
      // walk ends.
      if (code(next.first, next.second) != 0 && seen.insert(next).second) todo.push_back(next);
    }
  }
  const long balls =
      std::count_if(LevelData::map.begin(), LevelData::map.end(), [](int v) { return v != 0; });
  // Only filled cells enter the set, so the difference is the number of balls not reached.
  return static_cast<int>(balls - static_cast<long>(seen.size()));
}

}  // namespace

using ShippedLevelsTest = LevelFixture;

TEST_F(ShippedLevelsTest, EveryLevelFileReadsAndIsPlayable) {
  std::set<int> numbers;
  std::map<ModeGame, int> modes;
  for (const auto& entry : fs::directory_iterator(levelFolder())) {
    if (entry.path().extension() != ".txt") continue;
    // File names must be plain numbers; stoi throws on a stem that does not start with one.
    const int number = std::stoi(entry.path().stem().string());
    numbers.insert(number);
    const std::string name = LevelData::ResourceName(number);
    SCOPED_TRACE(name);
    // Emptied for each file, so that a column count or warning from the one before cannot answer
    // for this one.
    fields = {};
    log.clear();
    ASSERT_TRUE(read(readFile(entry.path()), name)) << error;
    EXPECT_TRUE(log.empty()) << log.front();
    EXPECT_EQ(fields.maxCols, LevelData::mapColumns);
    EXPECT_GT(LevelData::LimitAmount(), 0);
    EXPECT_LT(0, LevelData::star1);
    EXPECT_LT(LevelData::star1, LevelData::star2);
    EXPECT_LT(LevelData::star2, LevelData::star3);
    EXPECT_EQ(static_cast<int>(LevelData::colorsDict.size()), LevelData::colors);
    ++modes[LevelData::mode];
    EXPECT_EQ(looseBalls(LevelData::mode == ModeGame::Rounded), 0);

    switch (LevelData::mode) {
      case ModeGame::Vertical: {
        // Empty top cells count as targets at once; six of them would win before the first shot.
        const auto topRow = LevelData::map.begin();
        EXPECT_LT(std::count(topRow, topRow + LevelData::mapColumns, 0), 6);
        break;
      }
      case ModeGame::Animals:
        EXPECT_GT(fields.counter, 0);
        for (int column = 0; column < LevelData::mapColumns; ++column) EXPECT_NE(code(0, column), 7);
        break;
      case ModeGame::Rounded: {
        EXPECT_EQ(std::count(LevelData::map.begin(), LevelData::map.end(), 7), 1);
        // The field sits six rows lower on a grid of 71 rows.
        const auto lastFilled =
            std::find_if(LevelData::map.rbegin(), LevelData::map.rend(), [](int v) { return v; });
        // The distance from the back, less one, is the index of the last filled cell; index 714
        // gives 714 / 11 = row 64. Six rows lower that is row 70, the last of 71.
        EXPECT_LE((LevelData::map.rend() - lastFilled - 1) / LevelData::mapColumns, 64);
        break;
      }
      default:
        ADD_FAILURE() << "unknown mode";
    }
  }
  // Must come before the two checks below, which dereference the ends of the set.
  ASSERT_GE(numbers.size(), 120u);
  EXPECT_EQ(*numbers.begin(), 1);
  // The set is sorted and free of duplicates, so starting at 1 and ending at its own size leaves
  // no room for a gap.
  EXPECT_EQ(*numbers.rbegin(), static_cast<int>(numbers.size())) << "level numbers have a gap";
  for (ModeGame m : {ModeGame::Vertical, ModeGame::Animals, ModeGame::Rounded})
    EXPECT_GE(modes[m], 40) << "levels of mode " << static_cast<int>(m);
}

// Special balls stay where they can be played: never a top-row target of a Vertical level (a
// black hole never bursts), never a black hole beside the centre ball (it would never fall).
TEST_F(ShippedLevelsTest, SpecialBallsSitWhereTheyCanBePlayed) {
  // Relies on the numbering of BallColor: light and whatever is numbered above it count as
  // special.
  auto special = [](int v) { return v >= static_cast<int>(BallColor::light); };
  for (const auto& entry : fs::directory_iterator(levelFolder())) {
    if (entry.path().extension() != ".txt") continue;
    SCOPED_TRACE(entry.path().filename().string());
    ASSERT_TRUE(read(readFile(entry.path()), entry.path().stem().string())) << error;
    if (LevelData::mode == ModeGame::Vertical) {
      for (int column = 0; column < LevelData::mapColumns; ++column) EXPECT_FALSE(special(code(0, column)));
    }
    if (LevelData::mode != ModeGame::Rounded) continue;
    for (int row = 0; row < LevelData::mapRows; ++row) {
      for (int column = 0; column < LevelData::mapColumns; ++column) {
        if (code(row, column) != 7) continue;
        for (const auto& [r, c] : neighbours(row, column))
          EXPECT_NE(code(r, c), static_cast<int>(BallColor::black_hole));
      }
    }
  }
}

namespace {

// What the comparison across levels needs to know of one level, copied out because the next read
// overwrites the model.
struct ShippedLevel {
  int number;
  ModeGame mode;
  int colours;
  int emptyTop;
  bool mirrored;
  bool light, cloud, hole;
};

std::vector<ShippedLevel> shippedLevels() {
  std::vector<ShippedLevel> out;
  // Stops at the first missing number, so level n is always at index n - 1 of the result.
  for (int n = 1; fs::exists(levelFolder() / (std::to_string(n) + ".txt")); ++n) {
    LevelFileFields fields;
    std::string error;
    EXPECT_TRUE(readMainLevel(readFile(levelFolder() / (std::to_string(n) + ".txt")), "", fields, error))
        << error;
    // Mirrored starts true and is struck out by the first pair of cells that differ; the ball
    // flags start false and are raised by the first match.
    ShippedLevel level{n, LevelData::mode, LevelData::colors, 0, true, false, false, false};
    for (int c = 0; c < LevelData::mapColumns; ++c) level.emptyTop += code(0, c) == 0;
    for (int r = 0; r < LevelData::mapRows; ++r) {
      // Odd rows sit half a cell to the right, so their mirror image spans 10 cells: column 0
      // pairs with 9 there, but with 10 in an even row. The eleventh cell of an odd row is not
      // looked at.
      const int width = r % 2 == 1 ? LevelData::mapColumns - 1 : LevelData::mapColumns;
      for (int c = 0; c < width; ++c) {
        const int v = code(r, c);
        level.mirrored = level.mirrored && v == code(r, width - 1 - c);
        level.light |= v == static_cast<int>(BallColor::light);
        level.cloud |= v == static_cast<int>(BallColor::cloud);
        level.hole |= v == static_cast<int>(BallColor::black_hole);
      }
    }
    out.push_back(level);
  }
  return out;
}

}  // namespace

// The set of levels as a whole: colours grow as the game goes on, shapes are not all mirror
// images, a star counted at once is a rare head start, and each special ball keeps coming back.
TEST_F(ShippedLevelsTest, TheLevelsGrowAsTheGameGoesOn) {
  const std::vector<ShippedLevel> levels = shippedLevels();
  ASSERT_GE(levels.size(), 360u);
  int mirrored = 0, vertical = 0, headStarts = 0;
  for (const ShippedLevel& l : levels) {
    SCOPED_TRACE(l.number);
    // Exactly 3 colours up to level 6 and exactly 4 up to level 30. After that any count from 4 up
    // is compared with itself and passes, while a smaller one is compared with 4 and fails.
    const int colours = l.number <= 6 ? 3 : l.number <= 30 ? 4 : l.colours >= 4 ? l.colours : 4;
    EXPECT_EQ(l.colours, colours);
    mirrored += l.mirrored;
    if (l.mode == ModeGame::Vertical) {
      ++vertical;
      headStarts += l.emptyTop > 0;
    }
  }
  // Indices run from 0, so the first group, 30 to 39, is levels 31 to 40. A shorter group at the
  // end still needs its one level of four colours.
  for (size_t ten = 30; ten < levels.size(); ten += 10) {
    int four = 0;
    for (size_t i = ten; i < ten + 10 && i < levels.size(); ++i) four += levels[i].colours == 4;
    EXPECT_EQ(four, 1) << "levels " << ten + 1 << " to " << ten + 10 << " play five colours but one";
  }
  // Whole-number arithmetic: with 360 levels at most 215 may be mirror images.
  EXPECT_LT(mirrored, static_cast<int>(levels.size()) * 6 / 10);
  EXPECT_LE(headStarts, vertical / 8) << "Vertical levels with an empty top cell";

  struct Special {
    const char* name;
    int first;
    // Pointer to the flag in ShippedLevel, so one loop can check all three kinds of ball.
    bool ShippedLevel::*has;
  };
  for (const Special& s :
       {Special{"light", 22, &ShippedLevel::light}, Special{"cloud", 32, &ShippedLevel::cloud},
        Special{"black hole", 43, &ShippedLevel::hole}}) {
    // Level 22 is at index 21. The size check at the top keeps these lookups within the vector.
    EXPECT_TRUE(levels[s.first - 1].*s.has) << s.name << " first shown at " << s.first;
    int later = 0, with = 0;
    for (const ShippedLevel& l : levels) {
      if (l.number < s.first) {
        EXPECT_FALSE(l.*s.has) << s.name << " in level " << l.number << " before its help page";
        continue;
      }
      ++later;
      with += l.*s.has;
    }
    // At least one level in five, counted from the first showing. For light in a set of 360 that
    // is 339 levels, of which 68 must have it, since 67 * 5 = 335 falls short.
    EXPECT_GE(with * 5, later) << s.name << ": " << with << " of the " << later << " levels from " << s.first;
  }
}
