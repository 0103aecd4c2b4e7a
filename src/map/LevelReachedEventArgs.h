#pragma once
// The map's level events: the data they carry and their handler lists.

#include <functional>
#include <utility>
#include <vector>

/// Event data of the map's level events: the level concerned.
class LevelReachedEventArgs {
 public:
  explicit LevelReachedEventArgs(int number) : number_(number) {}
  int Number() const { return number_; }

 private:
  int number_;
};

/// A list of handlers taking (sender, args). Handlers may subscribe or unsubscribe while it is raised;
/// the change applies from the next raise.
class LevelEvent {
 public:
  using Handler = std::function<void(const void* sender, const LevelReachedEventArgs& args)>;

  /// Returns the id to unsubscribe with (never 0).
  int subscribe(Handler handler) {
    handlers_.emplace_back(++lastId_, std::move(handler));
    return lastId_;
  }
  void unsubscribe(int id) {
    std::erase_if(handlers_, [id](const auto& h) { return h.first == id; });
  }
  bool hasHandlers() const { return !handlers_.empty(); }
  void raise(const void* sender, const LevelReachedEventArgs& args) const {
    auto copy = handlers_;
    for (auto& [id, handler] : copy) handler(sender, args);
  }

 private:
  std::vector<std::pair<int, Handler>> handlers_;
  int lastId_ = 0;
};

/// The class-wide events of the level map. The map raises LevelSelected when an unlocked node is
/// tapped; the player profile listens and opens the play popup. NodeClicked comes first, on every
/// node click the map takes (locked nodes too); the menus listen to end their "next was pressed" state.
struct MapLevelEvents {
  static inline LevelEvent LevelSelected;
  static inline LevelEvent LevelReached;
  static inline LevelEvent NodeClicked;
};
