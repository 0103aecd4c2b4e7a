#include "ball/ball_physics.h"
#include "support/played_scene.h"

#include <cmath>

namespace {

using engine::GameObject;
using engine::Vec2;
using CellPlacement = PlayedScene;

// Green and red rows in turn: a red shot under a green row bursts nothing.
std::string stripedRows(int from, int to) {
  // Rows 1 to 14 end on an even, green row, which is what red shots aimed at row 15 meet.
  std::string rows;
  for (int r = from; r <= to; ++r) rows += r % 2 ? " 3 3 3 3 3 3 3 3 3 3 3\n" : "2 2 2 2 2 2 2 2 2 2 2\n";
  return rows;
}

// Both positions are read at the same moment, so a scroll that carries ball and cell together adds
// nothing. A ball without a cell gives a huge distance and so fails the upper limits.
float offCell(GameObject& b) {
  auto* bc = b.getComponent<ball>();
  if (!bc || !bc->mesh) return 1e9f;
  return engine::distance(b.transform().position(), bc->mesh->transform().position());
}

TEST_F(CellPlacement, AShotTakenWhileTheFieldScrollsSettlesOnItsCellAndWobblesOnlyALittle) {
  // A tall field: every shot's clean-up scrolls it down, and the next shot can be taken meanwhile.
  load(verticalLevel(stripedRows(1, 14)));
  GameObject* meshes = e.find("-Meshes");
  setLauncherColor(BallColor::red);
  shootAt(cellPos(15, 2));
  // The next ball is armed while the clean-up still scrolls: shot now, before the launcher is ready.
  ASSERT_TRUE(runUntil([&] { return catapultBall() && catapultBall()->newBall && !ms().newBall; }));
  float y0 = meshes->transform().position().y;
  ASSERT_TRUE(runUntil([&] { return meshes->transform().position().y != y0; }, 30)) << "no scroll";

  setLauncherColor(BallColor::red);
  engine::Ref<GameObject> shot = catapult();
  shootAt(cellPos(15, 8));
  ASSERT_TRUE(runUntil([&] { return shot && shot->layer() == ballLayers::Ball; }, 120));
  float worst = 0;
  for (int i = 0; i < 90; ++i) {
    worst = std::max(worst, offCell(*shot));
    frames(1);
  }
  EXPECT_LT(worst, 0.25f) << "the knock wobble threw the ball off its cell";
  EXPECT_LT(offCell(*shot), 1e-3f) << "the ball rests off its cell";
  EXPECT_EQ(shot->getComponent<ball>()->mesh->getComponent<Grid>()->Busy(), shot.get());
}

}  // namespace

namespace {

TEST_F(CellPlacement, ABallKnockedFromItsOwnPlaceWhileTheFieldScrollsStaysOnItsCell) {
  load(verticalLevel(stripedRows(1, 3)));
  GameObject* meshes = e.find("-Meshes");
  GameObject* b = cell(2, 5)->getComponent<Grid>()->Busy();
  ASSERT_NE(b, nullptr);
  auto table = std::make_shared<AnimTable::element_type>();
  // Knocked from its own position, the ball has no direction to be pushed in, so a gap can come
  // only from the scroll.
  b->getComponent<ball>()->PlayHitAnimCorStart(b->transform().position(), 0, table);
  float worst = 0;
  for (int i = 0; i < 30; ++i) {
    // Thirty steps of 0.1 move the field 3 units; a ball animated around its starting point would
    // be left far behind.
    meshes->transform().translate({0, -0.1f});
    frames(1);
    worst = std::max(worst, offCell(*b));
  }
  EXPECT_LT(worst, 1e-3f);
}

}  // namespace

namespace {

TEST_F(CellPlacement, CellsTouchedByTheLauncherBallsWhileSwitchedOnStayFree) {
  load(verticalLevel(stripedRows(1, 3)));
  // A stopping ball switches every cell on; the cells under the waiting launcher balls feel them.
  creatorBall::Instance->EnableGridColliders();
  frames(3);
  creatorBall::Instance->OffGridColliders();
  int touchedByLauncher = 0;
  for (GameObject* c : e.findAllWithTag("Mesh")) {
    Grid* g = c->getComponent<Grid>();
    // The raw field can name a launcher ball, but Busy() must not report it as an occupant.
    if (GameObject* b = g->busy.get(); b && b->layer() == ballLayers::Flying) {
      ++touchedByLauncher;
      EXPECT_EQ(g->Busy(), nullptr) << "a launcher ball occupies cell '" << c->name() << "'";
    }
    if (GameObject* b = g->Busy()) {
      EXPECT_LT(engine::distance(b->transform().position(), c->transform().position()), 0.3f);
    }
  }
  EXPECT_GT(touchedByLauncher, 0) << "the launcher balls touched no cell: the case is not tested";
}

}  // namespace
