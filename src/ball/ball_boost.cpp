// The two boosted balls: the rainbow ball and the fire ball.

#include "ball/PlayField.h"
#include "ball/ball.h"
#include "ball/ball_physics.h"

#include "engine/engine.h"
#include "engine/physics/physics_world.h"
#include "engine/render/sprite_renderer.h"

using engine::GameObject;

void ball::SetBoost(BoostType boostType) {
  // Five more moves is the profile's business; the ball keeps its colour and tag.
  if (boostType == BoostType::FiveBallsBoost) return;
  int index = static_cast<int>(boostType) - 1;
  GameObject& self = gameObject();
  self.setTag("Ball");
  auto* sr = self.getComponent<engine::SpriteRenderer>();
  if (sr && index >= 0 && index < static_cast<int>(boosts.size())) sr->sprite = boosts[index];
  const char* effect = boostType == BoostType::FireBallBoost ? "Particles/Fireball" : "Particles/Rainbow";
  if (GameObject* fx = engine().instantiate(effect, transform().position(), &self)) {
    fx->transform().setLocalPosition({0, 0});
    fx->transform().setLocalZ(-10);
  }
  if (boostType != BoostType::FireBallBoost) return;
  if (sr) sr->sortingOrder = 10;
  if (auto* circle = self.getComponent<engine::CircleCollider>()) circle->setEnabled(false);
  // With its circle off the box is what touches things; as a trigger it passes through and burns.
  if (auto* box = self.getComponent<engine::BoxCollider>()) box->setTrigger(true);
  fireBall = true;
  fireballArray.push_back(&self);
}

void ball::DestroyAround() {
  auto list = std::make_shared<BallList>(BallList{&gameObject()});
  for (auto* c : engine().physics().overlapCircleAll(transform().position(), ballLayers::kNeighbourDistance,
                                                     ballLayers::mask(ballLayers::Ball))) {
    GameObject& o = c->gameObject();
    const std::string& tag = o.tag();
    if (findInArray(*list, &o) || tag == "centerball" || tag.find("animal") != std::string::npos ||
        tag.find("empty") != std::string::npos)
      continue;
    list->push_back(&o);
  }
  if (auto* ms = PlayField::Instance) ms->setComboCount(ms->ComboCount() + 1);
  startRoutine(DestroyCor(list, 0.001f));
}
