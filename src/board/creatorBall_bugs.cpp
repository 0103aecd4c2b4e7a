// The board builder's part in the spider population: adding or strengthening a spider and
// seating the spiders a level starts with.
#include "board/BugHandle.h"
#include "board/creatorBall.h"

#include "engine/engine.h"
#include "engine/platform/log.h"

#include <vector>

namespace {

constexpr int kFullPlaces = 6;

}  // namespace

std::vector<BugHandle*> creatorBall::PlacedBugs() const {
  std::vector<BugHandle*> out;
  engine::GameObject* holder = engine().find("Spiders");
  if (!holder) return out;
  for (engine::GameObject* place : holder->children()) {
    if (place->children().empty()) continue;
    engine::GameObject* spider = place->children().front();
    if (spider->destroyRequested()) continue;
    if (auto* b = spider->getComponent<BugHandle>()) out.push_back(b);
  }
  return out;
}

void creatorBall::CreateBug(engine::Vec2 pos, int) {
  std::vector<BugHandle*> placed = PlacedBugs();
  if (static_cast<int>(placed.size()) >= kFullPlaces) {
    std::vector<BugHandle*> plain;
    for (BugHandle* b : placed)
      if (b->colorLevel() == 0) plain.push_back(b);
    if (!plain.empty()) plain[engine().random().range(0, static_cast<int>(plain.size()))]->ChangeColor(1);
    return;
  }
  engine().instantiate(bug, pos);
}

void creatorBall::PlaceStartBugs(int count) {
  if (count <= 0) return;
  engine::GameObject* holder = engine().find("Spiders");
  if (!holder) {
    engine::log::warn("board", "the level asks for {} spiders but the scene has no 'Spiders'", count);
    return;
  }
  std::vector<engine::GameObject*> places = holder->children();
  for (engine::GameObject* place : places) {
    if (count <= 0) break;
    if (!place->children().empty()) continue;
    // A spider that starts as a child of its place is seated: it skips the jump.
    if (engine().instantiate(bug, place->transform().position(), place)) --count;
  }
}
