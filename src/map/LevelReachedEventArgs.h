#pragma once

/// What the map's level events carry: the level concerned.
class LevelReachedEventArgs final {
 public:
  explicit LevelReachedEventArgs(int number) : number_(number) {}
  int Number() const { return number_; }

 private:
  int number_;
};
