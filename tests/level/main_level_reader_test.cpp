/*
 * Exercises the line-based level format: header lines, grid rows, the palette drawn from them, and
 * the messages for malformed text. Most cases build a text with the helpers, hand it to the
 * fixture's read and then look at the static model, the builder fields, the log or the error.
 * Because the model outlives a single read, several cases read twice to fix what the second file
 * replaces and what it leaves standing. Expected line numbers count from 1 and include the header
 * lines.
 */
#include "level_fixture.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <set>

using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

constexpr std::string_view kHeader = "SIZE 11/70\nLIMIT 0/30\nCOLOR LIMIT 4\nSTARS 1500/3000/4500\n";

std::string level(std::string_view rows, std::string_view mode = "MODE 0\n") {
  return std::string(mode) + std::string(kHeader) + std::string(rows);
}

std::string repeat(std::string_view text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

}  // namespace

using MainLevelReaderTest = LevelFixture;

TEST_F(MainLevelReaderTest, HeaderLinesFillModelAndBuilderFields) {
  // Carriage returns and spaces around the numbers are tolerated, and the fourth star value is
  // ignored.
  ASSERT_TRUE(read("MODE 2\r\nSIZE 11 / 70\r\nLIMIT 0/ 25\r\nCOLOR LIMIT 3\r\nSTARS 100/200/300/999\r\n"))
      << error;
  EXPECT_EQ(LevelData::mode, ModeGame::Rounded);
  EXPECT_EQ(fields.maxCols, 11);
  EXPECT_EQ(fields.maxRows, 70);
  EXPECT_EQ(fields.limitType, LIMIT::MOVES);
  EXPECT_EQ(LevelData::LimitAmount(), 25);
  EXPECT_EQ(LevelData::colors, 3);
  EXPECT_EQ(LevelData::star1, 100);
  EXPECT_EQ(LevelData::star2, 200);
  EXPECT_EQ(LevelData::star3, 300);
}

TEST_F(MainLevelReaderTest, GridRowsAreStoredByColumnAndRow) {
  ASSERT_TRUE(read(level("1 1 2 2 3 3 4 4 1 1 2\n0   2 12\n\n6 6 7\n"))) << error;
  EXPECT_EQ(cell(0, 0), 1);
  EXPECT_EQ(cell(0, 10), 2);
  // A run of spaces is one separator and only a token's first digit is read.
  EXPECT_EQ(cell(1, 0), 0);
  // The three spaces before the 2 do not create empty cells, and 12 is stored as 1.
  EXPECT_EQ(cell(1, 1), 2);
  EXPECT_EQ(cell(1, 2), 1);
  // The empty line is dropped, so "6 6 7" is row 2.
  EXPECT_EQ(cell(2, 2), 7);
  EXPECT_EQ(cell(3, 0), 0);
}

TEST_F(MainLevelReaderTest, PaletteFollowsFirstAppearanceAndSkipsSpecialCodes) {
  // Codes 6 and 7 are passed over and 0 is an empty cell, so 3 (red) comes first and 1 (blue)
  // second. The repeats in the second row add nothing.
  ASSERT_TRUE(read(level("6 7 3 1 3\n1 6 7 3 0\n"))) << error;
  EXPECT_THAT(palette(), ElementsAre(BallColor::red, BallColor::blue));
}

TEST_F(MainLevelReaderTest, FieldWithoutPlainBallsGetsDefaultPalette) {
  for (int seed = 0; seed < 20; ++seed) {
    SCOPED_TRACE(seed);
    // Stays within lo up to but not including hi, and the seed shifts where the sequence starts,
    // so the twenty rounds draw in differing orders.
    LevelServices::SetRandom(
        [state = seed](int lo, int hi) mutable { return lo + (state++ * 7 + 3) % (hi - lo); });
    ASSERT_TRUE(read("COLOR LIMIT 2\n6 6 7\n")) << error;
    EXPECT_THAT(palette(), ElementsAre(BallColor::yellow, BallColor::red));

    ASSERT_TRUE(read("COLOR LIMIT 5\n6 6 7\n")) << error;
    const std::vector<BallColor> colors = palette();
    ASSERT_EQ(colors.size(), 5u);
    EXPECT_EQ(colors[0], BallColor::yellow);
    EXPECT_EQ(colors[1], BallColor::red);
    // Yellow and red have fixed places; the other three are drawn, so they are compared as a set,
    // which ignores order but still shows that none came twice.
    const std::set<BallColor> drawn(colors.begin() + 2, colors.end());
    EXPECT_EQ(drawn, (std::set{BallColor::blue, BallColor::green, BallColor::violet}));
  }
}

TEST_F(MainLevelReaderTest, ColorLimitAboveFiveIsCappedWithWarning) {
  // A random source stuck on one value must not hang the default fill either.
  LevelServices::SetRandom([](int lo, int) { return lo; });
  ASSERT_TRUE(read("COLOR LIMIT 8\n6 6\n")) << error;
  EXPECT_EQ(LevelData::colors, 5);
  EXPECT_EQ(palette().size(), 5u);
  ASSERT_EQ(log.size(), 1u);
  EXPECT_THAT(log[0], HasSubstr("while loading 'Levels/12', line 1"));
}

TEST_F(MainLevelReaderTest, FileWithoutStarsKeepsPreviousThresholds) {
  ASSERT_TRUE(read(level("1 2 3\n"))) << error;
  // Has no STARS line, so the thresholds of the file before it must survive while its own mode is
  // taken.
  ASSERT_TRUE(read("MODE 1\nSIZE 11/70\nLIMIT 0/20\n1 2 3\n")) << error;
  EXPECT_EQ(LevelData::star1, 1500);
  EXPECT_EQ(LevelData::star2, 3000);
  EXPECT_EQ(LevelData::star3, 4500);
  EXPECT_EQ(LevelData::mode, ModeGame::Animals);
}

TEST_F(MainLevelReaderTest, NegativeMoveCountBecomesZero) {
  ASSERT_TRUE(read("LIMIT 0/-5\n1\n")) << error;
  EXPECT_EQ(LevelData::LimitAmount(), 0);
  LevelData::LimitAmount(3);
  // Going below zero through the setter ends at 0 too: 3 - 4 = -1 reads back as 0.
  LevelData::LimitAmount(LevelData::LimitAmount() - 4);
  EXPECT_EQ(LevelData::LimitAmount(), 0);
}

TEST_F(MainLevelReaderTest, AnimalsAreCountedOnlyInAnimalsMode) {
  ASSERT_TRUE(read(level("7 1 7\n0 7\n", "MODE 1\n"))) << error;
  EXPECT_EQ(fields.counter, 3);
  // Fresh fields, so that the three animals counted above cannot show up in the second result.
  LevelFileFields vertical;
  std::string verticalError;
  ASSERT_TRUE(readMainLevel(level("7 1 7\n0 7\n"), "Levels/3", vertical, verticalError)) << verticalError;
  EXPECT_EQ(vertical.counter, 0);
}

TEST_F(MainLevelReaderTest, ShortFileLeavesNoBallsOfThePreviousLevel) {
  ASSERT_TRUE(read(level("1 1 1\n2 2 2\n3 3 3\n"))) << error;
  ASSERT_TRUE(read(level("4\n"))) << error;
  EXPECT_EQ(cell(0, 0), 4);
  // Counts zeros over the whole map: all cells but the single 4 must have been cleared of the nine
  // balls read before.
  EXPECT_EQ(std::count(LevelData::map.begin(), LevelData::map.end(), 0), LevelData::mapSize - 1);
}

TEST_F(MainLevelReaderTest, LineOfSpacesIsAnEmptyRow) {
  // Unlike an empty line, which is dropped, a line of spaces takes up a row, so the 2s land in row
  // 2.
  ASSERT_TRUE(read(level("1 1\n   \n2 2\n"))) << error;
  EXPECT_EQ(cell(1, 0), 0);
  EXPECT_EQ(cell(2, 0), 2);
}

// A text the reader must refuse, the line it must blame and a piece of the message it must give.
// The name becomes part of the test's name, so it has to be unique and made of letters, digits or
// underscores.
struct BadLine {
  const char* name;
  std::string text;
  int line;
  const char* detail;
};

class MainLevelReaderFailure : public LevelFixture, public ::testing::WithParamInterface<BadLine> {};

TEST_P(MainLevelReaderFailure, StopsWithFileAndLine) {
  const BadLine& bad = GetParam();
  EXPECT_FALSE(read(bad.text));
  EXPECT_THAT(error, HasSubstr("while loading 'Levels/12', line " + std::to_string(bad.line) + ":"));
  EXPECT_THAT(error, HasSubstr(bad.detail));
}

INSTANTIATE_TEST_SUITE_P(
    MalformedFiles, MainLevelReaderFailure,
    ::testing::Values(
        BadLine{"NonDigitToken", level("1 1 1\n2 2 2\n1 x 1\n"), 8, "'x' is not a cell code"},
        // Without the space a keyword is a grid row, whose first token is no digit.
        BadLine{"KeywordWithoutSpace", "MODE1\n", 1, "'MODE1'"},
        BadLine{"StarsWithoutSpace", "SIZE 11/70\nSTARS1/2/3\n", 2, "'STARS1/2/3'"},
        BadLine{"IndentedHeader", " MODE 0\n", 1, "'MODE'"},
        BadLine{"CarriageReturnOnlyLine", "MODE 0\r\n\r\n1 1\r\n", 2, "'\\r'"},
        BadLine{"HeaderNumberNotANumber", "MODE 0\nLIMIT 0/abc\n", 2, "'abc'"},
        BadLine{"TooFewStars", "STARS 100/200\n", 1, "STARS needs 3 numbers"},
        BadLine{"SizeWithoutSlash", "SIZE 11 70\n", 1, "SIZE needs 2 numbers"},
        BadLine{"SpidersNotANumber", "MODE 0\nSPIDERS many\n", 2, "SPIDERS value 'many'"},
        BadLine{"RowPastTheField", "SIZE 11/70\n" + repeat(" \n", 70) + "1\n", 72, "outside"},
        // Files that read but would never end, or would not fit the field.
        BadLine{"UnknownMode", "MODE 99\n", 1, "MODE 99 is not 0 (Vertical)"},
        BadLine{"NegativeMode", "MODE -1\n", 1, "MODE -1 is not"},
        BadLine{"SizeOtherThanElevenColumns", "MODE 2\nSIZE 71/70\n0\n", 2, "SIZE gives 71 columns"},
        BadLine{"SizeWithoutRows", "SIZE 11/0\n", 1, "SIZE gives 0 rows"},
        BadLine{"MovesPastAFloatsReach", "LIMIT 0/16777217\n1 1 1\n", 1, "16777217 moves"},
        BadLine{"MovesJustPastTheLimit", "LIMIT 0/1000\n", 1, "at most 999"},
        BadLine{"UnknownLimitKind", "LIMIT 1/30\n", 1, "LIMIT kind 1"},
        BadLine{"NegativeStarScore", "STARS 100/-1/300\n", 1, "STARS score -1"},
        BadLine{"NegativeColorLimit", "COLOR LIMIT -2\n", 1, "COLOR LIMIT -2"},
        BadLine{"RowOfTwelveCells", level("1 1 1 1 1 1 1 1 1 1 1 1\n"), 6, "12 cells"},
        BadLine{"RoundedBallsCoverTheLauncher", level(repeat("1 2 3\n", 16), "MODE 2\n"), 21,
                "row 15 holds balls; a Rounded level has at most 15 rows"},
        BadLine{"RoundedModeAfterTheRows", repeat("1\n", 19) + "MODE 2\n", 16, "row 15 holds balls"},
        BadLine{"HugeTokenIsCut", "1 x" + std::string(100000, 'y') + "\n", 1,
                "'xyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyy...(100001 characters)'"},
        BadLine{"HugeNumberIsCut", "MODE " + std::string(5000, '9') + "\n", 1, "...(5000 characters)"}),
    [](const auto& test) { return test.param.name; });

TEST_F(MainLevelReaderTest, FailureKeepsWhatWasReadBefore) {
  // Values are stored as they are read, with no rollback: the mode and two stars are in place when
  // the x stops the reader, and the grid row after it is not reached.
  EXPECT_FALSE(read("MODE 1\nSTARS 100/200/x\n1 2\n"));
  EXPECT_EQ(LevelData::mode, ModeGame::Animals);
  EXPECT_EQ(LevelData::star1, 100);
  EXPECT_EQ(LevelData::star2, 200);
  EXPECT_EQ(LevelData::star3, 0);
  EXPECT_EQ(cell(0, 0), 0);
}

TEST_F(MainLevelReaderTest, BadTokensMakeShortMessages) {
  const std::string huge(3'000'000, '7');
  for (const std::string& text :
       {"MODE 0\n1 1 \x01" + huge + "\n", "STARS 1/2/" + huge + "\n", "LIMIT 0/" + huge + "\n"}) {
    EXPECT_FALSE(read(text));
    EXPECT_LT(error.size(), 200u) << error.substr(0, 300);
  }
  // One byte over the limit is enough, even when the text is nothing but line ends.
  EXPECT_FALSE(read(std::string(LevelData::maxFileBytes + 1, '\n')));
  EXPECT_THAT(error, HasSubstr("larger than 1024 KiB"));
}

TEST_F(MainLevelReaderTest, RoundedLevelMayFillFifteenRows) {
  // Rows 0 to 14 hold balls, and the 30 rows of spaces after them are allowed because they hold
  // none. The limit is on where balls lie, not on how many rows are written.
  ASSERT_TRUE(read(level(repeat("1 2 3\n", 15) + repeat("   \n", 30), "MODE 2\n"))) << error;
  EXPECT_EQ(cell(14, 2), 3);
  // Vertical and Animals levels scroll, so they may use every row.
  ASSERT_TRUE(read(level(repeat("1 2 3\n", 70)))) << error;
}

TEST_F(MainLevelReaderTest, CodesEightAndNineAreKeptAndNamedOnceWithTheFile) {
  ASSERT_TRUE(read(level("1 8 2\n9 9 1\n"))) << error;
  EXPECT_EQ(cell(0, 1), 8);
  EXPECT_EQ(cell(1, 0), 9);
  EXPECT_THAT(palette(), ElementsAre(BallColor::blue, BallColor::green));
  ASSERT_EQ(log.size(), 1u);
  EXPECT_THAT(log[0], HasSubstr("while loading 'Levels/12', line 6: 3 cell(s) with code 8 or 9"));
}

TEST_F(MainLevelReaderTest, ModeReadOfTheMapPopupRefusesUnknownModes) {
  std::string popupError;
  EXPECT_FALSE(LevelData::ProcesDataFromString("SIZE 11/70\nMODE 3\n", "Levels/4", popupError));
  EXPECT_THAT(popupError, HasSubstr("while loading 'Levels/4', line 2: MODE 3 is not"));
  // Vertical is the mode the case started with, so the refused 3 was not stored.
  EXPECT_EQ(LevelData::mode, ModeGame::Vertical);
}
