/*
 * Brings the map's nodes in line with the stored star counts and moves the character between them.
 * A chosen level passes from OnLevelSelected, through its handlers, to GoToLevel, which teleports
 * or walks; both ways record the node in ArriveAt and, unless quiet, announce it through
 * RaiseLevelReached. The class-wide functions reach the active map through _instance, set in awake
 * and cleared in onDestroy. Each node's IsLocked is a copy that UpdateMapLevels refreshes, so a
 * change in the store shows on the map only after that call.
 */
#include "map/LevelsMap.h"

#include "map/CharacterClick.h"
#include "map/MapCamera.h"
#include "map/MapLevel.h"
#include "map/StoredMapProgressManager.h"
#include "map/WaypointsMover.h"

#include "engine/engine.h"
#include "engine/platform/log.h"
#include "engine/render/sprite_renderer.h"

#include <algorithm>

namespace {

constexpr std::string_view kTag = "map";

}  // namespace

// --- Class-wide ---------------------------------------------------------------

IMapProgressManager& LevelsMap::ProgressManager() {
  // Built on first use, so a store set beforehand keeps the default from being created; after a
  // null override the next call lands here again.
  if (!_mapProgressManager) _mapProgressManager = std::make_unique<StoredMapProgressManager>();
  return *_mapProgressManager;
}

void LevelsMap::OverrideMapProgressManager(std::unique_ptr<IMapProgressManager> manager) {
  // Destroys the previous store: a reference taken earlier from ProgressManager() must not be used
  // after this.
  _mapProgressManager = std::move(manager);
}

bool LevelsMap::IsLevelLocked(int number) {
  // Level 5 is locked while level 4 has 0 stars; numbers below 2 are open without reading the
  // store.
  return number >= 2 && ProgressManager().LoadLevelStarsCount(number - 1) == 0;
}

void LevelsMap::OnLevelSelected(int number) {
  if (!_instance) {
    engine::log::warn(kTag, "level {} chosen with no map shown", number);
    return;
  }
  // A locked number raises no event but still goes on to GoToLevel, where the node's IsLocked
  // stops the move.
  if (LevelSelected.hasHandlers() && !IsLevelLocked(number))
    LevelSelected.raise(_instance, LevelReachedEventArgs(number));
  // The handlers may have ended the map.
  if (_instance && !_instance->IsConfirmationEnabled) GoToLevel(number);
}

void LevelsMap::GoToLevel(int number) {
  if (!_instance) return;
  if (_instance->TranslationType == ::TranslationType::Teleportation)
    _instance->TeleportToLevelInternal(number, false);
  else
    _instance->WalkToLevelInternal(number);
}

void LevelsMap::CompleteLevel(int number, int starsCount) {
  if (IsLevelLocked(number)) {
    engine::log::debug(kTag, "Can't complete locked level {}.", number);
    return;
  }
  if (starsCount < 1 || starsCount > 3) {
    engine::log::debug(kTag, "Can't complete level {}. Invalid stars count {}.", number, starsCount);
    return;
  }
  IMapProgressManager& progress = ProgressManager();
  // A stored 3 survives a replay worth 1. With no map shown the result is still saved.
  progress.SaveLevelStarsCount(number, std::max(progress.LoadLevelStarsCount(number), starsCount));
  if (_instance) _instance->UpdateMapLevels();
}

void LevelsMap::ClearAllProgress() {
  if (_instance) _instance->ClearAllProgressInternal();
}

bool LevelsMap::IsStarsEnabled() {
  return _instance && _instance->StarsEnabled;
}

bool LevelsMap::GetIsClickEnabled() {
  return _instance && _instance->IsClickEnabled;
}

bool LevelsMap::GetIsConfirmationEnabled() {
  return _instance && _instance->IsConfirmationEnabled;
}

// --- The active map -------------------------------------------------------------

void LevelsMap::awake() {
  _instance = this;
}

void LevelsMap::onEnable() {
  if (IsGenerated) Reset();
}

void LevelsMap::onDestroy() {
  // Another map may already have registered itself in awake; only the current one may clear the
  // pointer.
  if (_instance == this) _instance = nullptr;
}

void LevelsMap::Reset() {
  // The order matters: placing the character reads the locks set here, and the camera then reads
  // the character's new position.
  UpdateMapLevels();
  PlaceCharacterToLastUnlockedLevel();
  SetCameraToCharacter();
}

std::vector<MapLevel*> LevelsMap::GetMapLevels() const {
  std::vector<MapLevel*> nodes = engine().findComponents<MapLevel>(true);
  // Stable, so nodes sharing a number keep the order in which they were found.
  std::stable_sort(nodes.begin(), nodes.end(),
                   [](const MapLevel* a, const MapLevel* b) { return a->Number < b->Number; });
  return nodes;
}

MapLevel* LevelsMap::GetLevel(int number) const {
  for (MapLevel* node : engine().findComponents<MapLevel>(true))
    if (node->Number == number) return node;
  return nullptr;
}

void LevelsMap::UpdateMapLevels() {
  IMapProgressManager& progress = ProgressManager();
  for (MapLevel* node : GetMapLevels())
    node->UpdateState(progress.LoadLevelStarsCount(node->Number), IsLevelLocked(node->Number));
}

void LevelsMap::PlaceCharacterToLastUnlockedLevel() {
  // With stars on levels 1 and 2 only, level 3 is open and 4 locked, giving 3. Zero means no open
  // node, and the character stays put.
  int last = 0;
  for (MapLevel* node : GetMapLevels())
    if (!node->IsLocked) last = std::max(last, node->Number);
  // Quiet, so a mere refresh neither loads the node's scene nor raises LevelReached.
  if (last > 0) TeleportToLevelInternal(last, true);
}

void LevelsMap::SetCameraToCharacter() {
  auto* camera = engine().findComponent<MapCamera>();
  // The top bar covers the view's top: the character stands in the middle of what is seen.
  if (camera && WaypointsMover) camera->CentreBelowCover(WaypointsMover->transform().position());
}

void LevelsMap::TeleportToLevelInternal(int number, bool isQuietly) {
  MapLevel* node = GetLevel(number);
  if (!node) {
    engine::log::warn(kTag, "the map has no level {}", number);
    return;
  }
  if (node->IsLocked) {
    engine::log::debug(kTag, "Can't jump to locked level number {}.", number);
    return;
  }
  // Without a mover or a waypoint nothing moves, yet the node still becomes CharacterLevel below.
  if (WaypointsMover && node->PathPivot)
    WaypointsMover->transform().setPosition(node->PathPivot->transform().position());
  ArriveAt(*node);
  if (auto* look = node->gameObject().getComponent<engine::SpriteRenderer>(); look && PinkSprite)
    look->sprite = PinkSprite;
  if (!isQuietly) RaiseLevelReached(number);
}

void LevelsMap::WalkToLevelInternal(int number) {
  MapLevel* node = GetLevel(number);
  if (!node) {
    engine::log::warn(kTag, "the map has no level {}", number);
    return;
  }
  if (node->IsLocked) {
    engine::log::debug(kTag, "Can't go to locked level number {}.", number);
    return;
  }
  if (!WaypointsMover || !CharacterLevel || !CharacterLevel->PathPivot || !node->PathPivot) {
    // Nowhere to walk from: the character appears there instead.
    TeleportToLevelInternal(number, false);
    return;
  }
  // The callback outlives this call, so it holds references it can test in case the map or node is
  // gone by then.
  engine::Ref<LevelsMap> self(this);
  engine::Ref<MapLevel> target(node);
  WaypointsMover->Move(CharacterLevel->PathPivot.get(), node->PathPivot.get(), [self, target, number] {
    if (!self) return;
    // Unlike a teleport, the event precedes ArriveAt: handlers still see the old CharacterLevel.
    // They may also end the map, hence the second test of self.
    self->RaiseLevelReached(number);
    if (self && target) self->ArriveAt(*target);
  });
}

void LevelsMap::ArriveAt(MapLevel& node) {
  CharacterLevel = &node;
  // A tap on the character chooses the level it stands on.
  if (WaypointsMover)
    if (auto* click = WaypointsMover->gameObject().getComponent<CharacterClick>())
      click->number = node.Number;
}

void LevelsMap::RaiseLevelReached(int number) {
  MapLevel* node = GetLevel(number);
  // The scene is requested before the handlers run; a number without a node or scene still raises
  // the event.
  if (node && !node->SceneName.empty()) engine().loadScene(node->SceneName);
  if (LevelReached.hasHandlers()) LevelReached.raise(this, LevelReachedEventArgs(number));
}

void LevelsMap::ClearAllProgressInternal() {
  IMapProgressManager& progress = ProgressManager();
  // Clears only numbers that have a node in the scene; other stored counts remain.
  for (MapLevel* node : GetMapLevels()) progress.ClearLevelProgress(node->Number);
  Reset();
}

void LevelsMap::SetStarsEnabled(bool on) {
  StarsEnabled = on;
  // Sample counts by node order, not the stored ones: five nodes get 0, 1, 2, 3, 0.
  int preview = 0;
  for (MapLevel* node : GetMapLevels()) {
    node->UpdateStars(preview);
    preview = (preview + 1) % 4;
    if (node->StarsHoster) node->StarsHoster->setActive(on);
    if (node->SolidStarsHoster) node->SolidStarsHoster->setActive(on);
  }
}

void LevelsMap::SetStarsType(::StarsType type) {
  StarsType = type;
  for (MapLevel* node : GetMapLevels()) node->UpdateStarsType(type);
}
