// Lights, clouds and black holes in the three file forms, and files without them reading as they
// always did.
#include "level_fixture.h"

#include <gmock/gmock.h>

using ::testing::HasSubstr;

namespace {

enum class Form { Main, KeyValue, TileMap };

std::string_view formName(Form form) {
  return form == Form::Main ? "main" : form == Form::KeyValue ? "key-value" : "tile map";
}

/// A Vertical level whose row 0 holds `cells`, written in `form`.
std::string levelIn(Form form, const std::vector<std::string>& cells) {
  std::string text;
  switch (form) {
    case Form::Main:
      text = "MODE 0\nSIZE 11/70\nLIMIT 0/30\nCOLOR LIMIT 3\nSTARS 1/2/3\n";
      for (const std::string& c : cells) text += c + " ";
      return text + "\n";
    case Form::KeyValue:
      text = "GM=0\nLMT=30\ndata=\n";
      for (const std::string& c : cells) text += c + ",";
      return text + "\n";
    case Form::TileMap:
      text = "<map><properties><property name=\"GM\" value=\"0\"/></properties><layer><data>";
      for (const std::string& c : cells) text += "<tile gid=\"" + c + "\"/>";
      for (size_t i = cells.size(); i < static_cast<size_t>(LevelData::mapSize); ++i) text += "<tile/>";
      return text + "</data></layer></map>";
  }
  return text;
}

class SpecialBallCodes : public LevelFixture, public ::testing::WithParamInterface<Form> {
 protected:
  bool readIn(const std::vector<std::string>& cells) {
    const std::string text = levelIn(GetParam(), cells);
    switch (GetParam()) {
      case Form::Main:
        return read(text);
      case Form::KeyValue:
        return LevelData::ProcessGameDataFromString(text, "Levels/12", error);
      case Form::TileMap:
        return LevelData::ProcessGameDataFromXML(text, "Levels/12", error);
    }
    return false;
  }
};

TEST_P(SpecialBallCodes, EachLetterPlacesItsBall) {
  ASSERT_TRUE(readIn({"1", "L", "C", "H", "2", "3"})) << error;
  EXPECT_EQ(cell(0, 1), static_cast<int>(BallColor::light));
  EXPECT_EQ(cell(0, 2), static_cast<int>(BallColor::cloud));
  EXPECT_EQ(cell(0, 3), static_cast<int>(BallColor::black_hole));
  // The balls' tags are the names the game's rules look for.
  EXPECT_EQ(ballColorName(static_cast<BallColor>(cell(0, 1))), "light");
  EXPECT_EQ(ballColorName(static_cast<BallColor>(cell(0, 2))), "cloud");
  EXPECT_EQ(ballColorName(static_cast<BallColor>(cell(0, 3))), "black_hole");
  // Special balls are no colour of the launcher (the key-value form leaves the palette alone).
  if (GetParam() != Form::KeyValue) {
    EXPECT_THAT(palette(), ::testing::ElementsAre(BallColor::blue, BallColor::green, BallColor::red));
  }
}

// Every file that read before reads to the same cells: digits keep their codes and 8 and 9 stay
// meaningless (an empty ball).
TEST_P(SpecialBallCodes, FilesWithoutLettersReadAsBefore) {
  ASSERT_TRUE(readIn({"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"})) << error;
  for (int c = 0; c <= 7; ++c) EXPECT_EQ(cell(0, c), c) << c;
  for (int c : {8, 9}) EXPECT_EQ(ballColorName(static_cast<BallColor>(cell(0, c))), "") << c;
}

TEST_P(SpecialBallCodes, OtherLettersAreStillRefused) {
  for (const char* bad : {"x", "l", "B"}) {
    error.clear();
    EXPECT_FALSE(readIn({"1", bad})) << bad;
    EXPECT_THAT(error, HasSubstr("L, C or H")) << bad;
  }
}

INSTANTIATE_TEST_SUITE_P(AllForms, SpecialBallCodes,
                         ::testing::Values(Form::Main, Form::KeyValue, Form::TileMap), [](const auto& test) {
                           std::string name(formName(test.param));
                           std::erase_if(name, [](char c) { return c == ' ' || c == '-'; });
                           return name;
                         });

using NumericCells = LevelFixture;

// The numeric forms never reach a special ball by number: a code above 7 is an empty ball, as it
// always looked.
TEST_F(NumericCells, NumbersAboveSevenStayEmptyBalls) {
  ASSERT_TRUE(LevelData::ProcessGameDataFromString("GM=0\ndata=\n11,12,13,99\n", "Levels/4", error)) << error;
  for (int c = 0; c < 4; ++c) EXPECT_EQ(ballColorName(static_cast<BallColor>(cell(0, c))), "") << c;
}

// A main-form row may begin with a letter without being taken for a header line.
TEST_F(NumericCells, RowsBeginningWithALetterAreRows) {
  ASSERT_TRUE(
      read("MODE 0\nSIZE 11/70\nLIMIT 0/30\nCOLOR LIMIT 2\nSTARS 1/2/3\n1 1 2 2\nL 1 2\nC 2 1\nH 1\n"))
      << error;
  EXPECT_EQ(cell(1, 0), static_cast<int>(BallColor::light));
  EXPECT_EQ(cell(2, 0), static_cast<int>(BallColor::cloud));
  EXPECT_EQ(cell(3, 0), static_cast<int>(BallColor::black_hole));
  EXPECT_EQ(LevelData::LimitAmount(), 30);
  EXPECT_EQ(LevelData::colors, 2);
}

}  // namespace
