#pragma once
// The level map: locks and stars of every node from the progress store, the character on the
// highest unlocked node, and the level-selected and level-reached events. The class-wide
// operations work on the active map (set while its object exists); IsLevelLocked and
// CompleteLevel also work without one.

#include "level/StarsType.h"
#include "map/IMapProgressManager.h"
#include "map/LevelReachedEventArgs.h"
#include "map/TranslationType.h"

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/render/sprite.h"

#include <memory>
#include <vector>

class MapLevel;
class WaypointsMover;

class LevelsMap final : public engine::Component {
 public:
  /// The nodes have been laid out; the map refreshes itself on activation only when set.
  bool IsGenerated = false;
  /// The character's mover; the character is its object.
  engine::Ref<::WaypointsMover> WaypointsMover;
  /// The node the character stands on.
  engine::Ref<MapLevel> CharacterLevel;
  ::TranslationType TranslationType = ::TranslationType::Teleportation;
  bool StarsEnabled = true;
  ::StarsType StarsType = ::StarsType::Separated;
  bool IsClickEnabled = true;
  /// When set, choosing a node only announces it; the character stays.
  bool IsConfirmationEnabled = false;
  /// Marks the node of the character when it teleports there (the settings button's pink).
  engine::SpritePtr PinkSprite;

  /// Raised for an unlocked node chosen by the player (the profile opens the play popup); the
  /// sender is the map.
  static inline LevelEvent& LevelSelected = MapLevelEvents::LevelSelected;
  /// Raised when the character arrives at a node.
  static inline LevelEvent& LevelReached = MapLevelEvents::LevelReached;

  // --- Class-wide operations --------------------------------------------------
  static LevelsMap* Instance() { return _instance; }
  /// The selection entry point of node clicks and the click forwarders.
  static void OnLevelSelected(int number);
  static void GoToLevel(int number);
  static void CompleteLevel(int number) { CompleteLevel(number, 1); }
  /// Records a win of 1 to 3 stars, keeping a better stored count.
  static void CompleteLevel(int number, int starsCount);
  /// Level 1 is always open; another is locked until the level before it has stars.
  static bool IsLevelLocked(int number);
  /// Replaces the progress store; null puts the stored-settings one back.
  static void OverrideMapProgressManager(std::unique_ptr<IMapProgressManager> manager);
  static IMapProgressManager& ProgressManager();
  /// Deletes the progress of every node of the active map, then refreshes it.
  static void ClearAllProgress();
  static bool IsStarsEnabled();
  static bool GetIsClickEnabled();
  static bool GetIsConfirmationEnabled();

  // --- Instance operations ------------------------------------------------------
  void Reset();
  /// Every node of the scene, by Number, found afresh.
  std::vector<MapLevel*> GetMapLevels() const;
  /// The node with that number, or null.
  MapLevel* GetLevel(int number) const;
  void UpdateMapLevels();
  void PlaceCharacterToLastUnlockedLevel();
  void SetCameraToCharacter();
  void TeleportToLevelInternal(int number, bool isQuietly);
  void WalkToLevelInternal(int number);
  void RaiseLevelReached(int number);
  void ClearAllProgressInternal();
  void SetStarsEnabled(bool on);
  void SetStarsType(::StarsType type);

  void awake() override;
  void onEnable() override;
  void onDestroy() override;

 private:
  void ArriveAt(MapLevel& node);
  static inline LevelsMap* _instance = nullptr;
  static inline std::unique_ptr<IMapProgressManager> _mapProgressManager;
};
