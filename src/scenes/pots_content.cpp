/*
 * Sets up the lower part of the level: the pots with their scores, the praise banner, and the
 * aiming line with the strips its cast looks for. The two public builders work separately; each
 * registers the template its objects use and then prefers what the scene already holds, falling
 * back to fixed places and drawn pictures. The pots end up under one group, so moving that group
 * moves them together. The banner is handed to the level's controller, which must exist before
 * `buildPots` runs.
 */
#include "scenes/pots_content.h"

#include "ball/DebugBoostKeys.h"
#include "ball/DrawLine.h"
#include "ball/LinePoint.h"
#include "ball/Perfect.h"
#include "ball/Pot.h"
#include "game/mainscript.h"
#include "scenes/game_art.h"
#include "ui/PopIn.h"
#include "widgets/widgets.h"

#include "engine/engine.h"
#include "engine/language/translation.h"
#include "engine/physics/box_collider.h"
#include "engine/platform/log.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_burst.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_renderer.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"

#include <string>

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

// World units. This height and the spacing serve only where the scene brings no pots of its own;
// `kLaunchPoint` likewise stands in for a missing "boxCatapult".
constexpr float kPotsY = -6.3f;
constexpr float kPotSpacing = 1.5f;
// As wide as the spacing, so in the drawn row the colliders meet edge to edge and leave no gap for
// a ball to slip through.
constexpr Vec2 kPotCollider{1.5f, 0.9f};
constexpr Vec2 kLaunchPoint{0, -4.6f};
constexpr float kFieldWidth = 7.7f;
constexpr float kGameOverY = -3.0f;
constexpr float kRoundedTopY = 6.0f;
constexpr const char* kTag = "pots";

engine::SpritePtr sprite(engine::Engine& e, std::string_view name) {
  return e.service<engine::SpriteLibrary>().get(name);
}

// --- Templates ------------------------------------------------------------------------

GameObject& makeSplash(engine::Engine& e) {
  // Drops fly upwards in a fan. At the top speed of 3.5 against a gravity of 9, one going straight
  // up turns after about 0.39 seconds, so the longest-lived are seen falling back.
  GameObject& o = e.createObject("Splash");
  auto& p = o.addComponent<engine::ParticleBurst>();
  p.sprite = sprite(e, "soft");
  p.count = 12;
  p.colorMin = Color::fromHex(0x9fe3ff);
  p.colorMax = Color::fromHex(0xffffff);
  p.direction = 90;
  p.spread = 100;
  p.speedMin = 1.5f;
  p.speedMax = 3.5f;
  p.lifetimeMin = 0.3f;
  p.lifetimeMax = 0.6f;
  p.gravity = 9;
  p.sizeStart = 0.2f;
  p.sizeEnd = 0.05f;
  return o;
}

GameObject& makeDot(engine::Engine& e) {
  GameObject& o = e.createObject("LinePoint");
  auto& sr = o.addComponent<engine::SpriteRenderer>(sprite(e, "aim_dot"));
  sr.sortingLayer = "Effects";
  sr.sortingOrder = 5;
  o.addComponent<LinePoint>();
  return o;
}

// --- Pots -----------------------------------------------------------------------------

/// The scene's pot pictures ("Pot1" … under "CanvasPots"), or a drawn row when it has none.
std::vector<GameObject*> potObjects(engine::Engine& e, GameObject& group) {
  std::vector<GameObject*> pots;
  GameObject* canvas = e.find("CanvasPots");
  // One pot for each value, returned in the same order, because `buildPots` pairs the two lists by
  // index.
  int n = static_cast<int>(std::size(kPotValues));
  for (int i = 0; i < n; ++i) {
    std::string name = "Pot" + std::to_string(i + 1);
    GameObject* pot = canvas ? canvas->findChild(name) : nullptr;
    if (!pot) {
      pot = &e.createObject(name);
      // Centres the row on x = 0: with five pots the first stands at -3 and the last at 3.
      pot->transform().setPosition({(i - (n - 1) / 2.0f) * kPotSpacing, kPotsY});
      // Picture names count from 0 and repeat after five, while object names count from 1: "Pot6"
      // would show "pot0" again.
      auto& sr = pot->addComponent<engine::SpriteRenderer>(sprite(e, "pot" + std::to_string(i % 5)));
      sr.size = Vec2{1.35f, 0.9f};
    }
    // Keeps the pot's place in the world, so joining the group does not shift it.
    pot->setParent(&group, true);
    pots.push_back(pot);
  }
  return pots;
}

// Gives an object from either source its collider, score and number. The number is a child of the
// pot, so the pointer kept in `pot.label` refers to an object that belongs to the same pot.
void makePot(engine::Engine& e, GameObject& o, int value) {
  o.setLayer(0);
  o.addComponent<engine::BoxCollider>().setSize(kPotCollider);
  auto& pot = o.addComponent<Pot>();
  pot.score = value;
  GameObject& label = e.createObject("Label", &o);
  label.transform().setLocalPosition({0, -0.08f});
  auto& t = label.addComponent<engine::TextRenderer>();
  t.text = std::to_string(value);
  t.height = 0.34f;
  t.bold = true;
  t.color = Color::white();
  t.outline = Color::fromHex(0x3a1d00);
  t.sortingLayer = "Default";
  t.sortingOrder = 3;
  pot.label = &t;
}

void buildBanner(engine::Engine& e) {
  GameObject* canvas = e.find("Canvas");
  GameObject& banner = e.createObject("Perfect", canvas);
  // Off before its components arrive: switching it on is what shows a praise.
  banner.setActive(false);
  // Under the field, where it hides no ball and no score.
  banner.transform().setLocalPosition({0, -110});
  banner.addComponent<engine::UIImage>().raycastTarget = false;
  // Starts empty. `kRibbonTextY` is a share of the ribbon's height counted from the top: 0.5 would
  // be the middle, and 0.4 lifts the word by a tenth of the height.
  engine::UIText& word =
      widgets::label(e, banner, "Word", "", {0, (0.5f - art::kRibbonTextY) * layout::kRibbon.y},
                     widgets::TextRole::Hero, layout::kRibbon.x);
  word.fontSize = art::type::kHero * 0.8f;
  banner.addComponent<PopIn>();
  auto& perfect = banner.addComponent<Perfect>();
  // Pictures and words stand in the same order, from good to wonderful; a new praise needs an
  // entry in both lists.
  perfect.images = {sprite(e, "praise_good"), sprite(e, "praise_perfect"), sprite(e, "praise_wonderful")};
  perfect.words = {N_("Good!"), N_("Perfect!"), N_("Wonderful!")};
  if (auto* ms = e.findComponent<mainscript>())
    ms->perfect = &banner;
  else
    engine::log::warn(kTag, "no controller to hold the praise banner");
}

// A thin trigger strip the aiming cast sees and passes.
void addStrip(engine::Engine& e, const char* name, float y) {
  // A strip the scene already has stays as it is, and calling this twice adds no second one.
  if (e.find(name)) return;
  GameObject& o = e.createObject(name);
  o.transform().setPosition({0, y});
  auto& box = o.addComponent<engine::BoxCollider>();
  box.setSize({kFieldWidth, 0.1f});
  box.setTrigger(true);
}

}  // namespace

void buildPots(engine::Engine& e) {
  e.resources().registerTemplate("Particles/Splash", makeSplash);
  GameObject* holder = e.find("CanvasPots");
  GameObject& group = e.createObject("PotGroup", holder);
  // The group is placed while still empty. Moving it after the pots have joined would carry them
  // along.
  group.transform().setPosition({0, holder ? holder->transform().position().y : kPotsY});
  std::vector<GameObject*> pots = potObjects(e, group);
  // The shelf they stand on goes wherever the pots go (the online check lifts them).
  if (GameObject* shelf = holder ? holder->findChild("Shelf") : nullptr) shelf->setParent(&group, true);
  for (size_t i = 0; i < pots.size(); ++i) makePot(e, *pots[i], kPotValues[i]);
  buildBanner(e);
}

void buildAimingLine(engine::Engine& e) {
  e.resources().registerTemplate("Prefabs/LinePoint", makeDot);
  addStrip(e, "GameOverBorder", kGameOverY);
  addStrip(e, "borderForRoundedLevels", kRoundedTopY);
  GameObject* catapult = e.find("boxCatapult");
  GameObject& o = e.createObject("DrawLine");
  // Aiming starts at the catapult when the scene has one.
  o.transform().setPosition(catapult ? catapult->transform().position() : kLaunchPoint);
  // The dots show the line; the polyline itself only keeps the three points.
  auto& lr = o.addComponent<engine::LineRenderer>();
  // Sized here and then switched off, so the component holds the points without drawing a line of
  // its own.
  lr.points.resize(3);
  lr.setEnabled(false);
  // The symbols switch is read once, when the line is built.
  o.addComponent<DrawLine>().symbolDots = ballSymbolsOn(e);
#ifndef NDEBUG
  // Exists only in builds without `NDEBUG`, so release builds carry no boost keys.
  e.createObject("DebugBoostKeys").addComponent<DebugBoostKeys>();
#endif
}
