/*
 * Keeps sprites in a map by name; the eager and the lazy way of adding both build a sprite and
 * pass it to the overload that stores it.
 */
#include "engine/render/sprite_library.h"

#include "engine/platform/log.h"

namespace engine {

SpritePtr SpriteLibrary::add(const std::string& name, Image image, float pixelsPerUnit, Vec2 pivot) {
  return add(name, Sprite::make(std::move(image), pixelsPerUnit, name, pivot));
}

SpritePtr SpriteLibrary::addLazy(const std::string& name, int width, int height, std::function<Image()> draw,
                                 float pixelsPerUnit, Vec2 pivot) {
  return add(name, Sprite::makeLazy(width, height, std::move(draw), pixelsPerUnit, name, pivot));
}

SpritePtr SpriteLibrary::add(const std::string& name, SpritePtr sprite) {
  // Replacing an entry leaves the old sprite alive for whoever still holds its pointer.
  sprites_[name] = sprite;
  return sprite;
}

std::vector<std::string> SpriteLibrary::names() const {
  std::vector<std::string> out;
  for (const auto& [name, sprite] : sprites_) out.push_back(name);
  return out;
}

SpritePtr SpriteLibrary::get(std::string_view name) const {
  auto it = sprites_.find(name);
  if (it != sprites_.end()) return it->second;
  if (reported_.find(name) == reported_.end()) {
    // clear() does not empty this map, so a name logged once stays quiet for the life of the
    // library.
    reported_.emplace(std::string(name), true);
    log::warn("render", "no sprite named '{}'", name);
  }
  return nullptr;
}

}  // namespace engine
