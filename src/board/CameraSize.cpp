/*
 * Looks the screen's rounded height / width up in a small table: 1080 by 1920 gives 1.78 and so a
 * size of 7.1.
 */
#include "board/CameraSize.h"

#include "engine/engine.h"
#include "engine/render/camera.h"

#include <cmath>

float CameraSize::ratioOf(engine::Vec2 screenPx) {
  if (screenPx.x <= 0) return 0;
  return std::round(screenPx.y / screenPx.x * 100.0f) / 100.0f;
}

float CameraSize::sizeForRatio(float r) {
  // Exact on the rounded ratio: the shapes phones came in when the map was drawn.
  struct Fit {
    float ratio, size;
  };
  static constexpr Fit kFits[] = {{1.33f, 5.34f}, {1.5f, 6}, {1.6f, 6.4f}, {1.67f, 6.68f}, {1.78f, 7.1f}};
  // Exact comparison works because ratioOf divides a whole number by 100, giving the literal's own
  // float.
  for (const Fit& f : kFits)
    if (r == f.ratio) return f.size;
  return kLargestSize;
}

void CameraSize::awake() {
  if (engine().sceneName() != "map") return;
  auto* camera = gameObject().getComponent<engine::Camera>();
  if (!camera) return;
  camera->orthographicSize = sizeForRatio(ratioOf(engine().screenSize()));
}
