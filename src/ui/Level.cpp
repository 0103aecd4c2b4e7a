/*
 * Runs one level button on the map: start() derives lock and stars from stored results, update()
 * detects a click, and StartLevel() raises the selection event unless the lock image is showing.
 */
#include "ui/Level.h"

#include "game/GamePlay.h"
#include "map/LevelReachedEventArgs.h"
#include "widgets/ui_lookup.h"

#include "engine/engine.h"
#include "engine/platform/log.h"
#include "engine/ui/ui_element.h"
#include "engine/ui/ui_text.h"

#include <fmt/format.h>

void Level::start() {
  // A stored score of at least 1 on the previous level opens this one; level 1 needs none.
  if (number == 1 || widgets::storedInt(scoreKey(number - 1)) >= 1) {
    if (lockimage) lockimage->setActive(false);
    if (label) label->text = std::to_string(number);
  }
  int stars = widgets::storedInt(starsKey(number));
  for (int i = 1; i <= 3; ++i)
    if (engine::GameObject* star = gameObject().findChild(fmt::format("Star{}", i)))
      star->setActive(i <= stars);
}

bool Level::locked() const {
  return lockimage && lockimage->activeSelf();
}

void Level::update() {
  auto* element = gameObject().getComponent<engine::UIElement>();
  if (!element) return;
  engine::Input& in = engine().input();
  bool over = element->screenRect().contains(in.pointer());
  // A click must begin and end on the button, so a drag that merely finishes here starts nothing.
  if (in.mouseDown(0)) pressed_ = over;
  if (in.mouseUp(0) && pressed_) {
    pressed_ = false;
    if (over) StartLevel();
  }
}

void Level::StartLevel() {
  if (locked()) {
    engine::log::debug("map", "Can't jump to locked level number {}.", number);
    return;
  }
  MapLevelEvents::LevelSelected.raise(nullptr, LevelReachedEventArgs(number));
}
