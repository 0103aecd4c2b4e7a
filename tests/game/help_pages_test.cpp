// Each help page opens on a shipped level that shows what the page explains.
#include "level/level_fixture.h"
#include "ui/Tutorial.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

namespace fs = std::filesystem;

namespace {

fs::path levelFile(int level) {
  return fs::path(HEXPOP_ASSET_DIR) / "Levels" / (std::to_string(level) + ".txt");
}

std::string readFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// The map holds colours as plain ints, hence the cast. It describes the level read last, so a
// level must be read before this is asked.
bool holds(BallColor color) {
  return std::count(LevelData::map.begin(), LevelData::map.end(), static_cast<int>(color)) > 0;
}

}  // namespace

using HelpPages = LevelFixture;

// For each page, tries level numbers 1 to 999 and loads those that open it. The shown checks look
// at LevelData, which read() fills, so they hold only after a successful read.
TEST_F(HelpPages, EachOpensOnALevelThatShowsIt) {
  struct Page {
    int entry;
    const char* what;
    std::function<bool()> shown;
  };
  const Page pages[] = {
      {4, "top-row stars (Vertical)", [] { return LevelData::mode == ModeGame::Vertical; }},
      {8, "animals", [] { return LevelData::mode == ModeGame::Animals; }},
      {11, "a round field", [] { return LevelData::mode == ModeGame::Rounded; }},
      {13, "a light", [] { return holds(BallColor::light); }},
      {14, "a cloud", [] { return holds(BallColor::cloud); }},
      {15, "a black hole", [] { return holds(BallColor::black_hole); }},
  };
  for (const Page& page : pages) {
    int opened = 0;
    for (int level = 1; level <= 999; ++level) {
      if (Tutorial::entryForLevel(level) != page.entry) continue;
      // Counted before the file check, so a level number without a file still counts as opening
      // the page. The total must be exactly 1: a page that opens nowhere, or on two levels, fails.
      ++opened;
      const fs::path file = levelFile(level);
      if (!fs::exists(file)) continue;
      ASSERT_TRUE(read(readFile(file), LevelData::ResourceName(level))) << error;
      EXPECT_TRUE(page.shown()) << "level " << level << " opens the page on " << page.what;
    }
    EXPECT_EQ(opened, 1) << page.what;
  }
}
