/*
 * Picks a help page from the level number, fills the named children with it, or closes at once
 * when there is nothing to show.
 */
#include "ui/Tutorial.h"

#include "board/PlayedLevel.h"
#include "game/GamePlay.h"
#include "widgets/ui_lookup.h"

#include "engine/engine.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"

#include <fmt/format.h>

int Tutorial::entryForLevel(int level) {
  if (level >= 1 && level <= 8) return level - 1;
  // Levels 1 to 8 take entries 0 to 7 and these follow as 8 to 12, so level 15 gives 9.
  const int later[] = {11, 15, 17, 26, 41};
  for (int i = 0; i < 5; ++i)
    if (later[i] == level) return 8 + i;
  return -1;
}

void Tutorial::start() {
  int entry = entryForLevel(PlayedLevel::number(engine().store()));
  bool inMenus = ui::inScene("map") || ui::inScene("menu");
  if (entry < 0 && inMenus) entry = 0;
  if (entry < 0 || static_cast<size_t>(entry) >= labels.size()) {
    // Playing is requested before the object goes off, so a level without a page is not left
    // waiting.
    GamePlay::request(GameState::Playing);
    gameObject().setActive(false);
    return;
  }
  showPage(entry);
}

void Tutorial::showPage(int entry) {
  // The shorter list sets the count, so one index fits both.
  int count = static_cast<int>(std::min(labels.size(), pictures.size()));
  if (count == 0) return;
  // Wraps both ways: with 13 pages, -1 becomes 12 and 13 becomes 0.
  page_ = (entry % count + count) % count;
  size_t e = static_cast<size_t>(page_);
  if (engine::GameObject* t = ui::descendant(gameObject(), "Text"))
    if (auto* text = t->getComponent<engine::UIText>()) text->text = labels[e];
  if (engine::GameObject* p = ui::descendant(gameObject(), "Picture"))
    if (auto* image = p->getComponent<engine::UIImage>()) image->sprite = pictures[e];
  if (engine::GameObject* n = ui::descendant(gameObject(), "Page"))
    if (auto* text = n->getComponent<engine::UIText>()) text->text = fmt::format("{} / {}", page_ + 1, count);
}
