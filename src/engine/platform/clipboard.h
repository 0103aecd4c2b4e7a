#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

/// The system clipboard, text only. The program plugs the system's clipboard in when it has one
/// (a window); without it the text is only kept here, so a headless run can still be checked.
class Clipboard {
 public:
  /// Puts the text on the system clipboard; false when the system refused it.
  std::function<bool(std::string_view)> system;

  bool setText(std::string_view text) {
    text_ = std::string(text);
    return !system || system(text);
  }
  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

}  // namespace engine
