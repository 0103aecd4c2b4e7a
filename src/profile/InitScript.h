#pragma once
// The player profile: lives, gems, boost counts and the level chosen on the map, kept in the
// settings store. One copy sits in every scene; what must outlive a scene is class-wide.

#include "ball/BoostType.h"
#include "level/Target.h"

#include "engine/component.h"

#include <string>
#include <vector>

class LevelReachedEventArgs;
namespace engine {
class SettingsStore;
struct LocalMoment;
}  // namespace engine

class InitScript : public engine::Component {
 public:
  // --- Class-wide ---------------------------------------------------------
  /// The copy in the current scene; set when it wakes, cleared when it goes.
  static inline InitScript* Instance = nullptr;
  static inline int Lifes = 0;
  static inline int CapOfLife = 5;
  static inline int Gems = 0;
  /// Seconds left until the next life.
  static inline float RestLifeTimer = 0;
  /// The latest moment the refill has seen (when the player last left the game or the map), as
  /// LocalMoment text; the plain DateTime text of before is still read. Empty: never. It only moves
  /// forward (NoteExitTime), so a clock set back earns nothing until it passes this moment again.
  static inline std::string DateOfExit;
  /// This run of the game began on a fresh install (the first-launch values were written in it).
  static inline bool firstStart = false;
  /// The level being played took a life from its play popup. Only that life goes back (a win, leaving
  /// through the quit confirmation); a level started another way (the command line, a test) took none.
  static inline bool lifeInPlay = false;

  // --- This scene's copy --------------------------------------------------
  int FiveBallsBoost = 0;
  int ColorBallBoost = 0;
  int FireBallBoost = 0;
  /// Set when a boost is spent; the next shot clears it.
  bool BoostActivated = false;
  /// The goal kind of every level, by level number (optional; GetTarget answers for the rest).
  std::vector<Target> targets;
  Target currentTarget = Target::Top;
  std::string rewardedVideoZone;
  int counterForSetPowerOnceTime = 0;

  void AddGems(int count);
  /// Callers check the balance first: this never refuses.
  void SpendGems(int count);
  void RestoreLifes();
  void AddLife(int count);
  int GetLife();
  /// Does nothing without a life left.
  void SpendLife(int count);
  /// The play popup's price of a level: one life, held by the level until it gives it back.
  void SpendLifeOnLevel();
  /// Gives back the life the level being played took, if it took one.
  void GiveBackLevelLife();
  /// Spends `price` gems and sets the stored count of the boost to `count` (it replaces it).
  void BuyBoost(BoostType boostType, int count, int price);
  /// Uses one boost: five more moves, or the boost on the ball in the catapult.
  void SpendBoost(BoostType boostType);
  void ReloadBoosts();
  /// Reads the class-wide values (lives, gems, life timer, exit date) from `store` again, as at a
  /// scene's start; used when the stored progress was replaced under a running scene. Values no
  /// play can reach (lives below 0 or above the cap, a timer longer than one refill period) are put
  /// right, in the store too, with one line saying so; everything else is kept as stored.
  static void LoadSaved(engine::SettingsStore& store);
  int boostCount(BoostType type) const;
  /// The map's level-selected handler: stores "OpenLevel" and opens "MenuPlay".
  void OnLevelClicked(const void* sender, const LevelReachedEventArgs& args);

  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void start() override;
  void update() override;
  void onApplicationPause(bool paused) override;
  void onApplicationFocus(bool focused) override;
  void onDestroy() override;

  /// The storage key of a boost count ("FiveBallsBoost", "ColorBallBoost", "FireBallBoost").
  static const char* boostKey(BoostType type);
  /// Now, on the platform's clock (the system's when the program gave none).
  static engine::LocalMoment now();
  /// DateOfExit read back; false when it is empty, the zero date-time or unreadable. A plain text of
  /// before is taken in the time zone of now.
  static bool exitTime(engine::LocalMoment& out);
  /// DateOfExit = now, unless it already holds a later moment (a clock that was set back).
  static void NoteExitTime();

 private:
  engine::SettingsStore* store() const;
  void save(bool withExitDate);
  int subscription_ = 0;
};
