/*
 * Builds a small scene in code: a camera, a row of still balls, a floor, one falling ball, and a
 * canvas with a title and a button. Still and falling balls come from the same helper, and the
 * sprite library keeps their pictures by index, so repeated drops reuse them. The canvas is made
 * before the title and the button because both take it as their parent. Once the scene is built,
 * the button's callback goes on adding balls, so the engine it refers to must outlive the button.
 */
#include "app/placeholder_scene.h"

#include "engine/art/pcm.h"
#include "engine/art/sprite_toolkit.h"
#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"

#include <array>
#include <string>

namespace hexpop {

namespace {

constexpr int kBallPixels = 128;
constexpr float kBallWorld = 0.9f;
constexpr float kFloorY = -4.5f;

const std::array<engine::Color, 5> kBallColors = {
    engine::Color::fromHex(0xe8403a), engine::Color::fromHex(0x3a8ee8), engine::Color::fromHex(0x52c94a),
    engine::Color::fromHex(0xf2c230), engine::Color::fromHex(0xa05ad8)};

// Draws a ball's picture on first use and finds it by name afterwards. The name keeps the raw
// index while the colour wraps round the table: index 5 is stored as "placeholder/ball5" but gets
// the first colour. Dividing 128 pixels by 0.9 gives about 142 pixels per world unit, so the ball
// measures 0.9 units across.
engine::SpritePtr ballSprite(engine::Engine& e, int index) {
  auto& lib = e.service<engine::SpriteLibrary>();
  std::string name = "placeholder/ball" + std::to_string(index);
  if (lib.has(name)) return lib.get(name);
  return lib.add(name, engine::shadedSphere(kBallPixels, kBallColors[index % kBallColors.size()]),
                 kBallPixels / kBallWorld);
}

engine::AudioClip popClip() {
  engine::Pcm pcm = engine::tone(engine::Wave::Sine, 0.12f, 880.0f, 330.0f, 0.8f);
  engine::applyDecay(pcm, 0.003f, 0.04f);
  return engine::AudioClip("pop", std::move(pcm));
}

void addCamera(engine::Engine& e) {
  auto& go = e.createObject("Main Camera");
  go.setTag("MainCamera");
  auto& cam = go.addComponent<engine::Camera>();
  cam.orthographicSize = 7;
  cam.background = engine::Color::fromHex(0x1a2a4a);
}

engine::GameObject& addBall(engine::Engine& e, engine::Vec2 at, int colorIndex, bool falling) {
  auto& go = e.createObject("ball" + std::to_string(colorIndex));
  go.transform().setPosition(at);
  auto& r = go.addComponent<engine::SpriteRenderer>(ballSprite(e, colorIndex));
  r.sortingLayer = "Balls";
  // A still ball is just a sprite with neither body nor collider, so falling balls pass through
  // it. The radius of 0.45 is half the drawn width, which keeps collision and picture in step.
  if (falling) {
    go.addComponent<engine::Rigidbody>();
    go.addComponent<engine::CircleCollider>().setRadius(kBallWorld / 2);
  }
  return go;
}

void addFloor(engine::Engine& e) {
  auto& go = e.createObject("Floor");
  go.transform().setPosition({0, kFloorY});
  go.addComponent<engine::BoxCollider>().setSize({7.5f, 0.4f});
  auto& r = go.addComponent<engine::SpriteRenderer>(engine::Sprite::whitePixel());
  r.size = engine::Vec2{7.5f, 0.4f};
  r.color = engine::Color::fromHex(0x8fa3c8);
}

engine::GameObject& addCanvas(engine::Engine& e) {
  auto& go = e.createObject("Canvas");
  go.addComponent<engine::Canvas>();
  return go;
}

void addTitle(engine::Engine& e, engine::GameObject& canvas) {
  auto& go = e.createObject("Title", &canvas);
  auto& text = go.addComponent<engine::UIText>("hexpop");
  text.setAnchor({0.5f, 1.0f});
  text.size = {500, 110};
  text.fontSize = 84;
  text.bold = true;
  text.outline = engine::Color::fromHex(0x0d1526);
  go.transform().setLocalPosition({0, -120});
}

void addDropButton(engine::Engine& e, engine::GameObject& canvas) {
  auto& go = e.createObject("DropButton", &canvas);
  auto& image = go.addComponent<engine::UIImage>(engine::Sprite::make(
      engine::roundedPanel(300, 90, 24, engine::Color::fromHex(0x3a8ee8), engine::Color::white(), 4), 100,
      "placeholder/button"));
  image.setAnchor({0.5f, 0.0f});
  image.size = {300, 90};
  go.transform().setLocalPosition({0, 110});
  auto& sound = go.addComponent<engine::AudioSource>();
  engine::AudioClip pop = popClip();
  engine::Ref<engine::AudioSource> soundRef(&sound);
  // The clip is copied into the callback, while the sound source is held through a Ref and tested
  // before each use, so a click without a live source still drops its ball silently.
  go.addComponent<engine::UIButton>([&e, soundRef, pop] {
    int colour = e.random().range(0, static_cast<int>(kBallColors.size()));
    float x = e.random().range(-2.5f, 2.5f);
    addBall(e, {x, 6.0f}, colour, true);
    if (auto* s = soundRef.get()) s->playOneShot(pop);
  });
  auto& label = e.createObject("Label", &go).addComponent<engine::UIText>("Drop a ball");
  label.stretchToParent();
  label.fontSize = 40;
}

}  // namespace

void buildPlaceholderScene(engine::Engine& e) {
  addCamera(e);
  // Five balls centred on x = 0: index 0 lands at -2.2, index 4 at 2.2. The step of 1.1 leaves a
  // gap of 0.2 between balls 0.9 wide.
  for (int i = 0; i < static_cast<int>(kBallColors.size()); ++i) addBall(e, {(i - 2) * 1.1f, 2.5f}, i, false);
  addFloor(e);
  addBall(e, {2.2f, 4.5f}, 0, true);
  auto& canvas = addCanvas(e);
  addTitle(e, canvas);
  addDropButton(e, canvas);
}

}  // namespace hexpop
