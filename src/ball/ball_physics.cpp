#include "ball/ball_physics.h"

#include "engine/engine.h"

void setupBallPhysics(engine::Engine& engine) {
  engine.setLayerName(ballLayers::Ball, "Ball");
  engine.setLayerName(ballLayers::Mesh, "Mesh");
  engine.setLayerName(ballLayers::Border, "Border");
}
