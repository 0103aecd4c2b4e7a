/*
 * Counts the star as one target on start, then steers it along two curves to targetPos and
 * destroys it.
 */
#include "game/SmoothMove.h"

#include "ball/AnimationCurve.h"
#include "game/GamePlay.h"
#include "game/mainscript.h"

#include "engine/engine.h"
#include "engine/render/sprite_renderer.h"

void SmoothMove::start() {
  engine::GameObject* star = gameObject().parent() ? gameObject().parent() : &gameObject();
  if (engine::GameObject* meshes = engine::find("-Meshes")) star->setParent(meshes, true);
  bool playing = GamePlay::is(GameState::Playing);
  // Counted before the play check, so a star that starts outside play still counts but does not
  // fly.
  if (mainscript::Instance) ++mainscript::Instance->TargetCounter;
  if (!playing) return;
  for (auto* sr : star->getComponentsInChildren<engine::SpriteRenderer>()) sr->sortingLayer = "UI layer";
  speed_ = engine().random().range(0.4f, 0.6f);
  startTime_ = engine().time().time;
  from_ = transform().position();
  flying_ = true;
}

void SmoothMove::update() {
  if (!flying_) return;
  // Progress is time scaled by speed_: at 0.5 the keys at 0.5 are reached after 1 s and the star
  // goes after 2 s.
  float progress = static_cast<float>(engine().time().time - startTime_) * speed_;
  AnimationCurve x{{0, from_.x}, {0.5f, targetPos.x}};
  AnimationCurve y{{0, from_.y}, {0.5f, targetPos.y}};
  y.addKey(0.2f, from_.y - 4);
  transform().setPosition({x.evaluate(progress), y.evaluate(progress)});
  if (progress >= 1) {
    flying_ = false;
    engine().destroy(gameObject().parent() ? gameObject().parent() : &gameObject());
  }
}
