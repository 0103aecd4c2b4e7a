#pragma once

#include "engine/platform/log.h"

#include <string>
#include <vector>

namespace engine {

// Collects the log lines a test causes as "tag: message".
struct LogCapture {
  std::vector<std::string> lines;
  log::ScopedSink sink{[this](log::Level, std::string_view tag, std::string_view message) {
    lines.push_back(std::string(tag) + ": " + std::string(message));
  }};
};

}  // namespace engine
