/*
 * Registers the particle templates that ball::SetBoost instantiates as children of a boosted ball.
 * Both are built by makeEffect, which puts a ParticleBurst and a BoostTrail on a new object. The
 * look passed in sets name, sprite, colours, gravity and lifetime; the other settings are shared.
 */
#include "ball/boost_effects.h"

#include "ball/BoostTrail.h"

#include "engine/engine.h"
#include "engine/render/particle_burst.h"
#include "engine/render/sprite_library.h"

namespace {

struct EffectLook {
  const char* name;
  const char* sprite;
  engine::Color from, to;
  float gravity;
  float lifetime;
};

engine::GameObject& makeEffect(engine::Engine& e, const EffectLook& look) {
  engine::GameObject& o = e.createObject(look.name);
  auto& p = o.addComponent<engine::ParticleBurst>();
  auto& lib = e.service<engine::SpriteLibrary>();
  // If the library lacks the sprite, the burst keeps its default one.
  if (lib.has(look.sprite)) p.sprite = lib.get(look.sprite);
  p.count = 16;
  p.colorMin = look.from;
  p.colorMax = look.to;
  p.speedMin = 0.3f;
  p.speedMax = 1.2f;
  // Lifetimes spread from 60 percent up to the full value: 0.45 gives 0.27 to 0.45.
  p.lifetimeMin = look.lifetime * 0.6f;
  p.lifetimeMax = look.lifetime;
  p.gravity = look.gravity;
  p.damping = 0.3f;
  p.sizeStart = 0.34f;
  p.sizeEnd = 0.06f;
  p.spinMax = 120;
  // The ball's child for as long as the ball lives.
  p.autoDestroy = false;
  o.addComponent<BoostTrail>();
  return o;
}

}  // namespace

void registerBoostTemplates(engine::Engine& engine) {
  auto& r = engine.resources();
  r.registerTemplate("Particles/Rainbow", [](engine::Engine& e) -> engine::GameObject& {
    return makeEffect(
        e, {"Rainbow", "soft", engine::Color::fromHex(0xff5fa2), engine::Color::fromHex(0x5fd0ff), 0, 0.45f});
  });
  r.registerTemplate("Particles/Fireball", [](engine::Engine& e) -> engine::GameObject& {
    return makeEffect(e, {"Fireball", "flame", engine::Color::fromHex(0xffd040),
                          engine::Color::fromHex(0xff4a10), -2, 0.35f});
  });
}
