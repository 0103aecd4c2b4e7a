#pragma once
// A list of handlers of one of the map's level events. Handlers may subscribe or unsubscribe
// while the event is raised; those removed meanwhile are not called.

#include "map/LevelReachedEventArgs.h"

#include <functional>
#include <vector>

class LevelsMap;

class LevelEvent final {
 public:
  /// `sender` is the map that raised the event (may be null).
  using Handler = std::function<void(LevelsMap* sender, const LevelReachedEventArgs& args)>;

  /// Returns the id that unsubscribes the handler.
  int subscribe(Handler handler);
  void unsubscribe(int id);
  bool hasHandlers() const { return !handlers_.empty(); }
  void raise(LevelsMap* sender, const LevelReachedEventArgs& args) const;

 private:
  struct Entry {
    int id;
    Handler handler;
  };
  std::vector<Entry> handlers_;
  int nextId_ = 1;
};
