// The score bar's star marks: at their thresholds, never piled on each other.

#include "level/LevelData.h"
#include "ui/ProgressStarMarks.h"

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/ui/ui_element.h"

#include <gtest/gtest.h>

namespace {

TEST(StarMarks, StandAtTheirThresholdsAndKeepAStarsWidthApart) {
  struct Case {
    int star1, star2, star3;
    float x1, x2, x3;  // expected centres on a bar 200 wide, 0 in its middle
  };
  const float gap = ProgressStarMarks::kMarkGap;
  const Case cases[] = {
      {1000, 2000, 4000, -50, 0, 100},                    // far apart: where the scores are
      {7000, 7500, 8300, 100 - 2 * gap, 100 - gap, 100},  // level 1's close thresholds
      {3000, 3000, 3000, 100 - 2 * gap, 100 - gap, 100},  // all at once
  };
  for (const Case& c : cases) {
    engine::Engine e;
    engine::GameObject& bar = e.createObject("Bar");
    bar.addComponent<engine::UIElement>().size = {200, 12};
    auto& marks = bar.addComponent<ProgressStarMarks>();
    for (size_t i = 0; i < marks.marks.size(); ++i) marks.marks[i] = &e.createObject("Mark", &bar);
    LevelData::star1 = c.star1;
    LevelData::star2 = c.star2;
    LevelData::star3 = c.star3;
    e.frame(1.0f / 60);
    EXPECT_NEAR(marks.marks[0]->transform().localPosition().x, c.x1, 0.5f) << c.star1;
    EXPECT_NEAR(marks.marks[1]->transform().localPosition().x, c.x2, 0.5f) << c.star2;
    EXPECT_NEAR(marks.marks[2]->transform().localPosition().x, c.x3, 0.5f) << c.star3;
  }
  LevelData::resetClassState();
}

}  // namespace
