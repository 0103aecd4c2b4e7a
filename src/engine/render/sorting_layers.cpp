/*
 * Turns layer names into positions in an ordered list, where unknown names share the position of
 * "Default".
 */
#include "engine/render/sorting_layers.h"

#include "engine/platform/log.h"

#include <algorithm>

namespace engine {

SortingLayers::SortingLayers() : names_{"Background", "Default", "Balls", "Effects", "Front", "UI"} {}

void SortingLayers::setLayers(std::vector<std::string> names) {
  names_ = std::move(names);
  if (!has("Default")) names_.push_back("Default");
}

bool SortingLayers::has(std::string_view name) const {
  return std::find(names_.begin(), names_.end(), name) != names_.end();
}

int SortingLayers::index(std::string_view name) const {
  auto it = std::find(names_.begin(), names_.end(), name);
  if (it != names_.end()) return static_cast<int>(it - names_.begin());
  if (reported_.find(name) == reported_.end()) {
    reported_.emplace(std::string(name), true);
    log::warn("render", "unknown sorting layer '{}', drawn on 'Default'", name);
  }
  // Recurses only once, since the constructor and setLayers() both leave "Default" in the list.
  // With the initial layers an unknown name gives 1.
  return index("Default");
}

}  // namespace engine
