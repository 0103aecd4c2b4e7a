/*
 * Shares a text or a picture through the page, falling back to the clipboard or a download. The
 * script's number decides which way was taken, and `place_` records it for the caller to ask about
 * afterwards. A failed share leaves `place_` alone, so it still names the last one that worked.
 */
#include "engine/web/web_share_service.h"

#include "engine/platform/clipboard.h"
#include "engine/platform/log.h"

#include <emscripten.h>
#include <string>
#include <system_error>

namespace engine::web {
namespace {

constexpr std::string_view kTag = "platform";
constexpr const char* kPictureName = "hexpop.png";

// 1: the share sheet took it; 0: no share sheet for it here.
EM_JS(int, js_share_text, (const char* subject, const char* text),
      { return Module.hexpopWeb.shareText(UTF8ToString(subject), UTF8ToString(text)); });
// 1: the share sheet took it; 2: downloaded instead; 0: the file cannot be read.
EM_JS(int, js_share_image, (const char* path, const char* name, const char* text),
      { return Module.hexpopWeb.shareImage(UTF8ToString(path), UTF8ToString(name), UTF8ToString(text)); });

}  // namespace

bool WebShareService::shareText(std::string_view subject, std::string_view text) {
  if (js_share_text(std::string(subject).c_str(), std::string(text).c_str()) == 1) {
    place_ = {SharedPlace::Kind::Sheet, {}};
    log::debug(kTag, "shared text '{}' through the browser's share sheet", subject);
    return true;
  }
  if (!clipboard_.setText(text)) {
    log::error(kTag, "cannot share: this browser has no share sheet and refused the clipboard");
    return false;
  }
  place_ = {SharedPlace::Kind::Clipboard, {}};
  log::debug(kTag, "shared text '{}', copied to the clipboard", subject);
  return true;
}

bool WebShareService::shareImage(const std::filesystem::path& png, std::string_view text) {
  const int result = js_share_image(png.c_str(), kPictureName, std::string(text).c_str());
  std::error_code ignored;
  // Removed whatever the result, so the script must have taken the file's bytes before it returns.
  // An error in removing does not change the outcome of the share.
  std::filesystem::remove(png, ignored);
  if (result == 0) {
    log::error(kTag, "cannot share picture '{}': no such file", png.string());
    return false;
  }
  // Zero has already returned, so what is not 1 here counts as a download.
  if (result == 1) {
    place_ = {SharedPlace::Kind::Sheet, {}};
    log::debug(kTag, "shared picture '{}' through the browser's share sheet", png.string());
  } else {
    // The picture is the share itself: a clipboard that refuses the text does not turn the
    // download into a failure.
    clipboard_.setText(text);
    place_ = {SharedPlace::Kind::Download, kPictureName};
    log::debug(kTag, "shared picture '{}', downloaded as {}", png.string(), kPictureName);
  }
  return true;
}

}  // namespace engine::web
