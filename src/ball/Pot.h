#pragma once
// A pot below the field: catches the falling balls, awards its value times the score
// multiplier for each, splashes, and plays at most three pop sounds in any 0.2 s. A falling
// centre ball counts a target and says goodbye.

#include "engine/component.h"
#include "engine/math.h"
#include "engine/ref.h"
#include "engine/routine.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
class TextRenderer;
struct Collision;
}  // namespace engine

class Pot : public engine::Component {
 public:
  /// A caught ball's points pop out this far above the pot.
  static constexpr float kScoreHeight = 1;
  /// The base value, set per pot in the scene.
  int score = 0;
  /// Template path of the splash effect.
  std::string splashPrefab = "Particles/Splash";
  /// Shows score × multiplier (a world-space text).
  engine::Ref<engine::TextRenderer> label;

  void update() override;
  void onCollisionEnter(const engine::Collision& c) override;

  /// Sound, effect and points for one caught ball (`pos` is not used).
  void PlaySplash(engine::Vec2 pos);
  /// The pop of a caught ball, at most three within 0.2 s.
  void PlaySplashSound();
  engine::Routine Waiitt(engine::Ref<engine::GameObject> centerball);
  engine::Routine SoundsCounter();

  /// The value a caught ball is worth now.
  int value() const;

  /// Centre balls already counted: one may touch a pot, or two pots, more than once.
  static inline std::vector<engine::Ref<engine::GameObject>> counted;

 private:
  void catchBall(engine::GameObject& o, engine::Vec2 contact);
  /// Remembers a centre ball; false when it was already counted.
  static bool firstTouch(engine::GameObject& centerball);
};
