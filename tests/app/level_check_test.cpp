/*
 * Runs the level check over a temporary folder of small level files and judges it by its exit
 * code, its two output streams and its JSON lines report. Each test writes its own files first and
 * then calls the check through the fixture. The cases cover file order, a winnable level, broken
 * levels, the two kinds of player and an empty folder.
 */
#include "app/level_check.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace hexpop {
namespace {

namespace fs = std::filesystem;

// Three short columns of one colour each: the first shot at any of them bursts a target.
constexpr const char* kEasy = R"(MODE 0
SIZE 11/70
LIMIT 0/30
COLOR LIMIT 3
STARS 100/200/300
1 1 1 2 2 2 3 3 3 1 1
1 1 2 2 2 3 3 3 1 1 0
)";

class LevelCheck : public ::testing::Test {
 protected:
  // The path depends only on the process, so tests run in one process share it; TearDown has to
  // clear it or the next test would find foreign levels.
  fs::path dir = fs::temp_directory_path() / ("hexpop-check-" + std::to_string(getpid()));

  void SetUp() override { fs::create_directories(dir); }
  void TearDown() override { fs::remove_all(dir); }

  // The temporary stream closes at the end of the statement, so the text is on file before the
  // check reads it.
  void write(const std::string& name, const std::string& text) { std::ofstream(dir / name) << text; }

  // Replaces out and err instead of appending, so a second call in the same test sees only its own
  // output.
  int run(int seeds, std::string& out, std::string& err, const std::string& report = "",
          Player player = Player::Perfect) {
    std::ostringstream o, e;
    int code = runLevelCheck({dir.string(), seeds, report, 2, false, player}, o, e);
    out = o.str();
    err = e.str();
    return code;
  }
};

TEST_F(LevelCheck, NumberedFilesComeFirstInTheirOrderThenTheOthersByName) {
  // By plain text order 10.txt would come before 2.txt; notes.md must be left out.
  for (const char* name : {"10.txt", "2.txt", "b.txt", "a.txt", "notes.md"}) write(name, "");
  EXPECT_EQ(levelFiles(dir.string()), (std::vector<std::string>{"2.txt", "10.txt", "a.txt", "b.txt"}));
}

TEST_F(LevelCheck, AWinnableLevelPassesAndIsReportedAsJsonLines) {
  write("1.txt", kEasy);
  std::string out, err;
  const fs::path report = dir / "rows.jsonl";
  EXPECT_EQ(run(2, out, err, report.string()), 0) << err;
  EXPECT_NE(out.find("Vertical"), std::string::npos) << out;
  // Wins over plays: two seeds make two plays, and both are won.
  EXPECT_NE(out.find("2/2"), std::string::npos) << out;
  std::ifstream in(report);
  std::string line;
  ASSERT_TRUE(std::getline(in, line));
  auto row = nlohmann::json::parse(line);
  EXPECT_EQ(row["level"], 1);
  EXPECT_EQ(row["mode"], "Vertical");
  EXPECT_EQ(row["colors"], 3);
  EXPECT_EQ(row["moves"], 30);
  EXPECT_EQ(row["plays"], 2);
  EXPECT_EQ(row["wins"], 2);
  EXPECT_GT(row["median_score"].get<double>(), 0);
  EXPECT_FALSE(std::getline(in, line)) << "one line per level";
}

TEST_F(LevelCheck, AnUnreadableOrNeverWonLevelFailsTheCheckByName) {
  write("1.txt", kEasy);
  std::string noMoves(kEasy);
  // 10 is the length of "LIMIT 0/30". With no moves left to make, the level stays readable but
  // cannot be won.
  noMoves.replace(noMoves.find("LIMIT 0/30"), 10, "LIMIT 0/0");
  write("2.txt", noMoves);
  write("3.txt", "MODE 0\nSIZE 11/70\n1 1 x\n");
  std::string out, err;
  EXPECT_EQ(run(1, out, err), 1);
  EXPECT_NE(err.find("2.txt: never won"), std::string::npos) << err;
  EXPECT_NE(err.find("3.txt"), std::string::npos) << err;
  EXPECT_NE(err.find("line 3"), std::string::npos) << "the reader's message names the line: " << err;
  EXPECT_EQ(err.find("1.txt"), std::string::npos) << err;
}

// A person may lose a level every time; only the perfect player's failure to win says the level is
// broken. Either way the report says who played.
TEST_F(LevelCheck, TheHumanPlayerNamesALevelItNeverWinsWithoutFailingTheCheck) {
  std::string noMoves(kEasy);
  noMoves.replace(noMoves.find("LIMIT 0/30"), 10, "LIMIT 0/0");
  write("1.txt", kEasy);
  write("2.txt", noMoves);
  const fs::path report = dir / "rows.jsonl";
  std::string out, err;
  EXPECT_EQ(run(1, out, err, report.string(), Player::Human), 0) << err;
  EXPECT_NE(err.find("2.txt: never won in 1 plays by the human player"), std::string::npos) << err;
  EXPECT_NE(out.find("human player"), std::string::npos) << out;
  std::ifstream in(report);
  for (std::string line; std::getline(in, line);) EXPECT_EQ(nlohmann::json::parse(line)["player"], "human");
  // Writes to the same report path; finding "perfect" on the first line shows that the human rows
  // were replaced, not added to.
  EXPECT_EQ(run(1, out, err, report.string(), Player::Perfect), 1);
  std::ifstream again(report);
  std::string line;
  ASSERT_TRUE(std::getline(again, line));
  EXPECT_EQ(nlohmann::json::parse(line)["player"], "perfect");
}

TEST_F(LevelCheck, AnEmptyFolderFails) {
  std::string out, err;
  EXPECT_EQ(run(1, out, err), 1);
  EXPECT_NE(err.find("no level files"), std::string::npos);
}

}  // namespace
}  // namespace hexpop
