#include "engine/web/web_storage.h"

#include "engine/platform/log.h"
#include "engine/store/settings_store.h"

#include <emscripten.h>
#include <utility>

namespace engine::web {
namespace {

constexpr std::string_view kTag = "store";

// Kinds of web_platform.js's onStorageEvent.
constexpr int kWriteRefused = 1;
constexpr int kWriteWorksAgain = 2;

Tell& laterTell() {
  static Tell tell;
  return tell;
}

EM_JS(int, js_storage_problem, (char* buffer, int size),
      { return stringToUTF8(Module.hexpopWeb.storageProblem, buffer, size); });
EM_JS(int, js_write_problem, (char* buffer, int size),
      { return stringToUTF8(Module.hexpopWeb.writeProblem, buffer, size); });
EM_JS(int, js_another_tab, (), { return Module.hexpopWeb.anotherTab ? 1 : 0; });
EM_JS(void, js_write_back, (), { Module.hexpopWeb.writeBack(); });
EM_JS(void, js_listen_for_storage_events, (), {
  Module.hexpopWeb.onStorageEvent = function(kind) {
    _hexpop_web_storage_event(kind);
  };
});

std::string textOf(int (*read)(char*, int)) {
  char buffer[512];
  const int length = read(buffer, sizeof buffer);
  return std::string(buffer, static_cast<size_t>(length));
}

}  // namespace

std::filesystem::path dataDir() {
  return "/hexpop";
}

StorageState storageState() {
  StorageState state;
  state.problem = textOf(js_storage_problem);
  state.anotherTab = js_another_tab() != 0;
  return state;
}

std::string keepProgress(SettingsStore& store, Tell tell) {
  laterTell() = std::move(tell);
  js_listen_for_storage_events();
  store.onWritten([] { js_write_back(); });
  store.open(dataDir() / "settings.db", SettingsStore::Journal::Memory);
  const StorageState state = storageState();
  if (!state.problem.empty()) {
    log::error(kTag, "progress cannot be kept in this browser ({}); playing on with it in memory",
               state.problem);
    return std::string(kNotKeptLine);
  }
  if (state.anotherTab) {
    log::warn(kTag, "another tab of the game holds the progress; this tab's changes stay in memory");
    return std::string(kAnotherTabLine);
  }
  return {};
}

}  // namespace engine::web

extern "C" EMSCRIPTEN_KEEPALIVE void hexpop_web_storage_event(int kind) {
  using namespace engine::web;
  if (kind == kWriteRefused) {
    engine::log::error(kTag, "the browser refused to save the progress ({}); it is kept in memory meanwhile",
                       textOf(js_write_problem));
    if (laterTell()) laterTell()(kWriteFailedLine);
  } else if (kind == kWriteWorksAgain) {
    engine::log::info(kTag, "the browser saves the progress again");
  }
}
