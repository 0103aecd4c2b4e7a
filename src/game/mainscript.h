#pragma once
// The controller of the game scene, on the main camera: score and combo, moves, the clean-up
// after each shot, the colours still on the field, the end checks and the stars. What the balls
// and the board read and call of it is declared in PlayField (src/ball), so they need no game header.

#include "ball/BoostType.h"
#include "ball/PlayField.h"

#include "engine/math.h"
#include "engine/ref.h"

#include <array>
#include <functional>
#include <string>

namespace engine {
class GameObject;
class AudioSource;
}  // namespace engine
class creatorBall;
/// The board builder's class by a name the field `mainscript::creatorBall` does not hide.
using BoardBuilder = creatorBall;

class mainscript : public PlayField {
 public:
  // --- Class-wide ---------------------------------------------------------
  static inline mainscript* Instance = nullptr;
  static inline int score = 0;
  static inline int stage = 1;
  static inline bool ElectricBoost = false;

  static int Score() { return score; }
  static void setScore(int v) { score = v; }

  // --- The play -------------------------------------------------------------
  BallList fixedBalls;
  bool destringAloneBall = false;
  bool noSound = false;
  bool gameOverShown = false;
  bool arcadeMode = false;
  double ArcadedropDownTime = 0;
  /// Spider-hit sounds started in the last 0.3 s.
  int bugSounds = 0;
  /// Shots in a row that burst nothing; the third sends two spiders away.
  int missedShots = 0;
  /// Side of the next butterfly (negated before each one, so the first comes from the left).
  int revertButterFly = 1;

  // Scene references.
  /// A fresh ball waits in the catapult, nothing is in flight, being checked or gliding in, and
  /// the game is Playing: a tap now would shoot.
  static bool launcherReady();
  engine::Ref<engine::GameObject> boxFirst;
  engine::Ref<engine::GameObject> boxSecond;
  /// The board builder on "Creator"; inside this class its type is written BoardBuilder.
  engine::Ref<BoardBuilder> creatorBall;
  engine::Ref<engine::GameObject> Balls;  ///< the "-Ball" object
  engine::Ref<engine::GameObject> FireEffect;
  engine::Ref<engine::GameObject> arrows;
  std::array<engine::Ref<engine::GameObject>, 3> starsObject;
  engine::Ref<engine::GameObject> five_Power, Color_Power, fireBust_Power;
  /// How many of a boost the player has left (the profile answers); a boost with none left keeps
  /// its button pressable while a boosted ball waits, since it opens the boost shop.
  static inline std::function<int(BoostType)> boostsLeft;
  /// Shown while the liana boost is on.
  engine::Ref<engine::GameObject> ElectricLiana;
  /// Templates of the two bonus kinds (their names hold "bonus_liana" and "bonus_score").
  std::string BonusLiana = "Prefabs/BonusLiana";
  std::string BonusScore = "Prefabs/BonusScore";
  /// ball::shots when the liana boost came on; it goes off when the shot after that one ends.
  int lianaShot = 0;
  /// Template path of the floating score.
  std::string popupScore = "Prefabs/PopupScore";

  int TargetCounter1() const { return TargetCounter; }
  void setTargetCounter1(int v) { TargetCounter = v; }

  int stars = 0;
  double waitTime = 0;
  int stageTemp = 1;

  void setComboCount(int v) override;

  // --- Operations -------------------------------------------------------------
  void PopupScore(int value, engine::Vec2 pos) override;
  engine::GameObject* createFirstBall(engine::Vec2 pos) override;
  void connectNearBallsGlobal() override;
  void destroy(engine::GameObject* obj) override;
  void destroy(const BallList& b) override;
  void destroyAllballs();
  engine::Routine destroyAloneBall() override;
  engine::Routine getBallsForMesh();
  void GetColorsInGame() override;
  void SetColorsForNewBall();
  engine::Routine CheckColors();
  void CheckFreeChicken() override;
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
};
