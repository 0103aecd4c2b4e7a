/*
 * Builds by resource name the objects the game creates while it runs: balls, grid cells, target
 * stars, particle bursts and score popups. registerGameTemplates is the way in; it registers the
 * sprites, then binds each name to a factory that creates a GameObject, adds its components and
 * returns it. The factories keep no state between calls and set no position, so an object's place
 * and its final colour are not decided here.
 */
#include "art/style.h"
#include "ball/ColorBallScript.h"
#include "ball/Grid.h"
#include "ball/ball.h"
#include "ball/ball_physics.h"
#include "ball/bouncer.h"
#include "game/SmoothMove.h"
#include "scenes/game_art.h"
#include "scenes/game_scene.h"
#include "ui/FloatingScore.h"

#include "engine/engine.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/circle_collider.h"
#include "engine/render/particle_burst.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_renderer.h"

namespace {

engine::SpritePtr sprite(engine::Engine& e, std::string_view name) {
  return e.service<engine::SpriteLibrary>().get(name);
}

// Colour pictures by index: the BallColor values 1 … 7, then the special balls (11 is "empty").
std::vector<engine::SpritePtr> ballSprites(engine::Engine& e) {
  // The position in this table is the colour value, so slot 0 holds a filler picture that makes
  // value 1 land on ball_blue and value 4 on ball_violet. Values 5 and 6 share ball_yellow.
  // Inserting or removing a name shifts the picture of every later value.
  const char* names[] = {"ball_empty",  "ball_blue",   "ball_green",      "ball_red",    "ball_violet",
                         "ball_yellow", "ball_yellow", "ball_centerball", "ball_animal", "ball_light",
                         "ball_cloud",  "ball_empty",  "ball_black_hole"};
  std::vector<engine::SpritePtr> out;
  for (const char* n : names) out.push_back(sprite(e, n));
  return out;
}

// The blue sprite is a starting look; ballSprites hands ColorBallScript the whole table to choose
// from. The ball carries two colliders: a circle of radius 0.3 and a box of half side 0.25, whose
// sides lie inside the circle while its corners reach about 0.35.
engine::GameObject& makeBall(engine::Engine& e) {
  engine::GameObject& o = e.createObject("ball");
  o.setLayer(ballLayers::Ball);
  auto& sr = o.addComponent<engine::SpriteRenderer>(sprite(e, "ball_blue"));
  sr.sortingLayer = "Balls";
  auto& look = o.addComponent<ColorBallScript>();
  look.sprites = ballSprites(e);
  auto& b = o.addComponent<ball>();
  // The order counts for code that indexes boosts: rainbow is 0, fire is 1.
  b.boosts = {sprite(e, "boost_rainbow"), sprite(e, "boost_fire")};
  o.addComponent<bouncer>();
  o.addComponent<engine::CircleCollider>().setRadius(0.3f);
  o.addComponent<engine::BoxCollider>().setSize({0.5f, 0.5f});
  return o;
}

engine::GameObject& makeCell(engine::Engine& e) {
  engine::GameObject& o = e.createObject("Mesh");
  o.setLayer(ballLayers::Mesh);
  o.addComponent<Grid>();
  // A trigger reports an overlap without pushing back, so a ball can enter the cell instead of
  // bouncing off it. The box keeps its default size here.
  auto& box = o.addComponent<engine::BoxCollider>();
  box.setTrigger(true);
  return o;
}

engine::GameObject& makeTargetStar(engine::Engine& e) {
  engine::GameObject& o = e.createObject("TargetStar");
  engine::GameObject& star = e.createObject("Star", &o);
  auto& sr = star.addComponent<engine::SpriteRenderer>(sprite(e, "target_star"));
  sr.sortingLayer = "Balls";
  // Shares the layer of the balls, which set no order of their own, so 50 draws the star over
  // them.
  sr.sortingOrder = 50;
  star.addComponent<SmoothMove>();
  return o;
}

// Shared recipe for the three bursts, which differ in picture, the two ends of the colour range,
// particle count and gravity. Particles live 0.3 to 0.7 and shrink from 0.28 to 0.04 over that
// time.
engine::GameObject& makeBurst(engine::Engine& e, const char* name, const char* look, engine::Color a,
                              engine::Color b, int count, float gravity) {
  engine::GameObject& o = e.createObject(name);
  auto& p = o.addComponent<engine::ParticleBurst>();
  p.sprite = sprite(e, look);
  p.count = count;
  p.colorMin = a;
  p.colorMax = b;
  p.speedMin = 1.5f;
  p.speedMax = 4;
  p.lifetimeMin = 0.3f;
  p.lifetimeMax = 0.7f;
  p.gravity = gravity;
  p.damping = 0.2f;
  p.sizeStart = 0.28f;
  p.sizeEnd = 0.04f;
  p.spinMax = 180;
  return o;
}

engine::GameObject& makePopupScore(engine::Engine& e) {
  engine::GameObject& o = e.createObject("PopupScore");
  o.addComponent<FloatingScore>();
  auto& t = e.createObject("Text", &o).addComponent<engine::TextRenderer>();
  t.height = art::type::kScoreWorld;
  t.bold = true;
  t.color = engine::Color::fromHex(0xfff3b0);
  t.outline = art::palette::color(art::palette::kOutline);
  t.sortingLayer = "Front";
  // Shown once it knows it stands alone: a score that joins another is never seen.
  t.setEnabled(false);
  return o;
}

}  // namespace

// Sprites come first because the factories look their pictures up by name. buildGameScene calls
// this on every build of the scene, before it builds the field.
void registerGameTemplates(engine::Engine& engine) {
  registerGameSprites(engine);
  auto& r = engine.resources();
  r.registerTemplate("Prefabs/Ball", makeBall);
  r.registerTemplate("Prefabs/Mesh", makeCell);
  r.registerTemplate("Prefabs/TargetStar", makeTargetStar);
  r.registerTemplate("Prefabs/PopupScore", makePopupScore);
  // A factory receives just the engine, so a lambda supplies the remaining arguments of makeBurst.
  r.registerTemplate("Particles/BubbleExplosion", [](engine::Engine& e) -> engine::GameObject& {
    return makeBurst(e, "BubbleExplosion", "explosion", engine::Color::white(),
                     engine::Color::fromHex(0xbfe6ff), 14, 4);
  });
  r.registerTemplate("Particles/Rainbow", [](engine::Engine& e) -> engine::GameObject& {
    return makeBurst(e, "Rainbow", "soft", engine::Color::fromHex(0xff5fa2), engine::Color::fromHex(0x5fd0ff),
                     24, 0);
  });
  // The negative gravity pulls the flames the opposite way from the bubble pieces, which use 4;
  // Rainbow uses 0 and drifts freely.
  r.registerTemplate("Particles/Fireball", [](engine::Engine& e) -> engine::GameObject& {
    return makeBurst(e, "Fireball", "flame", engine::Color::fromHex(0xffd040),
                     engine::Color::fromHex(0xff4a10), 24, -3);
  });
}
