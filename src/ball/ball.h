#pragma once
// A ball from the launcher to its end: the shot, the flight with its speed
// bounds and borders, the stop and the cell search, then (as a board ball) the
// colour-group search, the burst, the fall and the knock wobble.

#include "ball/BoostType.h"
#include "ball/ball_list.h"

#include "engine/component.h"
#include "engine/math.h"
#include "engine/ref.h"
#include "engine/render/sprite.h"
#include "engine/routine.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace engine {
class Engine;
class Collider;
struct Collision;
}  // namespace engine

/// The balls taking part in the current knock wobble.
using AnimTable = std::shared_ptr<std::map<const engine::GameObject*, engine::Ref<engine::GameObject>>>;

class ball : public engine::Component {
 public:
  /// A release shoots only this far above the launcher ball (world units): the ball's cradle,
  /// the swap button and the pots lie below, and a finger drawn back down there takes the shot back.
  static constexpr float kShootAboveLauncher = 0.5f;
  /// The shallowest shot, in degrees above the horizontal: a release aimed flatter shoots at it.
  static constexpr float kShallowestShotDegrees = 15;
  /// A release at `pointer` shoots a ball that waits at `from` (buttons aside).
  static bool releaseShoots(engine::Vec2 from, engine::Vec2 pointer) {
    return pointer.y > from.y + kShootAboveLauncher;
  }
  /// The way a ball at `from` goes for a release at `pointer` (unit length): toward the pointer,
  /// raised to the shallowest shot on the pointer's side when aimed flatter or downward.
  static engine::Vec2 shotDirection(engine::Vec2 from, engine::Vec2 pointer);
  /// The point a shot toward `pointer` aims at: the pointer, or as far from `from` along the
  /// raised direction.
  static engine::Vec2 shotTarget(engine::Vec2 from, engine::Vec2 pointer);
  /// What a flying ball meets (the cases of its contact rule, in their order).
  enum class Meeting { Nothing, MovingBall, BlackHole, FieldBall, BugPrey, BottomBorder, TopBorder };
  static Meeting meetingOf(const engine::GameObject& self, const engine::GameObject& other);
  /// A flying ball's velocity kept between 15 and 20, and never creeping sideways (0 < y < 1.5).
  static engine::Vec2 boundedSpeed(engine::Vec2 v);
  /// The cell search's choice so far: the highest free cell found (the last of equals).
  struct CellChoice {
    engine::Ref<engine::GameObject> cell;
    engine::Vec2 position{-1000, -1000};
    bool found = false;
    /// A collider on the cells' layer that is no cell: the ball bursts there.
    bool strayCollider = false;
  };
  /// One look of the cell search at the cells overlapping a circle.
  static void chooseCell(const std::vector<engine::Collider*>& cells, CellChoice& choice);
  /// One round of the cell search around `at`: radius 0.1, then `radius` if nothing was found.
  /// `overlaps(at, r)` gives the colliders on the cells' layer, nearest first.
  template <class Overlaps>
  static void searchRound(Overlaps&& overlaps, engine::Vec2 at, float radius, CellChoice& choice) {
    chooseCell(overlaps(at, 0.1f), choice);
    if (!choice.found && !choice.strayCollider) chooseCell(overlaps(at, radius), choice);
  }
  /// The search's wider radius in its first round, and how much it grows each round after.
  static constexpr float kFirstSearchRadius = 0.2f;
  static constexpr float kSearchRadiusStep = 0.2f;

  /// Told at every shot (the profile clears its boost-activated flag here).
  static inline std::function<void()> onShot;
  /// Shots started since the game scene was built (for the run report).
  static inline int shots = 0;
  /// Counts ShowFirework calls across all balls.
  static inline int fireworks = 0;

  /// Boost pictures: [0] the rainbow ball, [1] the fire ball.
  std::vector<engine::SpritePtr> boosts;
  bool isTarget = false;
  engine::Vec2 speed{250, 250};
  engine::Vec2 target;
  engine::Vec2 worldPos;
  bool setTarget = false;
  float startTime = 0;
  engine::Ref<engine::GameObject> mesh;
  bool findMesh = false;
  engine::Vec2 dropTarget;
  bool newBall = false;
  float mTouchOffsetX = 0, mTouchOffsetY = 0, xOffset = 0, yOffset = 0;
  bool stopedBall = false;
  bool NotSorting = false;
  BallList fireballArray;
  BallList nearBalls;
  int countNEarBalls = 0;
  engine::Ref<engine::GameObject> Meshes;
  float bottomBorder = -5.6f, topBorder = 5.5f, leftBorder = -3.5f, rightBorder = 3.5f, gameOverBorder = 0;
  bool gameOver = false, isPaused = false, dropedDown = false;
  engine::Vec2 meshPos{-1000, -1000};
  bool falling = false;
  bool fireBall = false;
  bool touchedTop = false;
  bool touchedSide = false;
  int fireBallLimit = 10;
  bool launched = false;
  bool animStarted = false;

  bool Destroyed() const { return destroyed_; }
  /// True also switches off the box collider and the sprite renderer.
  void setDestroyed(bool on);
  int HitBug1() const { return HitBug_; }
  /// Values above 2 are ignored.
  void setHitBug1(int v);

  // --- Hooks ----------------------------------------------------------------
  void start() override;
  void fixedUpdate() override;
  void onCollisionEnter(const engine::Collision& c) override;
  void onTriggerEnter(engine::Collider& other) override;
  void onDestroy() override;

  // --- Flight and attachment -----------------------------------------------
  void StopBall(bool pulltoMesh = true, engine::GameObject* otherBall = nullptr);
  engine::Routine pullToMesh(engine::Ref<engine::GameObject> otherBall);
  void connectNearBalls();
  void CheckBallCrossedBorder();
  void CanceltouchedSide() { touchedSide = false; }
  void PushBallAFterWin();
  /// The controller's flight bounds, tested after the UI guard.
  void triggerEnter();
  /// A shot toward `aim` at `p` has come down to the bottom border: it bursts there.
  bool burstsAtBottom(engine::Vec2 p, engine::Vec2 aim) const { return p.y <= bottomBorder && aim.y < 0; }
  /// A shot toward `aim` at `p` turns down at the top of a Rounded field (once per shot).
  bool turnsAtTop(engine::Vec2 p, engine::Vec2 aim, bool turnedBefore) const;

  // --- Boosts (filled in by the boost balls) ---------------------------------
  void SetBoost(BoostType boostType);
  void DestroyAround();

  // --- Matching, destruction and falling ------------------------------------
  void checkNearestColor();
  void checkNextNearestColor(BallList& b, int counter);
  static bool findInArray(const BallList& b, const engine::GameObject* destObj);
  static BallList& addFrom(const BallList& b, BallList& b2);
  engine::Routine DestroyCor(SharedBallList b, float delay);  // delay: the pause between pops
  void DestroySingle(engine::GameObject* obj, float speed = 0.1f);
  engine::Routine explode();
  void growUp();
  bool checkNearestBall(BallList& b);
  void StartFall();
  engine::Routine FlyToTarget();
  void FindLight(engine::GameObject* activatedByBall);
  void CheckNearCloud();
  void DestroyLine();
  void PlayHitAnim(engine::Vec2 newBallPos, AnimTable animTable);
  void PlayHitAnimCorStart(engine::Vec2 newBallPos, float force, AnimTable animTable);
  engine::Routine PlayHitAnimCor(engine::Vec2 newBallPos, float force, AnimTable animTable);
  engine::Routine SoundDiffrent();
  void ShowFirework();
  /// Removes a ball caught by a pot.
  void SplashDestroy();

 private:
  bool shotStep();
  void launch(engine::Vec2 pointer);
  void takeChoice(const CellChoice& choice);
  void flightStep();
  void clampSpeed();
  void contact(engine::GameObject& other);
  /// A shot that reached the bottom: it bursts where it is, scoring nothing and settling nowhere.
  void burstAtBottom();
  /// The shot ends without a cell: the controller is told once, so its move is spent all the same.
  void endOffField();

  bool destroyed_ = false;
  int HitBug_ = 0;
  /// Shot by the player and not yet handed to the controller (settled or lost).
  bool shotPending_ = false;
};
