#include "engine/platform/desktop_share_service.h"

#include "engine/platform/log.h"

#include <fstream>
#include <system_error>
#include <utility>

namespace engine {
namespace {

constexpr std::string_view kTag = "platform";

}  // namespace

DesktopShareService::DesktopShareService(std::filesystem::path dataDir, Clipboard* clipboard)
    : dataDir_(std::move(dataDir)), clipboard_(clipboard) {}

bool DesktopShareService::writeText(const std::filesystem::path& file, std::string_view content) {
  std::error_code error;
  std::filesystem::create_directories(file.parent_path(), error);
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(content.data(), static_cast<std::streamsize>(content.size()));
  if (error || !out.flush()) {
    log::error(kTag, "cannot share: writing '{}' failed", file.string());
    return false;
  }
  return true;
}

bool DesktopShareService::shareText(std::string_view subject, std::string_view text) {
  const auto file = sharedDir() / "text.txt";
  bool saved = writeText(file, fmt::format("{}\n{}", subject, text));
  bool copied = clipboard_ && clipboard_->setText(text);
  if (!saved && !copied) return false;
  place_ =
      copied ? SharedPlace{SharedPlace::Kind::Clipboard, {}} : SharedPlace{SharedPlace::Kind::File, file};
  log::debug(kTag, "shared text '{}'{}{}", subject, copied ? ", copied to the clipboard" : "",
            saved ? fmt::format(", saved to '{}'", file.string()) : "");
  return true;
}

bool DesktopShareService::shareImage(const std::filesystem::path& png, std::string_view text) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(png, error)) {
    log::error(kTag, "cannot share picture '{}': no such file", png.string());
    return false;
  }
  const auto copy = sharedDir() / png.filename();
  std::filesystem::create_directories(sharedDir(), error);
  if (!error && !std::filesystem::equivalent(png, copy, error)) {
    error.clear();
    std::filesystem::copy_file(png, copy, std::filesystem::copy_options::overwrite_existing, error);
  }
  if (error) {
    log::error(kTag, "cannot share picture '{}': copying to '{}' failed: {}", png.string(), copy.string(),
               error.message());
    return false;
  }
  if (!writeText(sharedDir() / "image.txt", text)) return false;
  if (clipboard_) clipboard_->setText(text);
  place_ = {SharedPlace::Kind::File, png};
  log::debug(kTag, "shared picture '{}' (copied to '{}')", png.string(), copy.string());
  return true;
}

}  // namespace engine
