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
  int currentLevel = 1;
  engine::Ref<engine::GameObject> checkBall;
  engine::Ref<engine::GameObject> newBall;
  engine::Ref<engine::GameObject> newBall2;
  /// Shots that ended without settling in a cell (burst at the bottom, caught by a pot, lost):
  /// each still spends its move and counts as a miss when the controller takes it.
  int lostShots = 0;
  int bounceCounter = 0;
  int countOfPreparedToDestroy = 0;
  BallList controlArray;
  int arraycounter = 0;
  bool dropingDown = false;
  /// Game time of the delayed post-shot check; 0 = none pending.
  double dropDownTime = 0;
  bool gameOver = false;
  bool isPaused = false;
  int potSounds = 0;
  int TotalTargets = 0;
  int TargetCounter = 0;
  /// Balls taking part in the current knock wobble.
  AnimTable animTable = std::make_shared<AnimTable::element_type>();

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
