/*
 * Keeps handlers under rising ids and calls them in the order they subscribed.
 */
#include "map/LevelEvent.h"

#include <algorithm>

int LevelEvent::subscribe(Handler handler) {
  handlers_.push_back({nextId_, std::move(handler)});
  return nextId_++;
}

void LevelEvent::unsubscribe(int id) {
  std::erase_if(handlers_, [id](const Entry& e) { return e.id == id; });
}

void LevelEvent::raise(LevelsMap* sender, const LevelReachedEventArgs& args) const {
  // Works from a copy of the ids because a handler may change the list, which would invalidate
  // iterators; handlers added meanwhile wait for the next raise.
  std::vector<int> ids;
  for (const Entry& e : handlers_) ids.push_back(e.id);
  for (int id : ids) {
    auto it = std::find_if(handlers_.begin(), handlers_.end(), [id](const Entry& e) { return e.id == id; });
    if (it == handlers_.end()) continue;
    Handler h = it->handler;  // the handler may unsubscribe itself
    h(sender, args);
  }
}
