#include "ball/ball_physics.h"

#include "engine/engine.h"
#include "engine/physics/physics_world.h"

void setupBallPhysics(engine::Engine& engine) {
  using namespace ballLayers;
  engine.setLayerName(Ball, "Ball");
  engine.setLayerName(Mesh, "Mesh");
  engine.setLayerName(Falling, "Falling");
  engine.setLayerName(CrossBorder, "CrossBorder");
  engine.setLayerName(Flying, "Flying");
  engine.setLayerName(Border, "Border");
  engine.setLayerName(BottomBorder, "BottomBorder");

  auto& w = engine.physics();
  const int game[] = {Default, Ball, Mesh, Falling, CrossBorder, Flying, Border, BottomBorder};
  for (int a : game)
    for (int b = 0; b < 32; ++b) w.setLayerCollision(a, b, false);
  // A flying ball rebounds off the walls and stops at field balls and "TopBorder".
  w.setLayerCollision(Flying, Border, true);
  w.setLayerCollision(Flying, Ball, true);
  w.setLayerCollision(Flying, Mesh, true);
  w.setLayerCollision(Flying, BottomBorder, true);
  // Falling balls meet the pots (on the default layer) and the walls, not each other.
  w.setLayerCollision(Falling, Default, true);
  w.setLayerCollision(Falling, Border, true);
  // Creatures and pickups on the default layer can be hit by flying balls.
  w.setLayerCollision(Default, Flying, true);
  w.setLayerCollision(Default, Default, true);
}
