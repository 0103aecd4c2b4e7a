#pragma once
// What the balls and the board share with the game scene's controller: the balls of the shot in
// play, the field's borders, the counters a shot moves, and the calls a shot makes when it ends.
// The game's mainscript is the one controller; it wakes first, so the balls find it in place.

#include "ball/ball.h"
#include "ball/ball_list.h"
#include "level/BallColor.h"

#include "engine/component.h"
#include "engine/math.h"
#include "engine/ref.h"
#include "engine/routine.h"

#include <map>

namespace engine {
class GameObject;
}
class Grid;

class PlayField : public engine::Component {
 public:
  /// The controller of the running game scene; nullptr when there is none.
  static inline PlayField* Instance = nullptr;

  // --- Class-wide ---------------------------------------------------------
  /// Score multiplier of the pots: 2 while the combo is 6 or more.
  static inline int doubleScore = 1;
  /// Colours of the balls now on the field, keys 0, 1, 2 … in order of discovery.
  static inline std::map<int, BallColor> colorsDict;
  /// While set the aiming line stops.
  static inline bool StopControl = false;
  static inline engine::Vec2 lastBall{};

  // --- The shot in play -------------------------------------------------------
  // docs/architecture.md, "The road of one shot", follows these from the release to the HUD.
  /// The level being played: set once by mainscript::awake from PlayedLevel::number(), which every
  /// other reader asks instead.
  int currentLevel = 1;
  /// The shot that has just taken its cell (or a fire ball that left the screen): set through
  /// shotSettled by ball::fixedUpdate; read and cleared by mainscript::update, which runs its colour
  /// check in the frame update after that physics step; launcherReady waits while it is set.
  engine::Ref<engine::GameObject> checkBall;
  /// The shot in play from its release to the end of its clean-up: set by ball::launch; read by
  /// ColliderOnDemand, the end checks (no loss while a shot is out) and launcherReady; cleared by
  /// mainscript::destroyAloneBall when the clean-up ends.
  engine::Ref<engine::GameObject> newBall;
  /// The shot while it holds the launcher (no second shot): set by ball::launch; read by
  /// ball::shotStep and launcherReady; cleared when the clean-up starts (destroyAloneBall), or
  /// sooner when the shot bursts at the bottom border or a pot catches it (ball::SplashDestroy).
  engine::Ref<engine::GameObject> newBall2;
  /// Shots that ended without settling in a cell (burst at the bottom, caught by a pot, lost),
  /// raised through shotLost by ball::endOffField; mainscript::update takes one a frame: each still
  /// spends its move and counts as a miss.
  int lostShots = 0;
  /// Shots in a row that burst nothing: raised by ball::checkNearestColor (a group under three) and
  /// by mainscript::update for a lost shot; reset by every burst or fall (destroy, DestroyCor,
  /// DestroySingle); mainscript::update reads it after the colour check: one or more schedules the
  /// field's step down (dropDownTime) and counts a miss for the spiders.
  int bounceCounter = 0;
  /// Size of the last colour group: set by ball::checkNearestColor; destroyAloneBall waits 1/50 s
  /// for each of its bursts (0.6 s at least) before it looks for hanging balls.
  int countOfPreparedToDestroy = 0;
  /// Balls found held by the top (or the centre ball) in the clean-up's search: cleared and filled
  /// by destroyAloneBall through ball::checkNearestBall, which reads it to stop early.
  BallList controlArray;
  /// Neighbours the clean-up's search visited: reset by destroyAloneBall, raised by
  /// ball::checkNearestBall; nothing reads it.
  int arraycounter = 0;
  /// Nothing sets it in this game (the field steps down through dropDownTime); cleared by
  /// ball::checkNearestColor and destroyAloneBall, read by mainscript::update and copied by each
  /// ball at its start.
  bool dropingDown = false;
  /// Game time of the delayed post-shot check (0: none): set by mainscript::update after a miss
  /// (0.5 s ahead) or by the arcade drop (0.2 s); until then a flying ball's speed is left alone
  /// (ball::flightStep) and the precise-aim preview stops there (ShotPreview); when it passes,
  /// mainscript::update runs CheckLosing and getBallsForMesh and clears it.
  double dropDownTime = 0;
  /// Nothing in this game sets these two; every ball, bouncer and butterfly copies them at its start.
  bool gameOver = false;
  bool isPaused = false;
  /// Pot splash sounds started in the last window: raised and lowered by Pot::SoundsCounter, read
  /// by Pot::PlaySplashSound (a pile of caught balls does not pop a hundred times).
  int potSounds = 0;
  /// An Animals level's animals and how many are freed: the total set by the board builder when it
  /// reads the level; one freed by each animal ball that falls (ball::FlyToTarget) and by the centre
  /// ball a pot takes (Pot::Waiitt); read by the HUD's Counter and the end checks.
  int TotalTargets = 0;
  int TargetCounter = 0;
  /// Balls taking part in the current knock wobble: cleared and filled by ball::pullToMesh once the
  /// shot has its cell (PlayHitAnim).
  AnimTable animTable = std::make_shared<AnimTable::element_type>();

  /// The shot `b` has taken its cell: its colour check runs in the next frame update.
  void shotSettled(engine::GameObject& b) { checkBall = &b; }
  /// A shot ended without a cell: the next frame update spends its move and counts the miss.
  void shotLost() { ++lostShots; }

  // Field borders in world units, copied by every ball and the launcher at their start.
  float bottomBorder = -4.9f;
  float topBorder = 5.5f;
  float leftBorder = -3.5f;
  float rightBorder = 3.5f;
  float gameOverBorder = -3.0f;

  // Scene references.
  engine::Ref<engine::GameObject> boxCatapult;
  /// The slot of the running scene's "boxCatapult"; nullptr when there is none.
  static Grid* catapult();
  engine::Ref<engine::GameObject> TopBorder;
  engine::Ref<engine::GameObject> perfect;  ///< the praise banner

  int ComboCount() const { return _ComboCount; }
  /// Plays the combo sound; 6 and more doubles the pot scores and shows the fire effect.
  virtual void setComboCount(int v) = 0;

  // --- What a shot asks of the controller ------------------------------------------
  virtual void PopupScore(int value, engine::Vec2 pos) = 0;
  virtual engine::GameObject* createFirstBall(engine::Vec2 pos) = 0;
  virtual void connectNearBallsGlobal() = 0;
  /// Bursts one ball.
  virtual void destroy(engine::GameObject* obj) = 0;
  /// Lets every listed ball fall.
  virtual void destroy(const BallList& b) = 0;
  virtual engine::Routine destroyAloneBall() = 0;
  virtual void GetColorsInGame() = 0;
  virtual void CheckFreeChicken() = 0;

 protected:
  int _ComboCount = 0;
};
