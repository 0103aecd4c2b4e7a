#pragma once
// The controller of the game scene, on the main camera: score and combo, moves, the clean-up
// after each shot, the colours still on the field, the end checks and the stars.

#include "ball/ball.h"
#include "ball/ball_list.h"
#include "level/ball_color.h"

#include "engine/component.h"
#include "engine/math.h"
#include "engine/ref.h"

#include <array>
#include <map>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class AudioSource;
}  // namespace engine
class creatorBall;
class Grid;

class mainscript : public engine::Component {
 public:
  // --- Class-wide ---------------------------------------------------------
  static inline mainscript* Instance = nullptr;
  static inline int score = 0;
  /// Score multiplier of the pots: 2 while the combo is 6 or more.
  static inline int doubleScore = 1;
  /// Colours of the balls now on the field, keys 0, 1, 2 … in order of discovery.
  static inline std::map<int, BallColor> colorsDict;
  static inline int stage = 1;
  /// While set the aiming line stops.
  static inline bool StopControl = false;
  static inline bool ElectricBoost = false;
  static inline engine::Vec2 lastBall{};

  static int Score() { return score; }
  static void setScore(int v) { score = v; }

  // --- The play -------------------------------------------------------------
  int currentLevel = 1;
  engine::Ref<engine::GameObject> checkBall;
  engine::Ref<engine::GameObject> newBall;
  engine::Ref<engine::GameObject> newBall2;
  int bounceCounter = 0;
  int countOfPreparedToDestroy = 0;
  BallList fixedBalls;
  BallList controlArray;
  int arraycounter = 0;
  bool destringAloneBall = false;
  bool dropingDown = false;
  /// Game time of the delayed post-shot check; 0 = none pending.
  double dropDownTime = 0;
  bool noSound = false;
  bool gameOver = false;
  bool gameOverShown = false;
  bool arcadeMode = false;
  double ArcadedropDownTime = 0;
  bool isPaused = false;
  int potSounds = 0;
  /// Spider-hit sounds started in the last 0.3 s.
  int bugSounds = 0;
  /// Shots in a row that burst nothing; the third sends two spiders away.
  int missedShots = 0;
  /// Side of the next butterfly (negated before each one, so the first comes from the left).
  int revertButterFly = 1;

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
  /// A fresh ball waits in the catapult, nothing is in flight, being checked or gliding in, and
  /// the game is Playing: a tap now would shoot.
  static bool launcherReady();
  engine::Ref<engine::GameObject> boxFirst;
  engine::Ref<engine::GameObject> boxSecond;
  /// The board builder on "Creator" (write the class as ::creatorBall inside this class).
  engine::Ref<::creatorBall> creatorBall;
  engine::Ref<engine::GameObject> TopBorder;
  engine::Ref<engine::GameObject> Balls;  ///< the "-Ball" object
  engine::Ref<engine::GameObject> FireEffect;
  engine::Ref<engine::GameObject> perfect;  ///< the praise banner
  engine::Ref<engine::GameObject> arrows;
  std::array<engine::Ref<engine::GameObject>, 3> starsObject;
  engine::Ref<engine::GameObject> five_Power, Color_Power, fireBust_Power;
  /// Shown while the liana boost is on.
  engine::Ref<engine::GameObject> ElectricLiana;
  /// Templates of the two bonus kinds (their names hold "bonus_liana" and "bonus_score").
  std::string BonusLiana = "Prefabs/BonusLiana";
  std::string BonusScore = "Prefabs/BonusScore";
  /// ball::shots when the liana boost came on; it goes off when the shot after that one ends.
  int lianaShot = 0;
  /// Template path of the floating score.
  std::string popupScore = "Prefabs/PopupScore";

  int TotalTargets = 0;
  int TargetCounter = 0;
  int TargetCounter1() const { return TargetCounter; }
  void setTargetCounter1(int v) { TargetCounter = v; }

  int stars = 0;
  double waitTime = 0;
  int stageTemp = 1;
  /// Balls taking part in the current knock wobble.
  AnimTable animTable = std::make_shared<AnimTable::element_type>();

  int ComboCount() const { return _ComboCount; }
  /// Plays the combo sound; 6 and more doubles the pot scores and shows the fire effect.
  void setComboCount(int v);

  // --- Operations -------------------------------------------------------------
  void PopupScore(int value, engine::Vec2 pos);
  engine::GameObject* createFirstBall(engine::Vec2 pos);
  void connectNearBallsGlobal();
  /// Bursts one ball.
  void destroy(engine::GameObject* obj);
  /// Lets every listed ball fall.
  void destroy(const BallList& b);
  void destroyAllballs();
  engine::Routine destroyAloneBall();
  engine::Routine getBallsForMesh();
  void GetColorsInGame();
  void SetColorsForNewBall();
  engine::Routine CheckColors();
  void CheckFreeChicken();
  void CheckBallsBorderCross();
  void CheckLosing();
  static bool findInArray(const BallList& b, const engine::GameObject* destObj);
  void ChangeBoost();
  /// An armed ball rests in "boxCatapult" and another one in "boxSecond": the only time a swap is
  /// taken (while the next ball glides in, both slots name the same ball).
  bool launcherSettled() const;
  void SwitchLianaBoost();
  /// Sends up to two random spiders away.
  void DestroyBugs();
  // Endless spawn timers, started with the scene; their time runs only while Playing.
  engine::Routine startButterfly();
  engine::Routine startBonusLiana();
  engine::Routine startBonusScore();
  engine::Routine ShowArrows();
  /// Every field ball steps down one row, then a new row of balls comes in at the top.
  void dropDown();
  void explode(engine::GameObject*) {}
  void playPop() {}

  // --- Hooks ----------------------------------------------------------------
  void awake() override;
  void start() override;
  void update() override;
  void onDestroy() override;

  /// The per-frame end checks, in their order (one state change at most).
  void CheckEnd();
  /// Raises `stars` for the thresholds reached and shows the star marks.
  void UpdateStars();

 private:
  engine::Routine FreeChicken();
  engine::Routine FlyCenterBall(engine::Ref<engine::GameObject> centre);
  /// Waits `seconds` of Playing time.
  engine::Routine playingSeconds(double seconds);
  /// A spider after a big combo; two leave after the third miss in a row.
  void countShotForBugs(bool boostShot);
  int _ComboCount = 0;
};
