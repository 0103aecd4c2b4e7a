#include "engine/render/camera.h"

#include "board/BoardSizeController.h"
#include "board/CameraSize.h"
#include "map/MapCamera.h"

#include "engine/engine.h"
#include "engine/platform/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_image.h"

#include <gtest/gtest.h>

namespace {

using engine::Vec2;

TEST(CameraSize, ZoomComesFromTheScreenShape) {
  struct Case {
    Vec2 screen;
    float size;
  };
  // The size does not simply grow with height over width: 1920 / 1080 = 1.78 gives 7.1, but both
  // 1.76 and 2.17 give 7.2.
  for (const Case& c :
       {Case{{1080, 1920}, 7.1f}, Case{{800, 1280}, 6.4f}, Case{{1536, 2048}, 5.34f}, Case{{640, 960}, 6},
        Case{{480, 800}, 6.68f}, Case{{1080, 2340}, 7.2f}, Case{{1000, 1760}, 7.2f}}) {
    SCOPED_TRACE(c.screen.y);
    EXPECT_FLOAT_EQ(CameraSize::sizeForRatio(CameraSize::ratioOf(c.screen)), c.size);
  }
}

TEST(CameraSize, OnlyTheMapSceneIsZoomed) {
  for (const char* scene : {"map", "game"}) {
    engine::Engine e{1};
    e.setScreenSize({1080, 1920});
    e.registerScene(scene, [](engine::Engine& en) {
      engine::GameObject& cam = en.createObject("Main Camera");
      // The 3 matches none of the zoom sizes, so finding it again in the game scene shows that
      // CameraSize left the camera alone.
      cam.addComponent<engine::Camera>().orthographicSize = 3;
      cam.addComponent<CameraSize>();
    });
    ASSERT_TRUE(e.loadSceneNow(scene));
    EXPECT_FLOAT_EQ(engine::Camera::main(e)->orthographicSize, std::string(scene) == "map" ? 7.1f : 3)
        << scene;
  }
}

TEST(BoardSizeController, BoardIsScaledToTheReferenceAndShrunkOnlyWhenTooWide) {
  engine::log::silence();
  struct Case {
    float referencePx;
    float expectedScale;
  };
  // A 1080-pixel-wide screen; the board itself is 300 units wide.
  for (const Case& c : {Case{900, 3.0f}, Case{1200, 4.0f * 0.9f}}) {
    SCOPED_TRACE(c.referencePx);
    engine::Engine e{1};
    e.setScreenSize({1080, 1920});
    engine::GameObject& root = e.createObject("Canvas");
    auto& canvas = root.addComponent<engine::Canvas>();
    float units = c.referencePx / canvas.pixelScale();
    auto& scaler = e.createObject("Scaler", &root).addComponent<engine::UIElement>();
    scaler.size = {units, 10};
    auto& board = e.createObject("Board", &root).addComponent<engine::UIElement>();
    // Works out to 300 / pixelScale, so the board covers 300 pixels in both cases. Scaled by 900 /
    // 300 = 3 it stays within the 1080 pixels; scaled by 1200 / 300 = 4 it would be 1200 wide, so
    // a further 1080 / 1200 = 0.9 brings it back.
    board.size = {units / (c.referencePx / 300), 10};
    auto& fit = root.addComponent<BoardSizeController>();
    fit.gameBoardScaler = &scaler;
    fit.gameBoard = &board;
    fit.mainCanvas = &canvas;
    e.frame(1 / 60.f);
    EXPECT_NEAR(board.transform().localScale().x, c.expectedScale, 1e-3f);
    EXPECT_NEAR(board.transform().localScale().y, c.expectedScale, 1e-3f);
  }
}

// A 540 × 960 screen looking at a map 8 units wide and 40 high.
class MapCameraTest : public ::testing::Test {
 protected:
  engine::Engine e{1};
  MapCamera* mc = nullptr;
  engine::Camera* cam = nullptr;

  void SetUp() override {
    e.setScreenSize({540, 960});
    engine::GameObject& o = e.createObject("Main Camera");
    cam = &o.addComponent<engine::Camera>();
    // This is half the view height: the view is 14 high and 14 × 540 / 960 = 7.875 wide, which
    // just fits the 8 of the bounds.
    cam->orthographicSize = 7;
    mc = &o.addComponent<MapCamera>();
    mc->Camera = cam;
    mc->Bounds = {{-4, -7}, {4, 33}};
    mc->SetPosition({0, 10});
    e.frame(1 / 60.f);
  }
  Vec2 at() const { return mc->transform().position(); }
  void touch(engine::TouchPhase phase, Vec2 p) {
    e.input().touchEvent(1, phase, p);
    e.frame(1 / 60.f);
  }
};

TEST_F(MapCameraTest, BoundsKeepTheViewInsideAndANarrowBoxPinsTheFarEdge) {
  mc->SetPosition({0, -100});
  EXPECT_FLOAT_EQ(at().y, -7 + 7);
  mc->SetPosition({0, 100});
  EXPECT_FLOAT_EQ(at().y, 33 - 7);
  // A box 10 wide under a view 12 wide: the view's right edge sits on the box's.
  e.setScreenSize({960, 1120});
  mc->Bounds = {{-5, -7}, {5, 33}};
  for (float x : {-20.0f, 0.0f, 20.0f}) {
    mc->SetPosition({x, 10});
    // Half the view width is 14 × 960 / 1120 / 2 = 6, so the centre ends at -1 whatever x was
    // asked for.
    EXPECT_NEAR(at().x, 5 - 6, 1e-5f);
  }
}

TEST_F(MapCameraTest, OneFingerDragsTheMapAndTheGlideShrinksBySixthsAFrame) {
  touch(engine::TouchPhase::Began, {270, 400});
  touch(engine::TouchPhase::Moved, {270, 340});  // finger down 60 px: the view moves up
  float perPixel = 14.0f / 960;
  EXPECT_NEAR(at().y, 10 + 60 * perPixel, 1e-4f);
  EXPECT_EQ(mc->deltaV, (Vec2{0, 60}));
  touch(engine::TouchPhase::Ended, {270, 340});
  float before = mc->deltaV.y;
  Vec2 p0 = at();
  e.frame(1 / 60.f);
  EXPECT_NEAR(mc->deltaV.y, before * 5 / 6, 1e-3f);
  EXPECT_NEAR(at().y - p0.y, mc->deltaV.y / 30, perPixel / 2) << "to the nearest whole pixel";
  // The glide ends: the camera stands still.
  for (int i = 0; i < 120; ++i) e.frame(1 / 60.f);
  Vec2 still = at();
  e.frame(1 / 60.f);
  EXPECT_EQ(at(), still);
  EXPECT_EQ(mc->deltaV, Vec2{});
}

// A step over the interface neither moves the map nor leaves a glide for after the lift; once the
// finger is off the interface the same drag moves the map again.
TEST_F(MapCameraTest, DragOverTheInterfaceNeitherMovesNorGlides) {
  engine::GameObject& canvas = e.createObject("Canvas");
  canvas.addComponent<engine::Canvas>();
  e.createObject("Panel", &canvas).addComponent<engine::UIImage>().size = {540, 960};
  touch(engine::TouchPhase::Began, {270, 400});
  touch(engine::TouchPhase::Moved, {270, 340});
  EXPECT_FLOAT_EQ(at().y, 10);
  EXPECT_EQ(mc->deltaV, Vec2{});
  canvas.setActive(false);
  touch(engine::TouchPhase::Ended, {270, 340});
  e.frame(1 / 60.f);
  EXPECT_FLOAT_EQ(at().y, 10);

  canvas.setActive(true);
  touch(engine::TouchPhase::Began, {270, 400});
  touch(engine::TouchPhase::Moved, {270, 370});
  canvas.setActive(false);
  touch(engine::TouchPhase::Moved, {270, 340});
  EXPECT_NEAR(at().y, 10 + 30 * 14.0f / 960, 1e-4f);
  EXPECT_EQ(mc->deltaV, (Vec2{0, 30}));
}

TEST_F(MapCameraTest, MouseDragAndWheelScrollTheMapOnTheDesktop) {
  e.input().pointerMoved({270, 400});
  e.input().buttonPressed(0, {270, 400});
  e.frame(1 / 60.f);
  e.input().pointerMoved({270, 304});
  e.frame(1 / 60.f);
  EXPECT_NEAR(at().y, 10 + 96 * 14.0f / 960, 1e-4f);
  e.input().buttonReleased(0, {270, 304});
  e.frame(1 / 60.f);
  EXPECT_FALSE(mc->touched);

  mc->deltaV = {};
  Vec2 p = at();
  e.input().wheelScrolled({0, 2});
  e.frame(1 / 60.f);
  EXPECT_NEAR(at().y, p.y + 2 * MapCamera::kWheelStep, 14.0f / 960 / 2) << "to the nearest whole pixel";
  e.input().wheelScrolled({0, -100});
  e.frame(1 / 60.f);
  EXPECT_FLOAT_EQ(at().y, 0);  // stopped by the bottom of the map
}

// A renderer moves what it drew only when the map moved by whole pixels.
TEST_F(MapCameraTest, TheViewMovesByWholePixelsKeepingTheRestAndStandsOnAnEdge) {
  const float perPixel = 14.0f / 960;
  auto pixelsFrom = [&](float y) { return (at().y - y) / perPixel; };
  touch(engine::TouchPhase::Began, {270, 400});
  // A finger creeping up by 0.4 px a frame: the view follows a whole pixel at a time.
  const float y0 = at().y;
  float finger = 400;
  for (float expected : {0.0f, 1.0f, 1.0f, 2.0f, 2.0f, 2.0f, 3.0f}) {
    finger += 0.4f;
    touch(engine::TouchPhase::Moved, {270, finger});
    EXPECT_NEAR(pixelsFrom(y0), -expected, 1e-2f) << "the finger " << finger - 400 << " px up";
  }
  // Dragged past the bottom, the view stands on it, and moves on from there by whole pixels.
  touch(engine::TouchPhase::Moved, {270, 2000});
  EXPECT_FLOAT_EQ(at().y, 0);
  touch(engine::TouchPhase::Moved, {270, 1997.3f});
  EXPECT_NEAR(pixelsFrom(0), 3, 1e-2f);
  // Put somewhere, it is there exactly.
  mc->SetPosition({0, 10.123f});
  EXPECT_FLOAT_EQ(at().y, 10.123f);
}

}  // namespace
