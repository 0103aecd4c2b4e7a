/*
 * Start picks a page from the level number, or gives up and lets play begin; showPage then does
 * all the drawing, for the first page and for leafing alike. Children that are missing are skipped
 * one by one.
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
  // Each page opens on a level that shows what it explains: the round field on the first Rounded
  // level, the top-row stars on a Vertical one, each special ball where it first appears.
  struct Teaching {
    int level;
    int entry;
  };
  // Pairs of level and page, not in page order: level 3 opens page index 11, while level 20 opens
  // index 2. Levels not listed give -1.
  static constexpr Teaching kTeaching[] = {{1, 0},   {2, 1},   {3, 11},  {4, 4},  {5, 3},   {6, 5},
                                           {7, 6},   {8, 7},   {11, 8},  {15, 9}, {17, 10}, {20, 2},
                                           {22, 13}, {32, 14}, {41, 12}, {43, 15}};
  for (const Teaching& t : kTeaching)
    if (t.level == level) return t.entry;
  return -1;
}

void Tutorial::start() {
  int entry = entryForLevel(PlayedLevel::number());
  bool inMenus = widgets::inScene("map") || widgets::inScene("menu");
  // In the menus a level without a lesson still opens the help, at the first page.
  if (entry < 0 && inMenus) entry = 0;
  if (entry < 0 || static_cast<size_t>(entry) >= labels.size()) {
    // Play is requested here because no page will be shown for the player to close.
    GamePlay::request(GameState::Playing);
    gameObject().setActive(false);
    return;
  }
  showPage(entry);
}

void Tutorial::showPage(int entry) {
  int count = static_cast<int>(std::min(labels.size(), pictures.size()));
  if (count == 0) return;
  // Wraps both ways. C++ keeps the sign in a remainder, so with 16 pages -1 % 16 is -1, and adding
  // 16 gives 15, the last page; 16 gives 0.
  page_ = (entry % count + count) % count;
  size_t e = static_cast<size_t>(page_);
  if (engine::GameObject* t = widgets::descendant(gameObject(), "Text"))
    if (auto* text = t->getComponent<engine::UIText>()) text->text = labels[e];
  if (engine::GameObject* p = widgets::descendant(gameObject(), "Picture"))
    if (auto* image = p->getComponent<engine::UIImage>()) image->sprite = pictures[e];
  if (engine::GameObject* n = widgets::descendant(gameObject(), "Page"))
    if (auto* text = n->getComponent<engine::UIText>()) text->text = fmt::format("{} / {}", page_ + 1, count);
}
