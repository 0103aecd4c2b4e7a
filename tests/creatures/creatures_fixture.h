#pragma once
// A played game scene with spiders in their places and helpers that steer a real flying ball
// into a creature or a pickup.

#include "board/creatorBall.h"
#include "creatures/Bug.h"
#include "creatures/bonus.h"
#include "creatures/butterfly.h"
#include "creatures/creatorButterFly.h"
#include "support/played_scene.h"

#include "engine/physics/rigidbody.h"

#include <string>
#include <vector>

class Creatures : public PlayedScene {
 protected:
  /// A Vertical level with `spiders` seated at the start and a top row of blue and red, so a shot
  /// that settles under it bursts nothing and the level goes on.
  static std::string withSpiders(int spiders) {
    return "MODE 0\nSIZE 11/70\nLIMIT 0/20\nCOLOR LIMIT 3\nSTARS 100/200/300\nSPIDERS " +
           std::to_string(spiders) + "\n1 3 1 3 1 3 1 3 1 3 1\n";
  }

  std::vector<Bug*> bugs() const { return e.findComponents<Bug>(); }
  engine::GameObject* spiderPlaces() const { return e.find("Spiders"); }
  engine::GameObject* place(int i) const { return spiderPlaces()->children()[i]; }
  Bug* bugIn(int i) const {
    auto& kids = place(i)->children();
    return kids.empty() ? nullptr : kids.front()->getComponent<Bug>();
  }

  /// Shoots straight up and returns the ball in flight.
  engine::GameObject& launch() {
    engine::GameObject* b = catapult();
    shootAt({0, 3});
    EXPECT_TRUE(b->getComponent<ball>()->setTarget) << "the shot did not start";
    return *b;
  }
  /// Puts the flying ball at `at`, moving with `v` (a real body: the next physics steps move it).
  static void send(engine::GameObject& b, engine::Vec2 at, engine::Vec2 v) {
    b.transform().setPosition(at);
    b.getComponent<engine::Rigidbody>()->setVelocity(v);
  }
  /// Sends the flying ball up into the spider in place `i` from just below it; true once it scored.
  bool hitFromBelow(engine::GameObject& b, int i) {
    int before = ms().Score();
    send(b, place(i)->transform().position() - engine::Vec2{0, 0.9f}, {0, 15});
    return runUntil([&] { return ms().Score() != before; }, 20);
  }
};
