/*
 * Shows one level node's state and answers the pointer. UpdateState switches the star and padlock
 * objects, skipping those that are not set. The pointer reactions scale the node relative to
 * _originalScale, and a completed click raises NodeClicked before handing the number to LevelsMap.
 */
#include "map/MapLevel.h"

#include "map/LevelReachedEventArgs.h"
#include "map/LevelsMap.h"

#include "engine/game_object.h"

namespace {

void show(const engine::Ref<engine::GameObject>& o, bool on) {
  if (o) o->setActive(on);
}

}  // namespace

void MapLevel::awake() {
  // The scale is set to 1 before it is recorded, so later scaling starts from 1 whatever the scene
  // held.
  transform().setLocalScale({1, 1});
  _originalScale = transform().localScale();
}

void MapLevel::onDisable() {
  ResetScale();
}

void MapLevel::UpdateState(int starsCount, bool isLocked) {
  StarsCount = starsCount;
  UpdateStars(starsCount);
  IsLocked = isLocked;
  if (Lock) {
    Lock->transform().setLocalScale({1, 1});
    Lock->setActive(isLocked);
  }
}

void MapLevel::UpdateStars(int starsCount) {
  // Separate stars add up while the solid pictures exclude one another: a count of 2 shows Star1
  // and Star2, but of the solid ones just SolidStars2.
  show(Star1, starsCount > 0);
  show(Star2, starsCount > 1);
  show(Star3, starsCount > 2);
  show(SolidStars0, starsCount == 0);
  show(SolidStars1, starsCount == 1);
  show(SolidStars2, starsCount == 2);
  show(SolidStars3, starsCount == 3);
}

void MapLevel::UpdateStarsType(StarsType type) {
  show(StarsHoster, type == StarsType::Separated);
  show(SolidStarsHoster, type == StarsType::Solid);
}

void MapLevel::Scale(float scaleValue) {
  transform().setLocalScale(_originalScale * scaleValue);
  _isScaled = true;
}

void MapLevel::ResetScale() {
  if (_isScaled) transform().setLocalScale(_originalScale);
}

void MapLevel::OnMouseEnter() {
  if (LevelsMap::GetIsClickEnabled()) Scale(OverScale);
}

void MapLevel::OnMouseDown() {
  if (LevelsMap::GetIsClickEnabled()) Scale(ClickScale);
}

void MapLevel::OnMouseExit() {
  if (LevelsMap::GetIsClickEnabled()) ResetScale();
}

void MapLevel::OnMouseUpAsButton() {
  if (!LevelsMap::GetIsClickEnabled()) return;
  MapLevelEvents::NodeClicked.raise(this, LevelReachedEventArgs(Number));
  // The node is back at its normal size before the selection is passed on.
  ResetScale();
  LevelsMap::OnLevelSelected(Number);
}
