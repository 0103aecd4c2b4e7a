#pragma once

#include "engine/platform/log.h"
#include "engine/platform/share_service.h"

namespace engine {

/// A run with no window shares nothing (no clipboard, no share sheet, no copy of the picture): it says
/// in one line what it would have shared.
class HeadlessShareService final : public ShareService {
 public:
  bool shareText(std::string_view subject, std::string_view text) override {
    log::info("platform", "headless: would share the text {:?} ({:?})", text, subject);
    return true;
  }
  bool shareImage(const std::filesystem::path& png, std::string_view text) override {
    log::info("platform", "headless: would share the picture '{}' with the text {:?}", png.string(), text);
    return true;
  }
};

}  // namespace engine
