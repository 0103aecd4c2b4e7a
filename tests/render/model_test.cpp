// The rendering model without pixels: camera mapping, draw-list order, sprite library,
// particles, UI layout, buttons, sliders and UI hits.

#include "scene_fixture.h"

#include "engine/platform/log.h"
#include "engine/render/draw_list.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_burst.h"
#include "engine/render/sprite_library.h"
#include "engine/render/text_renderer.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_raycast.h"
#include "engine/ui/ui_slider.h"
#include "engine/ui/ui_text.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace render_test;
using engine::Color;
using engine::Image;
using engine::Vec2;

}  // namespace

namespace engine {
// GoogleTest finds this function by argument-dependent lookup, so it has to sit in namespace
// engine and not in the unnamed one. A failed comparison of two rects then prints their corners,
// such as (60,145)-(80,155).
void PrintTo(const Rect& r, std::ostream* os) {
  *os << "(" << r.min.x << "," << r.min.y << ")-(" << r.max.x << "," << r.max.y << ")";
}
}  // namespace engine

namespace {

// Checks each axis separately, so a failure tells whether x or y is off. The default eps leaves
// room for float rounding on the way through pixels and back.
void expectNear(Vec2 a, Vec2 b, float eps = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
}

TEST(CameraMapping, ScreenAndWorldRoundTrip) {
  struct Case {
    Vec2 screen;
    Vec2 camPos;
    float size;
  };
  // Pixels per world unit are the screen height divided by twice the size: 160 / 4 = 40 in the
  // first case, 1920 / 14 ≈ 137 in the second. The third is a landscape screen with the camera
  // moved on both axes.
  const Case cases[] = {{{90, 160}, {0, 0}, 2}, {{1080, 1920}, {0, 3.5f}, 7}, {{800, 480}, {-2, 1}, 5.34f}};
  for (const Case& c : cases) {
    Scene s;
    s.engine.setScreenSize(c.screen);
    s.camera->orthographicSize = c.size;
    s.camera->transform().setPosition(c.camPos);
    // The camera looks at the middle of the screen: on 90×160 px its own position lands on (45,
    // 80).
    expectNear(s.camera->worldToScreen(c.camPos), c.screen * 0.5f);
    // Screen y grows upwards like world y, so pixel (0, 0) is the corner with the smallest world
    // coordinates and the full screen size is the opposite one.
    expectNear(s.camera->screenToWorld({0, 0}), s.camera->visibleRect().min);
    expectNear(s.camera->screenToWorld(c.screen), s.camera->visibleRect().max);
    // orthographicSize is half the visible height: size 2 shows 4 units.
    EXPECT_NEAR(s.camera->visibleRect().height(), 2 * c.size, 1e-4f);
    for (Vec2 w : {Vec2{1.5f, -2}, Vec2{-3, 4}})
      expectNear(s.camera->screenToWorld(s.camera->worldToScreen(w)), w);
  }
}

// With no camera the answer is null, and with no tagged one the first camera serves. A tagged
// camera wins although it was made later, but only while its object is active: switching it off
// brings the first one back without a frame in between.
TEST(CameraMapping, MainPrefersTheTaggedCamera) {
  engine::Engine e;
  EXPECT_EQ(engine::Camera::main(e), nullptr);
  auto& first = e.createObject("A").addComponent<engine::Camera>();
  EXPECT_EQ(engine::Camera::main(e), &first);
  auto& tagged = e.createObject("B");
  tagged.setTag("MainCamera");
  auto& main = tagged.addComponent<engine::Camera>();
  EXPECT_EQ(engine::Camera::main(e), &main);
  tagged.setActive(false);
  EXPECT_EQ(engine::Camera::main(e), &first);
}

// Builds a fresh list on each call and names the object behind each draw command, in drawing
// order. An object with two renderers therefore appears twice.
std::vector<std::string> drawOrder(engine::Engine& e) {
  std::vector<std::string> names;
  for (auto& c : engine::buildDrawList(e)) names.push_back(c.source->gameObject().name());
  return names;
}

// The layer outweighs the other keys: "back" has order 9 and still comes first, because its layer
// is the lowest. Within "Balls", order 1 goes before order 2, and z = 5 moves "far" ahead of two
// sprites made before it. Those two tie on every key and keep their creation order. Canvas items
// follow all the world sprites, even the "Front" layer.
TEST(DrawList, SortsByLayerOrderDepthThenCreation) {
  Scene s;
  auto add = [&](const char* name, const char* layer, int order, float z = 0) {
    auto& r = s.sprite(name, Image(4, 4, Color::white()));
    r.sortingLayer = layer;
    r.sortingOrder = order;
    r.transform().setLocalZ(z);
  };
  add("front", "Front", 0);
  add("ball2", "Balls", 2);
  add("ball1a", "Balls", 1);
  add("ball1b", "Balls", 1);
  add("far", "Balls", 1, 5);  // farther from the camera: drawn before its equals
  add("back", "Background", 9);
  add("odd", "No Such Layer", 0);  // counts as Default
  auto& hidden = s.sprite("hidden", Image(4, 4, Color::white()));
  hidden.visible = false;
  // Active and visible, but x = 50 is far beyond the right edge at 1.125, so it must be missing
  // from the list just like "hidden".
  s.sprite("offscreen", Image(4, 4, Color::white()), {50, 0});
  auto& label = s.engine.createObject("label", s.canvas).addComponent<engine::UIText>("x");
  (void)label;
  s.engine.createObject("panel", s.canvas).addComponent<engine::UIImage>();

  // Drops whatever is logged while the list is built, so the unknown layer name adds no noise to
  // the test output.
  engine::log::ScopedSink quiet([](auto, auto, auto) {});
  EXPECT_EQ(drawOrder(s.engine), (std::vector<std::string>{"back", "odd", "far", "ball1a", "ball1b", "ball2",
                                                           "front", "label", "panel"}));
}

TEST(DrawList, CanvasesBySortOrderAndChildrenAfterParents) {
  Scene s;
  auto& top = s.engine.createObject("Top");
  // This canvas gets its image before the other canvas gets any, so it is sortOrder and not
  // creation order that puts "topImage" last.
  top.addComponent<engine::Canvas>().sortOrder = 5;
  s.engine.createObject("topImage", &top).addComponent<engine::UIImage>();
  auto& parent = s.engine.createObject("parent", s.canvas);
  parent.addComponent<engine::UIImage>();
  auto& group = s.engine.createObject("group", &parent);  // no UIElement: passes through
  s.engine.createObject("child", &group).addComponent<engine::UIImage>();
  s.engine.createObject("sibling", s.canvas).addComponent<engine::UIImage>();
  auto& hidden = s.engine.createObject("hidden", s.canvas);
  hidden.addComponent<engine::UIImage>();
  hidden.setActive(false);
  // The walk is depth-first: everything below "parent" is listed before "sibling". "group" adds no
  // entry of its own but does not cut off its child, while the switched-off object is left out.
  EXPECT_EQ(drawOrder(s.engine), (std::vector<std::string>{"parent", "child", "sibling", "topImage"}));
}

TEST(DrawList, LinesBecomeScreenPolylines) {
  Scene s;
  auto& line = s.engine.createObject("aim").addComponent<engine::LineRenderer>();
  line.points = {{0, 0}, {1, 1}};
  line.width = 0.25f;
  auto list = engine::buildDrawList(s.engine);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].kind, engine::DrawKind::Line);
  // At 40 px per unit around the screen centre (45, 80), the world point (1, 1) becomes (45 + 40,
  // 80 + 40).
  expectNear(list[0].points[1], {85, 120});
  // The width is converted to pixels as well: 0.25 × 40 = 10.
  EXPECT_FLOAT_EQ(list[0].width, 10);
}

TEST(DrawList, LeavesOutTextsAndLinesWithNoPixelOnScreen) {
  // The screen shows x in [-1.125, 1.125] and y in [-2, 2]; a text 0.25 high is 10 px.
  struct Case {
    const char* what;
    bool text;
    // Position, words and alignment matter for texts alone, and points for lines alone; the other
    // kind leaves them empty.
    Vec2 at;
    std::string words;
    engine::TextAlign align;
    std::vector<Vec2> points;
    bool kept;
  };
  // The second text starts 0.375 units, or 15 px, left of the edge and runs to the right into
  // view, so its anchor alone cannot decide. The line from -5 to 5 makes the same point for end
  // points: both are outside, yet its middle crosses the screen.
  const Case cases[] = {
      {"a text in view", true, {0, 0}, "12", engine::TextAlign::Center, {}, true},
      {"a text anchored outside that reaches in",
       true,
       {-1.5f, 0},
       "a long line of words",
       engine::TextAlign::Left,
       {},
       true},
      {"a text far to the side", true, {-6, 0}, "12", engine::TextAlign::Center, {}, false},
      {"a text below the screen", true, {0, -3}, "12", engine::TextAlign::Center, {}, false},
      {"a line across the screen, both ends outside", false, {}, "", {}, {{-5, 0}, {5, 0}}, true},
      {"a line above the screen", false, {}, "", {}, {{-1, 5}, {1, 5}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scene s;
    auto& o = s.engine.createObject("item");
    if (c.text) {
      o.transform().setPosition(c.at);
      auto& t = o.addComponent<engine::TextRenderer>();
      t.text = c.words;
      t.height = 0.25f;
      t.align = c.align;
    } else {
      o.addComponent<engine::LineRenderer>().points = c.points;
    }
    // The item is the only thing to draw in this scene, so the size of the list tells whether it
    // was kept.
    EXPECT_EQ(engine::buildDrawList(s.engine).size(), c.kept ? 1u : 0u);
  }
}

// Each step changes the scene left by the one before, so the steps cannot be reordered or taken
// out singly.
TEST(DrawList, FollowsRenderersAsTheyComeGoAndAreSwitchedOffOrReparented) {
  // Every item has the same sort keys, so the list shows the order of objects and components.
  Scene s;
  auto sprite = [&](engine::GameObject& o) {
    o.addComponent<engine::SpriteRenderer>(engine::Sprite::make(Image(4, 4, Color::white()), 40));
  };
  auto& a = s.engine.createObject("a");
  sprite(a);
  auto& b = s.engine.createObject("b");
  sprite(b);
  auto& holder = s.engine.createObject("holder");
  using Names = std::vector<std::string>;
  EXPECT_EQ(drawOrder(s.engine), (Names{"a", "b"}));

  // Added after "b" was made, yet listed before it: the object's place in creation order counts
  // first, then the component's place within the object.
  auto& line = a.addComponent<engine::LineRenderer>();
  line.points = {{-0.5f, 0}, {0.5f, 0}};
  EXPECT_EQ(drawOrder(s.engine), (Names{"a", "a", "b"})) << "a later component of an earlier object";

  auto& c = s.engine.createObject("c", &holder);
  sprite(c);
  holder.setActive(false);
  EXPECT_EQ(drawOrder(s.engine), (Names{"a", "a", "b"})) << "under a switched-off parent";
  holder.setActive(true);
  // "b" joins the holder after "c" did. An order taken from the hierarchy could give "c" first;
  // creation order keeps "b" in front.
  b.setParent(&holder, true);
  EXPECT_EQ(drawOrder(s.engine), (Names{"a", "a", "b", "c"})) << "re-parented: still in creation order";
  holder.setActive(false);
  EXPECT_EQ(drawOrder(s.engine), (Names{"a", "a"}));
  holder.setActive(true);
  line.setEnabled(false);
  EXPECT_EQ(drawOrder(s.engine), (Names{"a", "b", "c"})) << "switched off";

  // A frame runs before the next check, so the test does not ask for destruction to show at once.
  // Neither line nor b may be used after this point.
  s.engine.destroy(&line);
  s.engine.destroy(&b);
  s.frame();
  EXPECT_EQ(drawOrder(s.engine), (Names{"a", "c"})) << "destroyed";

  auto& late = s.engine.createObject("late");
  // Switched off before it gets its renderer, so the renderer starts out inactive and must still
  // enter the list once the object is switched on.
  late.setActive(false);
  sprite(late);
  EXPECT_EQ(drawOrder(s.engine), (Names{"a", "c"}));
  late.setActive(true);
  EXPECT_EQ(drawOrder(s.engine), (Names{"a", "c", "late"})) << "made while switched off";
}

TEST(SpriteLibrary, AddGetAndUnknownLoggedOnce) {
  engine::Engine e;
  auto& lib = e.service<engine::SpriteLibrary>();
  auto a = lib.add("ball_red", Image(50, 100), 100);
  EXPECT_EQ(lib.get("ball_red"), a);
  // World size is pixels over pixels per unit: 50 / 100 by 100 / 100.
  expectNear(a->worldSize(), {0.5f, 1});
  EXPECT_NE(a->id, lib.add("ball_blue", Image(2, 2))->id);
  int lines = 0;
  // Counts log lines from here on. Asking twice for the same unknown name gives null both times
  // but only one line, so a lookup repeated each frame does not flood the log.
  engine::log::ScopedSink count([&](auto, auto, auto) { ++lines; });
  EXPECT_EQ(lib.get("nope"), nullptr);
  EXPECT_EQ(lib.get("nope"), nullptr);
  EXPECT_EQ(lines, 1);
}

TEST(SpriteLibrary, ALazySpriteIsDrawnOnlyWhenAFrameShowsIt) {
  Scene s;
  int draws = 0;
  auto& lib = s.engine.service<engine::SpriteLibrary>();
  // The size is given up front, so layout needs no drawing: 40×20 px at 40 px per unit is 1×0.5
  // units. The function runs when the pixels are first needed, and the counter shows how often
  // that happens.
  auto lazy = lib.addLazy(
      "ball", 40, 20,
      [&draws] {
        ++draws;
        return Image(40, 20, Color{1, 0, 0});
      },
      40);
  auto& hidden = s.engine.createObject("Hidden");
  hidden.addComponent<engine::SpriteRenderer>(lazy);
  hidden.setActive(false);
  expectNear(lazy->worldSize(), {1, 0.5f});  // known before any drawing
  // True while the counter is still 0: it says that the sprite can supply pixels, not that they
  // have been made.
  EXPECT_TRUE(lazy->hasPixels());
  s.frame();
  Offscreen out;
  out.draw(s.engine);
  EXPECT_EQ(draws, 0) << "an object not shown does not draw its picture";
  hidden.setActive(true);
  s.frame();
  out.draw(s.engine);
  out.draw(s.engine);
  EXPECT_EQ(draws, 1) << "drawn on the first frame that shows it, once";
  EXPECT_TRUE(lazy->drawn());
  // The object stands at the origin, which is the middle of the 90×160 screen, so this pixel shows
  // the red picture.
  EXPECT_EQ(out.at(45, 80).r, 255);

  // A drawing that breaks its promised size keeps the promised size, with one line.
  int lines = 0;
  engine::log::ScopedSink count([&](auto, auto, auto) { ++lines; });
  auto wrong = engine::Sprite::makeLazy(8, 8, [] { return Image(4, 2, Color::white()); });
  // The first call runs the function, gets 4×2 instead of 8×8 and logs it. The second adds no
  // further line.
  EXPECT_EQ(wrong->pixels().width(), 8);
  EXPECT_EQ(wrong->pixels().height(), 8);
  EXPECT_EQ(lines, 1);
}

TEST(Particles, BurstMovesFadesEndsAndDestroysItsObject) {
  Scene s;
  auto& obj = s.engine.createObject("burst");
  obj.transform().setPosition({1, 1});
  auto& b = obj.addComponent<engine::ParticleBurst>();
  b.count = 12;
  b.lifetimeMin = 0.2f;
  b.lifetimeMax = 0.4f;
  b.gravity = 9;
  // Turns null when the object is destroyed, which makes the end of the burst visible without
  // touching b.
  engine::Ref<engine::GameObject> ref(&obj);
  s.frame();
  ASSERT_EQ(b.particles().size(), 12u);
  // The first frame only has to bring out the 12 particles; this one ages them, so that fading and
  // shrinking can be measured.
  s.frame();
  for (auto& p : b.particles()) {
    EXPECT_LT(b.colorOf(p).a, 1);
    EXPECT_LT(b.sizeOf(p), b.sizeStart);
  }
  // Each live particle is a draw command of its own.
  EXPECT_EQ(engine::buildDrawList(s.engine).size(), 12u);
  // The longest life is 0.4 s, and 30 frames are enough to outlast it. The loop stops as soon as
  // the object is gone; b dangles from then on.
  for (int i = 0; i < 30 && ref; ++i) s.frame();
  EXPECT_EQ(ref, nullptr);
}

TEST(Particles, KeptWhenNotAutoDestroyed) {
  Scene s;
  auto& obj = s.engine.createObject("burst");
  auto& b = obj.addComponent<engine::ParticleBurst>();
  b.autoDestroy = false;
  // Equal limits leave no spread, so every particle lives exactly 0.1 s and the 20 frames below
  // outlast them all.
  b.lifetimeMax = b.lifetimeMin = 0.1f;
  engine::Ref<engine::GameObject> ref(&obj);
  for (int i = 0; i < 20; ++i) s.frame();
  EXPECT_TRUE(b.finished());
  EXPECT_NE(ref, nullptr);
}

TEST(UiLayout, AnchorsOffsetsPivotAndStretch) {
  Scene s;  // 90×160 px: 1/6 px per canvas unit, canvas 540×960
  auto& panel = s.engine.createObject("panel", s.canvas);
  auto& p = panel.addComponent<engine::UIImage>();
  // The panel's top right corner hangs from the canvas's top right corner (90, 160). The offset
  // (-60, -30) is (-10, -5) px, which puts that corner at (80, 155), and 120×60 units make 20×10
  // px, so the rect starts at (60, 145).
  p.setAnchor({1, 1});
  p.pivot = {1, 1};
  p.size = {120, 60};
  panel.transform().setLocalPosition({-60, -30});
  EXPECT_EQ(p.screenRect(), (engine::Rect{{60, 145}, {80, 155}}));

  auto& fill = s.engine.createObject("fill", &panel).addComponent<engine::UIImage>();
  fill.stretchToParent();
  EXPECT_EQ(fill.screenRect(), p.screenRect());

  auto& dot = s.engine.createObject("dot", &panel).addComponent<engine::UIImage>();
  // Anchored to the panel's lower left corner (60, 145). With the pivot left at its default the
  // dot is centred there, and its 12 units are 2 px.
  dot.setAnchor({0, 0});
  dot.size = {12, 12};
  EXPECT_EQ(dot.screenRect(), (engine::Rect{{59, 144}, {61, 146}}));
  // The pivot (80, 155) stays put and the lower left corner moves halfway to it, to (70, 150). The
  // dot follows and shrinks to 1 px.
  panel.transform().setLocalScale({0.5f, 0.5f});  // scales children about the panel's pivot
  EXPECT_EQ(dot.screenRect(), (engine::Rect{{69.5f, 149.5f}, {70.5f, 150.5f}}));
}

TEST(UiLayout, WiderScreenKeepsCentredContentCentred) {
  Scene s;
  s.engine.setScreenSize({1920, 960});  // scale 1: the canvas is 1920 units wide
  auto& e = s.engine.createObject("e", s.canvas).addComponent<engine::UIImage>();
  e.size = {100, 100};
  // The centre is (960, 480), and 100 units are 100 px at scale 1. The extra width widens the
  // canvas and does not enlarge its content.
  EXPECT_EQ(e.screenRect(), (engine::Rect{{910, 430}, {1010, 530}}));
  EXPECT_FLOAT_EQ(s.canvas->getComponent<engine::Canvas>()->pixelScale(), 1);
}

// A scene with one button and its label at one pixel per canvas unit, so sizes and pointer
// positions share the same numbers. The click handler captures this, so a ButtonScene must not be
// copied or moved.
struct ButtonScene : Scene {
  engine::UIButton* button;
  engine::GameObject* buttonObj;
  int clicks = 0;
  ButtonScene() {
    engine.setScreenSize({540, 960});
    buttonObj = &engine.createObject("Play", canvas);
    buttonObj->addComponent<engine::UIImage>().size = {200, 100};  // 170..370 × 430..530 px
    button = &buttonObj->addComponent<engine::UIButton>([this] { ++clicks; });
    auto& label = engine.createObject("Text", buttonObj).addComponent<engine::UIText>("Play");
    label.size = {200, 100};
    frame();
  }
  // Press and release each run a frame, so the button sees them as two separate steps.
  void press(Vec2 p) {
    engine.input().buttonPressed(0, p);
    frame();
  }
  void release(Vec2 p) {
    engine.input().buttonReleased(0, p);
    frame();
  }
};

TEST(UiButton, ClickIsPressAndReleaseOverTheSameButton) {
  struct Case {
    Vec2 pressAt, releaseAt;
    int clicks;
  };
  const Case cases[] = {
      {{270, 480}, {270, 480}, 1},  // on the text child: hits fall through to the image
      {{180, 440}, {360, 520}, 1},
      {{270, 480}, {20, 20}, 0},  // released outside
      {{20, 20}, {270, 480}, 0},  // pressed outside
  };
  for (const Case& c : cases) {
    ButtonScene s;
    s.press(c.pressAt);
    s.release(c.releaseAt);
    EXPECT_EQ(s.clicks, c.clicks) << c.pressAt.x << "," << c.pressAt.y;
    // The shrink of a held button must be undone however the press ends, also when it is released
    // outside.
    expectNear(s.buttonObj->transform().localScale(), {1, 1});
  }
}

TEST(UiButton, HeldButtonShrinksAndTouchesClickToo) {
  ButtonScene s;
  s.press({270, 480});
  EXPECT_TRUE(s.button->pressed());
  expectNear(s.buttonObj->transform().localScale(), {0.95f, 0.95f});
  s.release({270, 480});
  // A touch with its own finger id goes through the same press and release, one frame each.
  // Together with the mouse click above that makes 2.
  s.engine.input().touchEvent(3, engine::TouchPhase::Began, {270, 480});
  s.frame();
  s.engine.input().touchEvent(3, engine::TouchPhase::Ended, {270, 480});
  s.frame();
  EXPECT_EQ(s.clicks, 2);
}

TEST(UiButton, OnlyTheTopmostInteractableButtonClicks) {
  ButtonScene s;
  // Made after "Play" on the same canvas, so it lies on top, and it fills the whole screen.
  auto& cover = s.engine.createObject("Cover", s.canvas);
  cover.addComponent<engine::UIImage>().size = {540, 960};
  int coverClicks = 0;
  auto& coverButton = cover.addComponent<engine::UIButton>([&] { ++coverClicks; });
  s.frame();
  s.press({270, 480});
  s.release({270, 480});
  EXPECT_EQ(coverClicks, 1);
  EXPECT_EQ(s.clicks, 0);

  coverButton.interactable = false;  // still blocks the button below
  s.press({270, 480});
  s.release({270, 480});
  // The sum is still the 1 from the first click: the disabled cover does not react, and the press
  // does not reach "Play" below either.
  EXPECT_EQ(coverClicks + s.clicks, 1);

  cover.setActive(false);
  s.press({270, 480});
  s.release({270, 480});
  EXPECT_EQ(s.clicks, 1);
}

TEST(UiHits, PointerOverUi) {
  ButtonScene s;
  s.engine.input().pointerMoved({270, 480});
  s.frame();
  EXPECT_TRUE(engine::ui::pointerOverUI(s.engine));
  s.engine.input().pointerMoved({20, 20});
  s.frame();
  EXPECT_FALSE(engine::ui::pointerOverUI(s.engine));
  // This lies inside the button while the mouse stays at (20, 20), so the answer must come from
  // the touch.
  s.engine.input().touchEvent(1, engine::TouchPhase::Began, {200, 450});
  s.engine.input().pointerMoved({20, 20});
  s.frame();
  EXPECT_TRUE(engine::ui::pointerOverUI(s.engine));  // the touch is over the button
  // No frame runs before the next check: the query reads the current flags when it is called. The
  // touch is still down.
  s.buttonObj->getComponent<engine::UIImage>()->raycastTarget = false;
  EXPECT_FALSE(engine::ui::pointerOverUI(s.engine));  // the text child is not a target
}

TEST(UiSlider, DragSetsTheValueAlongTheTrack) {
  Scene s;
  s.engine.setScreenSize({540, 960});
  auto& track = s.engine.createObject("Volume", s.canvas);
  track.addComponent<engine::UIImage>().size = {400, 40};  // 70..470 px
  auto& slider = track.addComponent<engine::UISlider>();
  auto& fill = s.engine.createObject("Fill", &track).addComponent<engine::UIImage>();
  fill.stretchToParent();
  slider.fill = &fill;
  std::vector<float> seen;
  slider.onValueChanged = [&](float v) { seen.push_back(v); };
  s.frame();
  // The value is the pointer's place along the track: (170 - 70) / 400 = 0.25. Pressing alone sets
  // it, without a move.
  s.engine.input().buttonPressed(0, {170, 480});
  s.frame();
  EXPECT_FLOAT_EQ(slider.value(), 0.25f);
  // Beyond the right end at 470 the drag goes on and the value is held at 1.
  s.engine.input().pointerMoved({600, 480});
  s.frame();
  EXPECT_FLOAT_EQ(slider.value(), 1);
  // No move comes before this, so the release position itself counts: (370 - 70) / 400 = 0.75.
  s.engine.input().buttonReleased(0, {370, 480});
  s.frame();
  EXPECT_FLOAT_EQ(slider.value(), 0.75f);
  EXPECT_FALSE(slider.dragging());
  // The fill shows the value through its right anchor, which is a fraction of the track's width.
  EXPECT_FLOAT_EQ(fill.anchorMax.x, 0.75f);
  EXPECT_EQ(seen, (std::vector<float>{0.25f, 1, 0.75f}));
}

}  // namespace
