// The score bar's star marks: each threshold marked at its true share of the bar, the stars kept
// apart when thresholds are close.

#include "level/LevelData.h"
#include "ui/ProgressStarMarks.h"

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/ui/ui_element.h"

#include <gtest/gtest.h>

namespace {

TEST(StarMarks, EachThresholdIsMarkedWhereItIsAndTheStarsKeepAStarsWidthApart) {
  struct Case {
    int star1, star2, star3;
    float at1, at2, at3;           // expected thresholds on a bar 200 wide, 0 in its middle
    float star1x, star2x, star3x;  // and the stars' centres
  };
  const float gap = ProgressStarMarks::kMarkGap;
  const Case cases[] = {
      // Far apart: each star on its threshold.
      {1000, 2000, 4000, -50, 0, 100, -50, 0, 100},
      // The middle threshold at 90 %: marked at 90 %, its star stands aside a little.
      {4000, 9000, 10000, -20, 80, 100, -20, 100 - gap, 100},
      // Level 1's close thresholds: the stars share out the room they need around them.
      {7000, 7500, 8300, 68.67f, 80.72f, 100, 100 - 2 * gap, 100 - gap, 100},
      // All at once.
      {3000, 3000, 3000, 100, 100, 100, 100 - 2 * gap, 100 - gap, 100},
      // Close at the start of the bar: they spread to both sides of the thresholds.
      {1000, 1200, 10000, -80, -76, 100, -92, -64, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.star1 << " " << c.star2 << " " << c.star3);
    engine::Engine e;
    engine::GameObject& bar = e.createObject("Bar");
    bar.addComponent<engine::UIElement>().size = {200, 12};
    auto& marks = bar.addComponent<ProgressStarMarks>();
    for (size_t i = 0; i < marks.marks.size(); ++i) {
      marks.marks[i] = &e.createObject("Mark", &bar);
      marks.ticks[i] = &e.createObject("Tick", &bar);
      marks.stars[i] = &e.createObject("Star", marks.marks[i].get());
    }
    LevelData::star1 = c.star1;
    LevelData::star2 = c.star2;
    LevelData::star3 = c.star3;
    e.frame(1.0f / 60);
    const float at[] = {c.at1, c.at2, c.at3}, star[] = {c.star1x, c.star2x, c.star3x};
    for (size_t i = 0; i < 3; ++i) {
      const float mark = marks.marks[i]->transform().localPosition().x;
      const float aside = marks.stars[i]->transform().localPosition().x;
      EXPECT_NEAR(mark, at[i], 0.05f) << "mark " << i + 1 << " at its true share of the bar";
      EXPECT_NEAR(mark + aside, star[i], 0.05f) << "star " << i + 1;
      EXPECT_EQ(marks.ticks[i]->activeSelf(), std::abs(aside) > ProgressStarMarks::kTickAfter)
          << "a tick shows where a star stood aside";
      EXPECT_NEAR(marks.ticks[i]->transform().localPosition().x, at[i], 0.05f);
    }
  }
  LevelData::resetClassState();
}

}  // namespace
