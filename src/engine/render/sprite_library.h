#pragma once
// The engine's named sprites (a service: engine.service<SpriteLibrary>()).

#include "engine/render/sprite.h"

#include <map>
#include <string>
#include <string_view>

namespace engine {

class SpriteLibrary {
 public:
  /// Stores (or replaces) a sprite under `name` and returns it.
  SpritePtr add(const std::string& name, Image image, float pixelsPerUnit = 100, Vec2 pivot = {0.5f, 0.5f});
  SpritePtr add(const std::string& name, SpritePtr sprite);
  /// nullptr and one log line (once per name) when no sprite has that name.
  SpritePtr get(std::string_view name) const;
  bool has(std::string_view name) const { return sprites_.find(name) != sprites_.end(); }
  size_t size() const { return sprites_.size(); }
  void clear() { sprites_.clear(); }

 private:
  std::map<std::string, SpritePtr, std::less<>> sprites_;
  mutable std::map<std::string, bool, std::less<>> reported_;
};

}  // namespace engine
