#pragma once

#include "engine/platform/share_service.h"

#include <filesystem>
#include <string>
#include <vector>

namespace engine {

/// Test double: records every share; `succeed` sets the answer.
class FakeShareService final : public ShareService {
 public:
  struct Share {
    std::string subject;  // empty for pictures
    std::string text;
    std::filesystem::path image;  // empty for texts
  };

  bool shareText(std::string_view subject, std::string_view text) override {
    shares.push_back({std::string(subject), std::string(text), {}});
    return succeed;
  }
  bool shareImage(const std::filesystem::path& png, std::string_view text) override {
    shares.push_back({{}, std::string(text), png});
    return succeed;
  }

  std::vector<Share> shares;
  bool succeed = true;
};

}  // namespace engine
