#pragma once
// One step of the colour search that `ball` and `bouncer` take in turn: every field ball of
// the same tag within the neighbour distance that is not yet in the list joins it, and its twin of type
// `Next` carries the search on from there.

#include "ball/ball_list.h"
#include "ball/ball_physics.h"

#include "engine/engine.h"
#include "engine/physics/physics_world.h"

template <class Next>
void floodSameColour(engine::GameObject& self, BallList& b, int counter) {
  engine::Vec2 p = self.transform().position();
  const std::string& tag = self.tag();
  engine::Engine& e = self.engine();
  for (auto* c :
       e.physics().overlapCircleAll(p, ballLayers::kNeighbourDistance, ballLayers::mask(ballLayers::Ball))) {
    engine::GameObject& y = c->gameObject();
    if (y.tag() != tag || engine::distance(p, y.transform().position()) > ballLayers::kNeighbourDistance ||
        listHolds(b, &y))
      continue;
    b.push_back(&y);
    if (auto* next = y.getComponent<Next>()) next->checkNextNearestColor(b, counter + 1);
  }
}
