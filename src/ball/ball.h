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

  // Who sets, reads and clears each field; docs/architecture.md, "The road of one shot", tells
  // them in their order.
  /// Boost pictures: [0] the rainbow ball, [1] the fire ball.
  std::vector<engine::SpritePtr> boosts;
  /// A target of the level (a star ball, an animal): set by the board builder; its burst or fall
  /// shows the star or flies the animal home (explode, StartFall).
  bool isTarget = false;
  /// The shot's unit direction: set by launch; nothing reads it (the body moves by force).
  engine::Vec2 speed{250, 250};
  /// Where the shot aims: set by launch; read by flightStep and triggerEnter (which flip it at a
  /// side wall for a fire ball); cleared by StopBall.
  engine::Vec2 target;
  /// The release point in the world: set and read by shotStep for launch.
  engine::Vec2 worldPos;
  /// In flight: set by launch; read by every contact (contact does nothing without it), the
  /// catapult slot (Grid, which lets it go), the pots (a shot caught earns nothing) and
  /// launcherReady; cleared by StopBall, or when a fire ball leaves the screen.
  bool setTarget = false;
  /// Game time of the release: set by launch (bouncer keeps its own for the glide in).
  float startTime = 0;
  /// The cell the ball rests on: set by Grid::setBusy (the cell search, the board builder); read
  /// when it settles (fixedUpdate), bursts or falls (which frees the cell).
  engine::Ref<engine::GameObject> mesh;
  /// The cell search is on: set by StopBall; pullToMesh searches while it lasts; cleared by
  /// takeChoice once a cell (or a stray collider) was found.
  bool findMesh = false;
  /// Where the shot started, then where the search left it: set by start, launch and pullToMesh.
  engine::Vec2 dropTarget;
  /// Armed in the catapult: set by bouncer::newBall when the ball arrives there; read by shotStep
  /// and launcherReady; cleared when the shot takes its cell (fixedUpdate), ends off the field
  /// (endOffField) or is swapped back (mainscript::ChangeBoost).
  bool newBall = false;
  /// launch's working values: the release relative to the ball, then the direction's cos and sin.
  float mTouchOffsetX = 0, mTouchOffsetY = 0, xOffset = 0, yOffset = 0;
  /// A cell was chosen (takeChoice): the next fixedUpdate puts the ball on it, clears this and,
  /// for a shot, hands it to the controller (PlayField::shotSettled). Grid reads it too (the
  /// shot just placed occupies its cell).
  bool stopedBall = false;
  /// Nothing in the game sets it; while set, Grid::setBusy leaves the ball's drawing order and
  /// cell link alone.
  bool NotSorting = false;
  /// What a fire shot bursts together when it stops (DestroyCor): the shot itself, put there when
  /// the fire boost turns it into a fire ball (SetBoost).
  BallList fireballArray;
  /// The balls touching this one: refilled by connectNearBalls (mainscript::connectNearBallsGlobal
  /// after every settle); read by the clean-up's search (checkNearestBall, destroyAloneBall).
  BallList nearBalls;
  int countNEarBalls = 0;  ///< nearBalls.size(), kept with it
  /// The "-Ball" parent a settled ball joins: found by start.
  engine::Ref<engine::GameObject> Meshes;
  /// Copies of the controller's borders and flags, taken at start.
  float bottomBorder = -5.6f, topBorder = 5.5f, leftBorder = -3.5f, rightBorder = 3.5f, gameOverBorder = 0;
  bool gameOver = false, isPaused = false, dropedDown = false;
  /// The chosen cell's position: set by takeChoice, refreshed from the cell when the ball settles.
  engine::Vec2 meshPos{-1000, -1000};
  /// Let go of the field: set by StartFall; read by the cells, the wobble, the colour flood and the
  /// built-in player, which all leave a falling ball alone.
  bool falling = false;
  /// A fire shot (the fire boost sets it): it burns through up to fireBallLimit balls and
  /// rebounds off the side walls by itself (triggerEnter).
  bool fireBall = false;
  /// A Rounded shot has turned down at the top once (triggerEnter); a spider reads it too.
  bool touchedTop = false;
  /// A fire ball has just flipped at a side wall: set by triggerEnter, cleared 0.1 s later.
  bool touchedSide = false;
  int fireBallLimit = 10;
  /// Shot by the player (set by launch and StopBall): shotStep never shoots it again, the catapult
  /// slot lets it go, launcherReady waits.
  bool launched = false;
  /// In its knock wobble: set and cleared by the wobble (ball_wobble.cpp).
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

/// The ball component of `o`; nullptr for none or no object.
ball* ballOf(engine::GameObject* o);
