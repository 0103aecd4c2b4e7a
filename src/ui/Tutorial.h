#pragma once
// The help pages: a text and a picture each. Opened in a level, it shows the page that level
// teaches (or closes at once); opened from a menu, the player can also leaf through every page.

#include "engine/component.h"
#include "engine/render/sprite.h"

#include <string>
#include <vector>

class Tutorial : public engine::Component {
 public:
  /// The texts and pictures, one per page; shown on the children "Text" and "Picture".
  std::vector<std::string> labels;
  std::vector<engine::SpritePtr> pictures;

  /// Entry of `labels`/`pictures` for a level, or -1 when the level has no tutorial.
  static int entryForLevel(int level);

  void start() override;
  void showPage(int entry);
  void NextPage() { showPage(page_ + 1); }
  void PreviousPage() { showPage(page_ - 1); }
  int page() const { return page_; }

 private:
  int page_ = 0;
};
