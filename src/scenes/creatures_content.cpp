#include "scenes/creatures_content.h"

#include "art/creatures_art.h"
#include "creatures/Bug.h"
#include "creatures/bonus.h"
#include "creatures/butterfly.h"
#include "creatures/creatorButterFly.h"
#include "creatures/creature_physics.h"
#include "game/mainscript.h"

#include "engine/engine.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/log.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"

#include <string>
#include <vector>

namespace {

using engine::GameObject;
using engine::Vec2;

constexpr int kPicturePixels = 128;
constexpr float kSpiderSize = 0.85f;
constexpr float kPickupSize = 0.75f;
// A liana bonus drifts across at the height its template gives it.
constexpr float kLianaHeight = 1.6f;

// Drawing takes a moment, so the pictures are drawn once per run and shared by every engine.
const engine::SpriteLibrary& drawnCreatures() {
  static const engine::SpriteLibrary library = [] {
    engine::SpriteLibrary lib;
    float ppu = kPicturePixels / kSpiderSize;
    for (int level = 0; level < 3; ++level)
      lib.add("spider" + std::to_string(level), art::spiderPicture(level, kPicturePixels), ppu);
    lib.add("butterfly", art::butterflyPicture(kPicturePixels), kPicturePixels / kPickupSize);
    lib.add("bonus_liana", art::lianaBonusPicture(kPicturePixels), kPicturePixels / kPickupSize);
    lib.add("bonus_score", art::scoreBonusPicture(kPicturePixels), kPicturePixels / kPickupSize);
    lib.add("electric_liana", art::electricLianaPicture(192), 192 / 1.5f);
    return lib;
  }();
  return library;
}

engine::SpritePtr sprite(engine::Engine& e, const std::string& name) {
  auto& lib = e.service<engine::SpriteLibrary>();
  if (!lib.has(name)) lib.add(name, drawnCreatures().get(name));
  return lib.get(name);
}

GameObject& creature(engine::Engine& e, std::string name, const std::string& look, std::string layer) {
  GameObject& o = e.createObject(std::move(name));
  o.setLayer(creatureLayers::Creatures);
  auto& sr = o.addComponent<engine::SpriteRenderer>(sprite(e, look));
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
  GameObject& o = creature(e, "bug", "spider0", "Default");
  o.getComponent<engine::SpriteRenderer>()->sortingOrder = 8;
  auto& body = o.addComponent<engine::Rigidbody>();
  body.setKinematic(true);
  body.setFreezeRotation(true);
  // A trigger on its way in; solid once it has landed.
  auto& c = trigger(o, 0.3f);
  c.setBounciness(1);
  c.setFriction(0);
  auto& bug = o.addComponent<Bug>();
  bug.textures = {sprite(e, "spider0"), sprite(e, "spider1"), sprite(e, "spider2")};
  return o;
}

GameObject& makeButterfly(engine::Engine& e) {
  GameObject& o = creature(e, "butterfly", "butterfly", "Effects");
  trigger(o, 0.3f);
  o.addComponent<butterfly>();
  return o;
}

GameObject& makeBonus(engine::Engine& e, const char* name) {
  GameObject& o = creature(e, name, name, "Effects");
  o.transform().setPosition({0, kLianaHeight});
  trigger(o, 0.32f);
  o.addComponent<bonus>();
  return o;
}

void buildSpiderPlaces(engine::Engine& e) {
  GameObject& spiders = e.createObject("Spiders");
  int n = 0;
  for (float y : kSpiderPlaceY)
    for (float side : {-1.0f, 1.0f}) {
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
  if (GameObject* catapult = e.find("boxCatapult"))
    liana.transform().setPosition(catapult->transform().position());
  auto& sr = liana.addComponent<engine::SpriteRenderer>(sprite(e, "electric_liana"));
  sr.sortingLayer = "Effects";
  liana.setActive(false);
  if (mainscript* ms = e.findComponent<mainscript>()) {
    ms->ElectricLiana = &liana;
  } else {
    engine::log::warn("creatures", "no controller to hold the electric liana");
  }
}
