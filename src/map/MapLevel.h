#pragma once
// One level node of the map: its number, padlock, stars (three separate ones or one solid
// picture per count) and the waypoint where the character stands. The node object is named
// "Level" + number and carries a collider, so the map's pointer finds it.

#include "level/StarsType.h"

#include "engine/component.h"
#include "engine/math.h"
#include "engine/ref.h"

#include <string>

namespace engine {
class GameObject;
}

class MapLevel final : public engine::Component {
 public:
  engine::Vec2 _originalScale{1, 1};
  bool _isScaled = false;
  float OverScale = 1.05f;
  float ClickScale = 0.95f;
  int Number = 0;
  bool IsLocked = false;
  engine::Ref<engine::GameObject> Lock;
  /// A waypoint of the map's path.
  engine::Ref<engine::GameObject> PathPivot;
  /// Loaded when the character reaches this node; empty for none.
  std::string SceneName;
  int StarsCount = 0;
  engine::Ref<engine::GameObject> StarsHoster;
  engine::Ref<engine::GameObject> Star1, Star2, Star3;
  engine::Ref<engine::GameObject> SolidStarsHoster;
  engine::Ref<engine::GameObject> SolidStars0, SolidStars1, SolidStars2, SolidStars3;

  void UpdateState(int starsCount, bool isLocked);
  void UpdateStars(int starsCount);
  void UpdateStarsType(StarsType type);
  void Scale(float scaleValue);
  void ResetScale();

  // Pointer reactions (from the map's pointer); each does nothing while the map's clicks are off.
  void OnMouseEnter();
  void OnMouseDown();
  void OnMouseExit();
  /// Released over the node it was pressed on.
  void OnMouseUpAsButton();

  void awake() override;
  void onDisable() override;
};
