#pragma once
// Ordered sorting layers (a service: engine.service<SortingLayers>()). Earlier layers draw first.

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SortingLayers {
 public:
  /// "Background", "Default", "Balls", "Effects", "Front", "UI".
  SortingLayers();
  /// Replaces the order; "Default" is appended when missing so unknown names have a place.
  void setLayers(std::vector<std::string> names);
  const std::vector<std::string>& names() const { return names_; }
  /// Position of the layer; an unknown name counts as "Default" (one log line per name).
  int index(std::string_view name) const;
  bool has(std::string_view name) const;

 private:
  std::vector<std::string> names_;
  mutable std::map<std::string, bool, std::less<>> reported_;
};

}  // namespace engine
