#include "engine/web/web_backup_files.h"

#include "engine/platform/log.h"
#include "engine/web/browser_loop.h"

#include <emscripten.h>
#include <string>
#include <system_error>
#include <utility>

namespace engine::web {
namespace {

constexpr std::string_view kTag = "platform";
// Memory only: the data folder (/hexpop) is copied to IndexedDB, and a backup has no place there.
constexpr const char* kScratchDir = "/tmp";

/// The one the page answers; there is one per program.
WebBackupFiles* g_answered = nullptr;

// 1: the download was started; 0: the file cannot be read.
EM_JS(int, js_download_file, (const char* path, const char* name, const char* type),
      { return Module.hexpopWeb.downloadFile(UTF8ToString(path), UTF8ToString(name), UTF8ToString(type)); });
EM_JS(void, js_choose_file, (int serial, const char* path, double maxBytes), {
  Module.hexpopWeb.chooseFile(
      UTF8ToString(path), maxBytes, function(chosen) {
        if (!ABORT) _hexpop_web_file_chosen(serial, chosen ? 1 : 0);
      });
});

std::string downloadName(std::string_view name) {
  return "hexpop-" + std::string(name);
}

}  // namespace

WebBackupFiles::WebBackupFiles() {
  g_answered = this;
}

WebBackupFiles::~WebBackupFiles() {
  if (g_answered == this) g_answered = nullptr;
}

std::filesystem::path WebBackupFiles::draft(const std::filesystem::path&, std::string_view name) const {
  return std::filesystem::path(kScratchDir) / name;
}

std::optional<SharedPlace> WebBackupFiles::keep(const std::filesystem::path& draft, std::string_view name) {
  const std::string shown = downloadName(name);
  const bool started = js_download_file(draft.c_str(), shown.c_str(), "application/json") == 1;
  std::error_code ignored;
  std::filesystem::remove(draft, ignored);
  if (!started) {
    log::error(kTag, "cannot hand the backup to the downloads: '{}' cannot be read", draft.string());
    return std::nullopt;
  }
  log::debug(kTag, "backup '{}' handed to the downloads as {}", draft.string(), shown);
  return SharedPlace{SharedPlace::Kind::Download, shown};
}

void WebBackupFiles::find(const std::filesystem::path&, std::string_view name, OnFound found) {
  pending_ = std::move(found);
  chosen_ = std::filesystem::path(kScratchDir) / ("chosen-" + std::string(name));
  std::error_code ignored;
  std::filesystem::remove(chosen_, ignored);
  js_choose_file(++serial_, chosen_.c_str(), static_cast<double>(kMaxBytes));
}

void WebBackupFiles::answer(int serial, bool chosen) {
  if (serial != serial_ || !pending_) return;
  OnFound found = std::move(pending_);
  pending_ = nullptr;
  if (!chosen) {
    log::debug(kTag, "the file picker was closed with no file chosen");
    found({Found::Kind::NoneChosen, {}});
    return;
  }
  // A file the browser could not read is not written: the reader says it cannot read it.
  found({Found::Kind::File, chosen_});
  std::error_code ignored;
  std::filesystem::remove(chosen_, ignored);
}

}  // namespace engine::web

/// The page's answer to a look for a backup (web_platform.js's chooseFile).
extern "C" EMSCRIPTEN_KEEPALIVE void hexpop_web_file_chosen(int serial, int chosen) {
  if (engine::web::g_answered) engine::web::g_answered->answer(serial, chosen != 0);
  // The answer came between frames, perhaps while a still page rests: the game takes it now.
  engine::web::wakeNow();
}
