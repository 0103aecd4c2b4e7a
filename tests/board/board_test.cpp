/*
 * Loads small levels written as text, runs the scene for some frames and checks the field that the
 * builder laid out. The tests reach the builder through creatorBall::Instance, which is read after
 * load() and at least one frame. They cover cell positions, top-row targets, the rounded field,
 * scrolling, new balls and grid colliders. Game state matters as well: scrolling changes it, and
 * the colour of a new ball depends on it.
 */
#include "ball/ball.h"
#include "board/LockLevelRounded.h"
#include "board_fixture.h"

#include "engine/physics/box_collider.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace {

const std::vector<std::string> kThreeRows = {"1 1 2 2 3 3 4 4 1 1 2", "1 2 2 3 3 4 4 1 1 2 0",
                                             "3 3 4 4 1 1 2 2 3 3 4"};

// Odd and even rows use different patterns of eleven codes. With 20 rows the last one lies 19 *
// 0.58 = 11.02 under the first, deep enough for the field to scroll.
std::vector<std::string> rowsOf(int n) {
  std::vector<std::string> rows;
  for (int i = 0; i < n; ++i) rows.push_back(i % 2 ? "1 2 3 4 1 2 3 4 1 2 3" : "3 4 1 2 3 4 1 2 3 4 1");
  return rows;
}

}  // namespace

// The header says 70 rows, yet rows 0 to 70 exist, which makes 71 * 11 = 781 cells.
TEST_F(Board, LaysOutSeventyOneRowsOfElevenCellsWithOddRowsShifted) {
  load(levelText(0, kThreeRows));
  frames(1);
  creatorBall* c = creatorBall::Instance;
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->squares.size(), 71u * 11u);
  EXPECT_EQ(c->lastRow, 70);
  engine::Vec2 origin = c->transform().position();
  // Offsets from the builder: 0.67 to the right per column, 0.58 down per row and 0.33 more on odd
  // rows. Row 69, column 10 is therefore at 6.7 + 0.33 = 7.03 and -40.02.
  struct Case {
    int row, col;
    float dx, dy;
  } cases[] = {{0, 0, 0, 0},
               {1, 0, 0.33f, -0.58f},
               {2, 3, 3 * 0.67f, -2 * 0.58f},
               {70, 10, 6.7f, -70 * 0.58f},
               {69, 10, 6.7f + 0.33f, -69 * 0.58f}};
  for (const Case& k : cases) {
    engine::GameObject* cell = c->GetSquare(k.row, k.col);
    ASSERT_NE(cell, nullptr);
    EXPECT_NEAR(cell->transform().localPosition().x, origin.x + k.dx, 1e-4f) << k.row << "," << k.col;
    EXPECT_NEAR(cell->transform().localPosition().y, origin.y + k.dy, 1e-4f) << k.row << "," << k.col;
    EXPECT_EQ(cell->tag(), "Mesh");
    EXPECT_FLOAT_EQ(cell->getComponent<Grid>()->offset, k.row % 2 ? 0.33f : 0.0f);
  }
  // One past the last row gives null rather than a wrong cell.
  EXPECT_EQ(c->GetSquare(71, 0), nullptr);
  // Names count from 1 along the row, while rows and columns count from 0.
  EXPECT_EQ(c->GetSquare(0, 0)->name(), "Mesh1");
  EXPECT_EQ(c->GetSquare(0, 1)->name(), "Mesh2");
}

// The top row has eight balls and three gaps, so eight targets and three stars are expected. The
// second row shows that lower balls are not targets and that its gap gets no star.
TEST_F(Board, VerticalTopRowBallsAreTargetsAndEmptyTopCellsGetStars) {
  load(levelText(0, {"1 0 2 0 3 3 4 4 1 1 0", "1 2 2 3 3 4 4 1 1 2 0"}));
  frames(2);
  creatorBall* c = creatorBall::Instance;
  std::vector<engine::GameObject*> stars;
  for (auto& o : e.objects())
    if (o->name() == "TargetStar") stars.push_back(o.get());
  ASSERT_EQ(stars.size(), 3u);
  for (engine::GameObject* s : stars) EXPECT_EQ(s->parent(), e.find("-Meshes"));
  // Stars made while the field is prepared count at once.
  EXPECT_EQ(mainscript::Instance->TargetCounter, 3);
  int targets = 0;
  for (engine::GameObject* b : e.find("-Meshes/-Ball")->children()) {
    // Compared by height with a small tolerance, because the cell positions are sums of floats.
    bool top = std::abs(b->transform().position().y - c->GetSquare(0, 0)->transform().position().y) < 1e-3f;
    EXPECT_EQ(b->getComponent<ball>()->isTarget, top);
    targets += top;
  }
  EXPECT_EQ(targets, 8);
  EXPECT_EQ(e.find("-Meshes/-Ball")->children().front()->tag(), "blue");
}

// Code 7 stands in row 1, column 5 of the text and ends up at cell (7, 5), six rows lower.
TEST_F(Board, RoundedFieldSitsSixRowsLowerAndSkipsTheStartScroll) {
  load(levelText(2, {"0 0 0 0 3 3 0 0 0 0 0", "0 0 0 0 1 7 1 0 0 0 0"}));
  frames(1);
  // The start order puts the builder last, so its PreTutorial is not undone by the controller.
  EXPECT_EQ(state(), GameState::PreTutorial);
  creatorBall* c = creatorBall::Instance;
  engine::GameObject* meshes = e.find("-Meshes");
  EXPECT_FLOAT_EQ(meshes->transform().position().y, 3.0f);
  EXPECT_NE(meshes->getComponent<LockLevelRounded>(), nullptr);
  engine::GameObject* top = e.find("TopBorder");
  EXPECT_EQ(top->parent(), nullptr);
  EXPECT_FALSE(top->getComponent<engine::SpriteRenderer>()->visible);
  engine::GameObject* centre = e.findWithTag("centerball");
  ASSERT_NE(centre, nullptr);
  engine::Vec2 cell = c->GetSquare(7, 5)->transform().position();
  EXPECT_NEAR(centre->transform().position().x, cell.x, 1e-4f);
  EXPECT_NEAR(centre->transform().position().y, cell.y, 1e-4f);
  // Long enough for a start scroll to have shown itself, as the deep field in the next test
  // finishes its own within 150 frames.
  frames(120);
  EXPECT_FLOAT_EQ(meshes->transform().position().y, 3.0f);
}

TEST_F(Board, StartScrollLiftsTheLowestBallToOnePointTwo) {
  load(levelText(0, rowsOf(20)));
  frames(1);
  EXPECT_EQ(state(), GameState::BlockedGame);
  frames(150);
  EXPECT_NEAR(lowestBall(), 1.2f, 0.02f);
  EXPECT_EQ(state(), GameState::PreTutorial);
}

// Three rows reach only 2 * 0.58 = 1.16 under the top. The state must still move on even though
// there is nothing to scroll.
TEST_F(Board, ShortFieldDoesNotScrollButStillReachesPreTutorial) {
  load(levelText(0, kThreeRows));
  frames(1);
  float before = e.find("-Meshes")->transform().position().y;
  frames(20);
  EXPECT_FLOAT_EQ(e.find("-Meshes")->transform().position().y, before);
  EXPECT_EQ(state(), GameState::PreTutorial);
}

// The first 150 frames let the start scroll finish at 1.2, so the movement measured afterwards
// comes from MoveLevelDown alone.
TEST_F(Board, ScrollInPlayPutsTheLowestBallAtPointTwoAndEndsInPlaying) {
  load(levelText(0, rowsOf(20)));
  frames(150);
  // Set to something other than Playing, so the final check proves that the scroll itself changed
  // the state.
  GamePlay::Instance->setGameStatus(GameState::Pause);
  creatorBall::Instance->MoveLevelDown();
  frames(150);
  EXPECT_NEAR(lowestBall(), 0.2f, 0.02f);
  EXPECT_EQ(state(), GameState::Playing);
}

TEST_F(Board, AddMeshAppendsOneRowOfCells) {
  load(levelText(0, kThreeRows));
  frames(1);
  creatorBall* c = creatorBall::Instance;
  c->AddMesh();
  EXPECT_EQ(c->lastRow, 71);
  EXPECT_EQ(c->squares.size(), 72u * 11u);
  // Column 10 is the last one, so the new row is complete.
  EXPECT_NE(c->GetSquare(71, 10), nullptr);
}

TEST_F(Board, NewLauncherBallTakesAFieldColourInPlayAndAPaletteColourOtherwise) {
  load(levelText(0, {"3 3 3 1 1 0 0 0 0 0 0"}));
  frames(30);
  creatorBall* c = creatorBall::Instance;
  // Only red is left on the field once the blue balls are gone.
  for (engine::GameObject* b : e.find("-Meshes/-Ball")->children())
    if (b->compareTag("blue")) b->setTag("red");
  GamePlay::Instance->setGameStatus(GameState::Playing);
  for (int i = 0; i < 10; ++i) {
    engine::GameObject* b = c->createBall({0, -4.6f}, BallColor::random, true, 1);
    EXPECT_EQ(b->tag(), "red");
    EXPECT_EQ(b->layer(), 17);
    e.destroy(b);
  }
  // Outside play the colours come from those the level was loaded with, so blue turns up again
  // although no field ball has that tag now.
  GamePlay::Instance->setGameStatus(GameState::Pause);
  std::set<std::string> seen;
  // Many draws, since a few could miss one of the two colours by chance.
  for (int i = 0; i < 40; ++i) {
    engine::GameObject* b = c->createBall({0, -4.6f}, BallColor::random, true, 1);
    seen.insert(b->tag());
    e.destroy(b);
  }
  EXPECT_EQ(seen, (std::set<std::string>{"red", "blue"}));
}

TEST_F(Board, GridCollidersAreOffAfterBuildingAndSwitchTogether) {
  load(levelText(0, kThreeRows));
  frames(1);
  creatorBall* c = creatorBall::Instance;
  auto allEnabled = [&](bool on) {
    // Compares with the wanted value, so the same check serves for all on and all off; a mix of
    // both fails either way.
    return std::all_of(c->squares.begin(), c->squares.end(), [&](auto& s) {
      return s->template getComponent<engine::BoxCollider>()->enabled() == on;
    });
  };
  EXPECT_TRUE(allEnabled(false));
  c->EnableGridColliders();
  EXPECT_TRUE(allEnabled(true));
  c->OffGridColliders();
  EXPECT_TRUE(allEnabled(false));
}

TEST_F(Board, EmptyBallIsAColourlessFieldBall) {
  load(levelText(0, kThreeRows));
  frames(1);
  engine::GameObject* empty = creatorBall::Instance->CreateEmptyBall({0.5f, -1});
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(empty->tag(), "empty");
  EXPECT_EQ(empty->layer(), 9);
  // The component is present but switched off.
  EXPECT_FALSE(empty->getComponent<ball>()->enabled());
  EXPECT_EQ(empty->getComponent<engine::SpriteRenderer>()->sortingOrder, 20);
  EXPECT_EQ(empty->parent(), e.find("-Meshes/-Ball"));
  EXPECT_EQ(empty->transform().position(), (engine::Vec2{0.5f, -1}));
}

// Both codes make the same kind of ball, so the 9 reads back as 8. Rows shorter than eleven codes
// leave their remaining cells empty.
TEST_F(Board, CodesEightAndNineBuildEmptyBallsThatLookEmpty) {
  load(levelText(0, {"1 8 2", "9 1 1"}));
  frames(1);
  EXPECT_EQ(fieldRows(2),
            "1 8 2 0 0 0 0 0 0 0 0\n"
            " 8 1 1 0 0 0 0 0 0 0 0\n");
  const engine::SpritePtr emptyLook = e.service<engine::SpriteLibrary>().get("ball_empty");
  int empty = 0;
  for (engine::GameObject* b : e.find("-Meshes/-Ball")->children()) {
    if (b->tag() != "empty") continue;
    ++empty;
    EXPECT_EQ(b->getComponent<engine::SpriteRenderer>()->sprite, emptyLook);
  }
  // Without this count the loop would also pass if it met no empty ball.
  EXPECT_EQ(empty, 2);
}
