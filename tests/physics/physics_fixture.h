/*
 * Lets a test place objects, run an exact number of fixed steps and read back which contacts were
 * reported. What a test creates belongs to the fixture's engine, and the helpers return references
 * into it.
 */
#pragma once
// Small scenes for the physics tests: an engine, balls, boxes and a component
// that records what it is told.

#include "engine/engine.h"
#include "engine/physics/physics_world.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace engine::test {

struct Recorder : Component {
  std::vector<Collision> collisions;
  std::vector<Collider*> triggers;
  std::function<void(const Collision&)> onHit;
  std::function<void(Collider&)> onTrigger;

  void onCollisionEnter(const Collision& c) override {
    // Stored before the hook runs, so the event counts even when the hook removes objects.
    collisions.push_back(c);
    if (onHit) onHit(c);
  }
  void onTriggerEnter(Collider& other) override {
    triggers.push_back(&other);
    if (onTrigger) onTrigger(other);
  }
};

class PhysicsTest : public ::testing::Test {
 protected:
  PhysicsWorld& physics() { return engine.physics(); }

  // Without dynamic the ball has a collider but no Rigidbody, and so stays where it is put.
  GameObject& ball(Vec2 at, float radius = 0.3f, bool dynamic = true) {
    GameObject& o = engine.createObject("ball");
    o.transform().setPosition(at);
    if (dynamic) o.addComponent<Rigidbody>();
    o.addComponent<CircleCollider>().setRadius(radius);
    return o;
  }
  GameObject& box(Vec2 at, Vec2 size, GameObject* parent = nullptr) {
    GameObject& o = engine.createObject("box", parent);
    o.transform().setPosition(at);
    o.addComponent<BoxCollider>().setSize(size);
    return o;
  }
  void steps(int n) {
    // Each frame is given exactly one fixed step of time.
    for (int i = 0; i < n; ++i) engine.frame(Time::fixedDeltaTime);
  }

  Engine engine;
};

}  // namespace engine::test
