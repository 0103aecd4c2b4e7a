/*
 * Gives the level tests a common base that swaps the game's log, text loader and random source for
 * ones a test controls. A case fills the resource map or passes text straight to the reader, then
 * inspects the static LevelData model, the builder fields and the captured lines.
 */
#pragma once

#include "level/LevelData.h"
#include "level/LevelServices.h"
#include "level/main_level_reader.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

/// Starts every case from the model's initial values, with in-memory resources and a captured log.
class LevelFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    LevelData::resetClassState();
    LevelServices::SetLog([this](std::string_view line) { log.emplace_back(line); });
    LevelServices::SetTextLoader([this](std::string_view name) -> std::optional<std::string> {
      const auto found = resources.find(std::string(name));
      if (found == resources.end()) return std::nullopt;
      return found->second;
    });
  }

  void TearDown() override {
    // The log and loader callbacks capture this fixture, so they must be replaced before it is
    // destroyed.
    LevelServices::SetLog({});
    LevelServices::SetTextLoader({});
    LevelServices::SetRandom({});
  }

  bool read(std::string_view text, std::string_view name = "Levels/12") {
    return readMainLevel(text, name, fields, error);
  }

  // Cells lie row after row, 11 to a row: row 1, column 2 is index 13.
  static int cell(int row, int column) { return LevelData::map[column + row * LevelData::mapColumns]; }

  static std::vector<BallColor> palette() {
    std::vector<BallColor> colors;
    for (const auto& [key, color] : LevelData::colorsDict) {
      // Compares before the push, so the size is the key expected next.
      EXPECT_EQ(key, static_cast<int>(colors.size())) << "palette keys run 0, 1, 2 ...";
      colors.push_back(color);
    }
    return colors;
  }

  // One object serves all reads of a case; a test that needs untouched fields passes its own.
  LevelFileFields fields;
  std::string error;
  std::vector<std::string> log;
  std::map<std::string, std::string> resources;
};
