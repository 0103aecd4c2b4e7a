/*
 * Shares a text or a picture by keeping files in the shared folder and putting the text on the
 * clipboard when there is one. Both kinds write their text file through writeText, and place_
 * changes only once a share has succeeded, so a failed one leaves the previous place standing. A
 * text needs just one of file and clipboard to work, while a picture needs both its copy and its
 * text file.
 */
#include "engine/platform/desktop_share_service.h"

#include "engine/platform/log.h"
#include "engine/platform/regular_file.h"
#include "engine/platform/safe_file_writer.h"

#include <system_error>
#include <utility>

namespace engine {
namespace {

constexpr std::string_view kTag = "platform";
// A screenshot of the largest window is 64 MiB of pixels before compression.
constexpr std::size_t kMaxPictureBytes = 64 * 1024 * 1024;

}  // namespace

DesktopShareService::DesktopShareService(std::filesystem::path dataDir, Clipboard* clipboard)
    : dataDir_(std::move(dataDir)), clipboard_(clipboard) {}

bool DesktopShareService::writeText(const std::filesystem::path& file, std::string_view content) {
  std::error_code error;
  std::filesystem::create_directories(file.parent_path(), error);
  // Starts as the folder's error, so the log line has a reason even when the write is not tried.
  std::string problem = error.message();
  if (error || !writeFileSafely(file, content, problem)) {
    log::error(kTag, "cannot share: writing '{}' failed: {}", file.string(), problem);
    return false;
  }
  return true;
}

bool DesktopShareService::shareText(std::string_view subject, std::string_view text) {
  const auto file = sharedDir() / "text.txt";
  bool saved = writeText(file, fmt::format("{}\n{}", subject, text));
  bool copied = clipboard_ && clipboard_->setText(text);
  if (!saved && !copied) return false;
  // The clipboard wins when both worked; the file is named only when nothing was copied.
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
  std::string problem = error.message();
  bool copied = !error;
  // A picture that already is the target file is left alone. With no copy there yet the answer is
  // false, which leads to the copying, so the error is not looked at.
  if (copied && !std::filesystem::equivalent(png, copy, error)) {
    // Read and written whole, never through a link: the copy replaces only a file of its own.
    auto bytes = readRegularFile(png.string(), kMaxPictureBytes, problem);
    copied = bytes && writeFileSafely(copy, *bytes, problem);
  }
  if (!copied) {
    log::error(kTag, "cannot share picture '{}': copying to '{}' failed: {}", png.string(), copy.string(),
               problem);
    return false;
  }
  if (!writeText(sharedDir() / "image.txt", text)) return false;
  // A refusal here does not fail the share: the place reported is the picture as given, not its
  // copy.
  if (clipboard_) clipboard_->setText(text);
  place_ = {SharedPlace::Kind::File, png};
  log::debug(kTag, "shared picture '{}' (copied to '{}')", png.string(), copy.string());
  return true;
}

}  // namespace engine
