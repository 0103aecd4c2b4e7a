/*
 * Covers the two other level encodings, key=value text and XML tile maps, and then the
 * starting-spiders field that they share with the main format. Texts are loaded by level number
 * through the fixture's resource map, or passed directly to the processing functions when the
 * error message matters. The results land in the same static model that the main reader fills, but
 * with rules of their own: the key=value reader leaves the palette empty and keeps a negative move
 * count, while the XML reader builds a palette and insists on a full field.
 */
#include "level_fixture.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using ::testing::HasSubstr;

using KeyValueReaderTest = LevelFixture;

TEST_F(KeyValueReaderTest, ReadsModeLimitMissionsAndRows) {
  // The line with a comma before data= is not taken as a row. In the last row the empty piece
  // between two commas takes up no column, so 7,,0,5 fills columns 0, 1 and 2 with 7, 0 and 5.
  resources["Levels/7"] = "GM=1\nLMT= -3\nMNS 5000/0/4\nignored,line\ndata=\r\n1, 2,3\r\n7,,0,5\n";
  ASSERT_TRUE(LevelData::LoadDataFromLocal(7));
  EXPECT_EQ(LevelData::mode, ModeGame::Animals);
  // This reader stores the move count as given.
  EXPECT_EQ(LevelData::LimitAmount(), -3);
  EXPECT_EQ(LevelData::map[0], 1);
  EXPECT_EQ(LevelData::map[2], 3);
  EXPECT_EQ(LevelData::map[11], 7);
  EXPECT_EQ(LevelData::map[12], 0);
  EXPECT_EQ(LevelData::map[13], 5);
  EXPECT_TRUE(LevelData::colorsDict.empty());

  // Three numbers but two goals, because an amount of 0 makes none.
  ASSERT_EQ(LevelData::requestMissions.size(), 2u);
  EXPECT_EQ(LevelData::GetMission(MissionType::Stars)->amount, 5000);
  EXPECT_EQ(LevelData::GetMission(MissionType::Entity)->amount, 4);
  EXPECT_EQ(LevelData::GetMission(MissionType::CircleEntity), std::nullopt);
}

TEST_F(KeyValueReaderTest, ScoreTargetIsTheStarsMission) {
  // The 0 on the first line makes no Stars goal, so the score comes from the 700 on the second.
  resources["Levels/8"] = "MNS 0/2\nMNS 700/0/1\n";
  resources["Levels/9"] = "GM=0\n";
  // Each load starts a fresh list of goals.
  EXPECT_EQ(LevelData::GetScoreTarget(8), 700);
  // Without a Stars goal the score target is 0, and the 700 of the load before must not linger.
  EXPECT_EQ(LevelData::GetScoreTarget(9), 0);
  EXPECT_TRUE(LevelData::requestMissions.empty());
}

TEST_F(KeyValueReaderTest, BadCellStopsWithFileAndLine) {
  LevelData::requestMissions.emplace_back(1, MissionType::Stars);
  EXPECT_FALSE(LevelData::ProcessGameDataFromString("GM=0\ndata=\n1,2\n1,z\n", "Levels/4", error));
  EXPECT_THAT(error, HasSubstr("while loading 'Levels/4', line 4"));
  // Row 1 was being filled when the z stopped it, so the cell before it is already stored.
  EXPECT_EQ(LevelData::map[11], 1);
}

TEST_F(KeyValueReaderTest, UnknownModeAndEndlessMovesAreRefused) {
  for (const char* text : {"GM=7\n", "GM=-1\n", "LMT=16777217\n"}) {
    EXPECT_FALSE(LevelData::ProcessGameDataFromString(text, "Levels/4", error)) << text;
    EXPECT_THAT(error, HasSubstr("while loading 'Levels/4', line 1"));
  }
  // None of the refused values may reach the model, so the starting mode is still there.
  EXPECT_EQ(LevelData::mode, ModeGame::Vertical);
}

using XmlReaderTest = LevelFixture;

namespace {

std::string tileMap(std::string_view properties, int tiles, std::string_view firstTiles) {
  std::string xml = "<?xml version=\"1.0\"?>\n<map>\n<properties>\n" + std::string(properties) +
                    "</properties>\n<layer><data>\n" + std::string(firstTiles);
  for (int i = 0; i < tiles; ++i) xml += "<tile gid=\"0\"/>";
  return xml + "\n</data></layer></map>\n";
}

}  // namespace

TEST_F(XmlReaderTest, ReadsPropertiesTilesAndPalette) {
  // Four tiles of its own and 766 empty ones make the full 770. A tile without a gid counts as an
  // empty cell, and the unknown property is skipped.
  resources["Levels/3"] = tileMap(
      "<property name=\"GM\" value=\"2\"/><property name=\"LMT\" value=\"33\"/>"
      "<property name=\"COLORS\" value=\"3\"/><property name=\"STAR1\" value=\"10\"/>"
      "<property name=\"STAR2\" value=\"20\"/><property name=\"STAR3\" value=\"30\"/>"
      "<property name=\"other\" value=\"x\"/>\n",
      766, "<tile gid=\"4\"/><tile gid=\"7\"/><tile/><tile gid=\"2\"/>");
  // Left over from an earlier level, as it were; the XML load must clear it.
  LevelData::requestMissions.emplace_back(1, MissionType::Stars);
  ASSERT_TRUE(LevelData::LoadDataFromXML(3)) << (log.empty() ? "" : log.back());
  EXPECT_TRUE(LevelData::requestMissions.empty());
  EXPECT_EQ(LevelData::mode, ModeGame::Rounded);
  EXPECT_EQ(LevelData::LimitAmount(), 33);
  EXPECT_EQ(LevelData::colors, 3);
  EXPECT_EQ(LevelData::star1, 10);
  EXPECT_EQ(LevelData::star2, 20);
  EXPECT_EQ(LevelData::star3, 30);
  EXPECT_EQ(LevelData::map[0], 4);
  EXPECT_EQ(LevelData::map[1], 7);
  EXPECT_EQ(LevelData::map[2], 0);
  EXPECT_EQ(LevelData::map[3], 2);
  // Codes 4 and 2 in order of appearance; the 7 between them gives no colour.
  EXPECT_THAT(palette(), ElementsAre(BallColor::violet, BallColor::green));
}

TEST_F(XmlReaderTest, EmptyFieldGetsDefaultPalette) {
  ASSERT_TRUE(LevelData::ProcessGameDataFromXML(tileMap("<property name=\"COLORS\" value=\"2\"/>", 770, ""),
                                                "Levels/1", error))
      << error;
  EXPECT_THAT(palette(), ElementsAre(BallColor::yellow, BallColor::red));
}

TEST_F(XmlReaderTest, MalformedDocumentsFailWithFileAndLine) {
  EXPECT_FALSE(LevelData::ProcessGameDataFromXML("<map>\n<layer>\n</map>", "Levels/6", error));
  EXPECT_THAT(error, HasSubstr("while loading 'Levels/6', line 3"));
  EXPECT_FALSE(LevelData::ProcessGameDataFromXML(tileMap("", 0, "<tile gid=\"1\"/>\n<tile gid=\"q\"/>"),
                                                 "Levels/6", error));
  EXPECT_THAT(error, HasSubstr("line 7"));
  // Well-formed XML, but 10 tiles do not fill the field.
  EXPECT_FALSE(LevelData::ProcessGameDataFromXML(tileMap("", 10, ""), "Levels/6", error));
  EXPECT_THAT(error, HasSubstr("10 tiles"));
}

// The optional starting-spiders field reads the same in all three encodings, starts from 0 on
// every read, and is kept within the six places beside the field.
struct SpiderField {
  const char* name;
  // Common signature of the three readers: text, resource name and the error to fill.
  bool (*read)(std::string_view, std::string_view, std::string&);
  std::string withThree, withNine, without;
};

class StartingSpidersTest : public LevelFixture, public ::testing::WithParamInterface<SpiderField> {};

// The order of the three reads matters. The count of 3 must be in the model before the text
// without the field is read, or the 0 would prove nothing.
TEST_P(StartingSpidersTest, AreReadCappedAndForgottenByTheNextLevel) {
  const SpiderField& f = GetParam();
  ASSERT_TRUE(f.read(f.withThree, "Levels/5", error)) << error;
  EXPECT_EQ(LevelData::spiders, 3);
  ASSERT_TRUE(f.read(f.without, "Levels/6", error)) << error;
  EXPECT_EQ(LevelData::spiders, 0);
  ASSERT_TRUE(f.read(f.withNine, "Levels/7", error)) << error;
  EXPECT_EQ(LevelData::spiders, LevelData::maxSpiders);
  // Only the capped 9 is worth a warning; the 3 and the absent field leave the log empty.
  ASSERT_EQ(log.size(), 1u);
  EXPECT_THAT(log[0], HasSubstr("while loading 'Levels/7'"));
  EXPECT_THAT(log[0], HasSubstr("9 spiders"));
}

// Fits the main reader to the signature the table needs by dropping the builder fields, which the
// spider test has no use for.
bool readMain(std::string_view text, std::string_view name, std::string& error) {
  LevelFileFields fields;
  return readMainLevel(text, name, fields, error);
}

// The XML texts carry all 770 tiles, since a short field would be refused before the spiders could
// be checked. The key=value texts may leave the rows out.
INSTANTIATE_TEST_SUITE_P(
    ThreeEncodings, StartingSpidersTest,
    ::testing::Values(
        SpiderField{"Main", readMain, "MODE 0\nSPIDERS 3\n1 2\n", "SPIDERS 9\n1\n", "MODE 0\n1\n"},
        SpiderField{"KeyValue", LevelData::ProcessGameDataFromString, "GM=0\nSPIDERS=3\ndata=\n1,2\n",
                    "SPIDERS=9\n", "GM=0\n"},
        SpiderField{"Xml", LevelData::ProcessGameDataFromXML,
                    tileMap("<property name=\"SPIDERS\" value=\"3\"/>", 770, ""),
                    tileMap("<property name=\"SPIDERS\" value=\"9\"/>", 770, ""), tileMap("", 770, "")}),
    [](const auto& test) { return test.param.name; });
TEST_F(XmlReaderTest, UnknownModeAndEndlessMovesAreRefused) {
  for (const char* property :
       {"<property name=\"GM\" value=\"3\"/>", "<property name=\"LMT\" value=\"100000\"/>"}) {
    EXPECT_FALSE(LevelData::ProcessGameDataFromXML(tileMap(property, 770, ""), "Levels/6", error))
        << property;
    EXPECT_THAT(error, HasSubstr("while loading 'Levels/6', line 4"));
  }
}
