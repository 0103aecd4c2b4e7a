/*
 * Sets up the game scene's creatures: physics first, then the templates, then the objects that
 * stand in the scene from the start. Each template is a function that makes one object with a
 * picture, a trigger circle and its behaviour script, registered under a path. The butterfly
 * spawner is added once the templates are in place, and the controller is handed the hidden
 * electric liana.
 */
#include "scenes/creatures_content.h"

#include "creatures/Bug.h"
#include "creatures/bonus.h"
#include "creatures/butterfly.h"
#include "creatures/creatorButterFly.h"
#include "creatures/creature_physics.h"
#include "game/mainscript.h"
#include "widgets/pictures.h"

#include "engine/engine.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/log.h"
#include "engine/render/sprite_renderer.h"

#include <string>
#include <vector>

namespace {

using engine::GameObject;
using engine::Vec2;

constexpr float kSpiderSize = 0.85f;
constexpr float kPickupSize = 0.9f;
// Less than half of kPickupSize, 0.35 against 0.45, so the trigger stops 0.1 short of the edges of
// the picture's square.
constexpr float kPickupRadius = 0.35f;
constexpr float kLianaRing = 1.5f;
// A liana bonus drifts across at the height its template gives it.
constexpr float kLianaHeight = 1.6f;

engine::SpritePtr sprite(engine::Engine& e, const std::string& name, float size) {
  return widgets::worldPicture(e, name, {size, size});
}

GameObject& creature(engine::Engine& e, std::string name, const std::string& look, float size,
                     std::string layer) {
  GameObject& o = e.createObject(std::move(name));
  o.setLayer(creatureLayers::Creatures);
  auto& sr = o.addComponent<engine::SpriteRenderer>(sprite(e, look, size));
  sr.sortingLayer = std::move(layer);
  return o;
}

engine::CircleCollider& trigger(GameObject& o, float radius) {
  auto& c = o.addComponent<engine::CircleCollider>();
  c.setRadius(radius);
  c.setTrigger(true);
  return c;
}

GameObject& makeBug(engine::Engine& e) {
  // Behind the balls and the aiming dots, so a spider never hides either.
  GameObject& o = creature(e, "bug", "spider0", kSpiderSize, "Default");
  o.getComponent<engine::SpriteRenderer>()->sortingOrder = 8;
  auto& body = o.addComponent<engine::Rigidbody>();
  body.setKinematic(true);
  body.setFreezeRotation(true);
  // A trigger on its way in; solid once it has landed.
  auto& c = trigger(o, 0.3f);
  // A trigger gives no push, so these two values matter only once the bug is solid.
  c.setBounciness(1);
  c.setFriction(0);
  auto& bug = o.addComponent<Bug>();
  bug.textures = {sprite(e, "spider0", kSpiderSize), sprite(e, "spider1", kSpiderSize),
                  sprite(e, "spider2", kSpiderSize)};
  return o;
}

GameObject& makeButterfly(engine::Engine& e) {
  GameObject& o = creature(e, "butterfly", "butterfly", kPickupSize, "Effects");
  trigger(o, kPickupRadius);
  o.addComponent<butterfly>();
  return o;
}

// `name` is both the object's name and the picture's, so each name passed in must also be one that
// widgets::worldPicture can draw.
GameObject& makeBonus(engine::Engine& e, const char* name) {
  GameObject& o = creature(e, name, name, kPickupSize, "Effects");
  o.transform().setPosition({0, kLianaHeight});
  trigger(o, kPickupRadius);
  o.addComponent<bonus>();
  return o;
}

void buildSpiderPlaces(engine::Engine& e) {
  GameObject& spiders = e.createObject("Spiders");
  int n = 0;
  for (float y : kSpiderPlaceY)
    for (float side : {-1.0f, 1.0f}) {
      // Rows run from the top and the left side comes first, so Place1 is at (-3.3, -1.2), Place2
      // at (3.3, -1.2), Place3 at (-3.3, -2.05) and Place6 at (3.3, -2.9). Reordering either loop
      // renumbers the places.
      GameObject& place = e.createObject("Place" + std::to_string(++n), &spiders);
      place.transform().setPosition({side * kSpiderPlaceX, y});
    }
}

}  // namespace

void buildCreatures(engine::Engine& e) {
  setupCreaturePhysics(e);
  auto& r = e.resources();
  r.registerTemplate("Prefabs/Bug", makeBug);
  r.registerTemplate("Prefabs/ButterFly", makeButterfly);
  r.registerTemplate("Prefabs/BonusLiana",
                     [](engine::Engine& en) -> GameObject& { return makeBonus(en, "bonus_liana"); });
  r.registerTemplate("Prefabs/BonusScore",
                     [](engine::Engine& en) -> GameObject& { return makeBonus(en, "bonus_score"); });
  buildSpiderPlaces(e);
  if (GameObject* creator = e.find("Creator")) creator->addComponent<creatorButterFly>();

  GameObject& liana = e.createObject("ElectricLiana");
  // The position is copied once: the liana is no child of the catapult and does not follow it if
  // it moves later. Without a catapult the liana keeps the position it was created with.
  if (GameObject* catapult = e.find("boxCatapult"))
    liana.transform().setPosition(catapult->transform().position());
  auto& sr = liana.addComponent<engine::SpriteRenderer>(sprite(e, "electric_liana", kLianaRing));
  sr.sortingLayer = "Effects";
  liana.setActive(false);
  if (mainscript* ms = e.findComponent<mainscript>()) {
    // The liana is already inactive here; this pointer lets the controller reach it without a
    // search. With no controller the scene is still built, and only a warning is logged.
    ms->ElectricLiana = &liana;
  } else {
    engine::log::warn("creatures", "no controller to hold the electric liana");
  }
}
