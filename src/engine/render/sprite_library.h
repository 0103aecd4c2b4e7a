#pragma once
// The engine's named sprites (a service: engine.service<SpriteLibrary>()).

#include "engine/render/sprite.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SpriteLibrary {
 public:
  /// Stores (or replaces) a sprite under `name` and returns it.
  SpritePtr add(const std::string& name, Image image, float pixelsPerUnit = 100, Vec2 pivot = {0.5f, 0.5f});
  SpritePtr add(const std::string& name, SpritePtr sprite);
  /// Stores a sprite of width × height pixels that `draw` draws the first time it is shown (see
  /// Sprite::makeLazy), so pictures a run never shows cost nothing.
  SpritePtr addLazy(const std::string& name, int width, int height, std::function<Image()> draw,
                    float pixelsPerUnit = 100, Vec2 pivot = {0.5f, 0.5f});
  /// nullptr and one log line (once per name) when no sprite has that name.
  SpritePtr get(std::string_view name) const;
  bool has(std::string_view name) const { return sprites_.find(name) != sprites_.end(); }
  size_t size() const { return sprites_.size(); }
  /// Every name, in order.
  std::vector<std::string> names() const;
  void clear() { sprites_.clear(); }

 private:
  std::map<std::string, SpritePtr, std::less<>> sprites_;
  mutable std::map<std::string, bool, std::less<>> reported_;
};

}  // namespace engine
