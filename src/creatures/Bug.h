#pragma once
// A spider beside the field. It jumps into a free place under "Spiders" when it is created,
// becomes solid once it has landed, and then scores every hit of a flying ball, recoiling each
// time; at its strongest level a hit also drops an extra ball into play.

#include "board/BugHandle.h"

#include "engine/math.h"
#include "engine/ref.h"
#include "engine/render/sprite.h"
#include "engine/routine.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
struct Collision;
}  // namespace engine

class ball;

class Bug final : public BugHandle {
 public:
  /// The "Spiders" container whose children are the places.
  engine::Ref<engine::GameObject> spiders;
  /// The picture of each colour level (index = level).
  std::vector<engine::SpritePtr> textures;
  /// Colour level 0, 1 or 2; a hit is worth `score` × (level + 1) per spider hit of the ball.
  int color = 0;
  int score = 25;
  /// Drawn in front while it jumps in, then on its place's layer, behind the balls.
  std::string jumpLayer = "Effects";

  int colorLevel() const override { return color; }
  void ChangeColor(int i) override;
  void MoveOut() override;

  /// Jumps into a random free place; with none free the spider goes away again.
  void SelectPlace();
  engine::Routine MoveToPlace(engine::Ref<engine::GameObject> place);
  /// Recoil away from `dir` (the ball's position at the hit) and squash, then back to the place.
  engine::Routine StartAnim(engine::Vec2 dir);
  /// Counts one spider-hit sound for 0.3 s in `mainscript::bugSounds`.
  static engine::Routine SoundsCounter();
  engine::Routine MoveOutCor();
  /// Landed in its place: the collider is solid and hits count.
  bool landed() const;

  void start() override;
  void onCollisionEnter(const engine::Collision& c) override;

 private:
  void hit(engine::GameObject& ballObject);
  void dropBall();
  /// Sends the ball away from the spider, and back up into the field if it would go down.
  void knockUp(engine::GameObject& ballObject, ball& b);
  void setSolid(bool solid);

  // One ball touching with both of its colliders is still one hit.
  engine::Ref<engine::GameObject> lastHitBall_;
  double lastHitTime_ = -1;
};
