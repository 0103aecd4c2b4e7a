/*
 * Drops a ball onto a floor and checks who is told of the contact, how often and with what
 * details, while layers, triggers, enabled flags and the objects themselves change. Recorders on
 * both sides collect the events, and their hooks alter the scene in the middle of delivery. Layers
 * and hooks are set before the steps that bring the two together. Tests that loop over cases build
 * an engine for each, so no contact or layer setting carries over.
 */
#include "physics_fixture.h"

namespace engine::test {
namespace {

// Two layers of their own, so that switching this pair off leaves layer 0 still colliding with the
// floor.
constexpr int kBallLayer = 8;
constexpr int kFloorLayer = 9;

class ContactTest : public PhysicsTest {
 protected:
  // A ball dropped from just above a floor (top at y = 0.5).
  void SetUp() override {
    floor = &box({0, 0}, {10, 1});
    floor->setLayer(kFloorLayer);
    floorRec = &floor->addComponent<Recorder>();
    // The ball's lowest point is 1.2 - 0.3 = 0.9, which is 0.4 above the floor. No step runs in
    // here, so a test can still change the setup before the first contact.
    dropped = &ball({0, 1.2f});
    dropped->setLayer(kBallLayer);
    ballRec = &dropped->addComponent<Recorder>();
  }
  // Plain pointers to what the fixture's engine created; a test removes these objects through the
  // engine, not with delete.
  GameObject* floor = nullptr;
  GameObject* dropped = nullptr;
  Recorder* floorRec = nullptr;
  Recorder* ballRec = nullptr;
};

TEST_F(ContactTest, TriggersSolidsAndTheLayerMatrix) {
  struct Case {
    const char* name;
    bool floorIsTrigger;
    bool layersCollide;
    bool collision, trigger, passesThrough;
  };
  // Only a solid floor on a colliding layer holds the ball. Layers kept apart silence triggers as
  // well as collisions.
  const Case cases[] = {
      {"solid", false, true, true, false, false},
      {"trigger", true, true, false, true, true},
      {"solid, layers apart", false, false, false, false, true},
      {"trigger, layers apart", true, false, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine e;
    PhysicsWorld& w = e.physics();
    GameObject& f = e.createObject("floor");
    f.setLayer(kFloorLayer);
    f.addComponent<BoxCollider>().setSize({10, 1});
    f.getComponent<BoxCollider>()->setTrigger(c.floorIsTrigger);
    auto& fr = f.addComponent<Recorder>();
    GameObject& b = e.createObject("ball");
    b.setLayer(kBallLayer);
    b.transform().setPosition({0, 1.2f});
    b.addComponent<Rigidbody>();
    b.addComponent<CircleCollider>().setRadius(0.3f);
    auto& br = b.addComponent<Recorder>();
    w.setLayerCollision(kBallLayer, kFloorLayer, c.layersCollide);
    // Set as ball and floor, asked as floor and ball: the order of the two layers must not matter.
    EXPECT_EQ(w.layersCollide(kFloorLayer, kBallLayer), c.layersCollide);
    for (int i = 0; i < 100; ++i) e.frame(Time::fixedDeltaTime);

    // The count stays at one although a ball on a solid floor goes on touching it: entering is
    // reported once, not at every step.
    EXPECT_EQ(br.collisions.size(), c.collision ? 1u : 0u);
    EXPECT_EQ(fr.collisions.size(), c.collision ? 1u : 0u);
    EXPECT_EQ(br.triggers.size(), c.trigger ? 1u : 0u);
    EXPECT_EQ(fr.triggers.size(), c.trigger ? 1u : 0u);
    if (c.trigger) {
      EXPECT_EQ(br.triggers[0], f.getComponent<Collider>());
      EXPECT_EQ(fr.triggers[0], b.getComponent<Collider>());
    }
    // A held ball rests at 0.8, well above 0; one let through is far below after two seconds.
    EXPECT_EQ(b.transform().position().y < 0, c.passesThrough);
  }
}

TEST_F(ContactTest, BothObjectsHearOfTheCollisionFromTheirOwnSide) {
  steps(40);
  // Fatal checks, because the first entries are read right after them.
  ASSERT_EQ(ballRec->collisions.size(), 1u);
  ASSERT_EQ(floorRec->collisions.size(), 1u);
  const Collision& toBall = ballRec->collisions[0];
  const Collision& toFloor = floorRec->collisions[0];
  // In each report gameObject and collider are the other party, and otherCollider is the
  // receiver's own.
  EXPECT_EQ(toBall.gameObject, floor);
  EXPECT_EQ(toBall.collider, floor->getComponent<Collider>());
  EXPECT_EQ(toBall.otherCollider, dropped->getComponent<Collider>());
  EXPECT_EQ(toFloor.gameObject, dropped);
  EXPECT_EQ(toFloor.collider, dropped->getComponent<Collider>());
  ASSERT_FALSE(toBall.contacts.empty());
  EXPECT_NEAR(toBall.contacts[0].point.x, 0.0f, 0.01f);
  EXPECT_NEAR(toBall.contacts[0].point.y, 0.5f, 0.05f);
  EXPECT_NEAR(toBall.contacts[0].normal.y, 1.0f, 1e-4f);    // away from the floor
  EXPECT_NEAR(toFloor.contacts[0].normal.y, -1.0f, 1e-4f);  // away from the ball
  // Relative velocity is the other's minus the receiver's own: for a ball falling at speed v over
  // a still floor, 0 - (-v) = +v. The floor gets the opposite sign.
  EXPECT_GT(toBall.relativeVelocity.y, 1.0f);               // the floor closes in on the ball from below
  EXPECT_LT(toFloor.relativeVelocity.y, -1.0f);
}

TEST_F(ContactTest, LayerChangeRefilters) {
  physics().setLayerCollision(kBallLayer, kFloorLayer, false);
  steps(5);
  dropped->setLayer(0);
  steps(40);
  EXPECT_EQ(ballRec->collisions.size(), 1u);
  EXPECT_GT(dropped->transform().position().y, 0.7f);

  // Ruling the pair out again later lets the resting ball fall through.
  floor->setLayer(kFloorLayer);
  // The pair is still switched off in the matrix, so this change has to end a contact that already
  // exists, not just prevent a new one.
  dropped->setLayer(kBallLayer);
  steps(40);
  EXPECT_LT(dropped->transform().position().y, 0.0f);
}

TEST_F(ContactTest, SwitchedOffComponentsAreNotTold) {
  floorRec->setEnabled(false);
  steps(40);
  EXPECT_EQ(floorRec->collisions.size(), 0u);
  EXPECT_EQ(ballRec->collisions.size(), 1u);
}

TEST_F(ContactTest, CollidersAddedAndRemovedInsideHooks) {
  ballRec->onHit = [this](const Collision& c) {
    c.otherCollider->setEnabled(false);  // own collider off: the ball falls through
    dropped->addComponent<BoxCollider>().setTrigger(true);
    floor->addComponent<CircleCollider>().setRadius(0.2f);
  };
  // Each side's hook changes colliders that the contact being delivered is about, yet both sides
  // must still get their one report.
  floorRec->onHit = [this](const Collision&) { engine.destroy(floor->getComponent<BoxCollider>()); };
  steps(40);
  EXPECT_EQ(ballRec->collisions.size(), 1u);
  EXPECT_EQ(floorRec->collisions.size(), 1u);
  EXPECT_NE(physics().overlapCircle({0, 0}, 0.1f), nullptr);  // the floor's new circle
  // The ball's only enabled collider is now a trigger, which nothing can hold up.
  steps(60);
  EXPECT_LT(dropped->transform().position().y, -1.0f);
  EXPECT_NE(floor->getComponent<CircleCollider>(), nullptr);
  EXPECT_EQ(floor->getComponent<BoxCollider>(), nullptr);
}

TEST(ContactDelivery, DestroyedOrDeactivatedDuringDeliveryHearsNoMore) {
  for (bool destroy : {true, false}) {
    SCOPED_TRACE(destroy ? "destroyed" : "deactivated");
    Engine e;
    GameObject& f = e.createObject("floor");
    f.addComponent<BoxCollider>().setSize({10, 1});
    GameObject& b = e.createObject("ball");
    b.transform().setPosition({0, 1.2f});
    b.addComponent<Rigidbody>();
    b.addComponent<CircleCollider>().setRadius(0.3f);
    // Whichever hears first removes the floor; nobody else may hear of it.
    int heard = 0;
    // Captures by reference, so the copies stored in the three recorders all raise the same count.
    auto removeFloor = [&](const Collision&) {
      ++heard;
      if (destroy)
        e.destroy(&f);
      else
        f.setActive(false);
    };
    // The floor is listed twice to get two recorders: removing it must silence its second one as
    // well as the ball's, whichever is called first.
    for (GameObject* o : {&f, &f, &b}) o->addComponent<Recorder>().onHit = removeFloor;
    for (int i = 0; i < 40; ++i) e.frame(Time::fixedDeltaTime);
    EXPECT_EQ(heard, 1);
    EXPECT_LT(b.transform().position().y, 0.5f);  // nothing holds the ball up any more
  }
}

}  // namespace
}  // namespace engine::test
