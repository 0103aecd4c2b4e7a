/*
 * Joins the settings store to the page's storage and to other tabs of the game. Changes go out
 * through the callbacks that `keepProgress` sets on the store; storage events and changes from
 * other tabs come in through the exported C functions at the end. Both directions meet in the
 * single `Kept` state, which is filled by `keepProgress` and emptied by `forgetProgress`.
 */
#include "engine/web/web_storage.h"

#include "engine/platform/log.h"
#include "engine/store/settings_store.h"

#include <emscripten.h>
#include <string>
#include <utility>
#include <variant>

namespace engine::web {
namespace {

constexpr std::string_view kTag = "store";

// Kinds of web_platform.js's onStorageEvent.
constexpr int kWriteRefused = 1;
constexpr int kWriteWorksAgain = 2;
constexpr int kTookOver = 3;

// How a value travels between tabs.
constexpr int kNoValue = -1;
// The sending tab writes these numbers in `handOver` and the receiving tab reads them in
// `hexpop_web_apply`, so both must agree on them.
constexpr int kInt = 0;
constexpr int kFloat = 1;
constexpr int kText = 2;

// `store` is null before `keepProgress` and after `forgetProgress`, and `tell` may be empty, so
// the exported functions test them before use.
struct Kept {
  SettingsStore* store = nullptr;
  Tell tell;
};

Kept& kept() {
  static Kept state;
  return state;
}

EM_JS(int, js_storage_problem, (char* buffer, int size),
      { return stringToUTF8(Module.hexpopWeb.storageProblem, buffer, size); });
EM_JS(int, js_write_problem, (char* buffer, int size),
      { return stringToUTF8(Module.hexpopWeb.writeProblem, buffer, size); });
EM_JS(int, js_another_tab, (), { return Module.hexpopWeb.anotherTab ? 1 : 0; });
EM_JS(void, js_write_back, (), { Module.hexpopWeb.writeBack(); });
EM_JS(void, js_listen_for_storage_events, (), {
  // Once the program has ended (ABORT) nothing of it may be called.
  Module.hexpopWeb.onStorageEvent = function(kind) {
    if (!ABORT) _hexpop_web_storage_event(kind);
  };
});

EM_JS(void, js_hand_over, (int edit, const char* key, int type, double number, const char* text), {
  Module.hexpopWeb.handOver(
      {edit : edit, key : UTF8ToString(key), type : type, number : number, text : UTF8ToString(text)});
});
EM_JS(void, js_take_changes, (), {
  function toC(slot, text) {
    // The length leaves out the closing zero, hence the one more: "é" is two bytes, so three are
    // asked for.
    var bytes = lengthBytesUTF8(text) + 1;
    var at = _hexpop_web_text(slot, bytes);
    stringToUTF8(text, at, bytes);
    return at;
  }
  Module.hexpopWeb.takeChanges(function(c) {
    if (ABORT) return;
    // Key and value use different slots because both pointers must be valid during the one call; a
    // shared slot would let the value overwrite the key.
    _hexpop_web_apply(c.edit, toC(0, String(c.key)), c.type, Number(c.number), toC(1, String(c.text)));
  });
});

// Passes a change of this tab on, while another tab keeps the progress.
void handOver(SettingsStore::Edit edit, std::string_view key, const SettingsStore::Value* value) {
  // The tab that keeps the progress stops here, as its own store is the one copied back.
  if (!js_another_tab()) return;
  int type = kNoValue;
  double number = 0;
  std::string text;
  // A null `value` falls through all three tests and travels as `kNoValue`. An int or a float fits
  // in a double exactly, so one number field serves both.
  if (const int* i = value ? std::get_if<int>(value) : nullptr) {
    type = kInt;
    number = *i;
  } else if (const float* f = value ? std::get_if<float>(value) : nullptr) {
    type = kFloat;
    number = *f;
  } else if (const std::string* t = value ? std::get_if<std::string>(value) : nullptr) {
    type = kText;
    text = *t;
  }
  js_hand_over(static_cast<int>(edit), std::string(key).c_str(), type, number, text.c_str());
}

std::string textOf(int (*read)(char*, int)) {
  // A longer message is cut to fit: at most 511 bytes and the closing zero. The returned length
  // leaves that zero out.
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

StorageNews keepProgress(SettingsStore& store, Tell tell) {
  // Filled before the page is told to send events, so that the first one already finds the store
  // and `tell`.
  kept() = {&store, std::move(tell)};
  js_listen_for_storage_events();
  // Both callbacks are set before the store opens. They are set only here, so they have to outlast
  // the second open that follows a takeover.
  store.onWritten([] { js_write_back(); });
  store.onEdit(handOver);
  store.open(dataDir() / "settings.db", SettingsStore::Journal::Memory);
  // Asked for after the open, so a change from another tab is applied to an opened store.
  js_take_changes();
  const StorageState state = storageState();
  // Tested first, so when both troubles hold the player hears only that nothing is kept.
  if (!state.problem.empty()) {
    log::error(kTag, "progress cannot be kept in this browser ({}); playing on with it in memory",
               state.problem);
    return StorageNews::NotKept;
  }
  if (state.anotherTab) {
    log::warn(kTag,
              "another tab of the game keeps the progress: this tab hands its changes to it; stars and best "
              "scores stay the best of both, for other values the last one written wins");
    return StorageNews::AnotherTab;
  }
  return StorageNews::None;
}

void forgetProgress() {
  // Events and changes that still arrive find a null store and an empty `tell`, and are dropped.
  // The callbacks set on the store itself are not removed.
  kept() = {};
}

}  // namespace engine::web

extern "C" {

EMSCRIPTEN_KEEPALIVE void hexpop_web_storage_event(int kind) {
  using namespace engine::web;
  Kept& k = kept();
  if (kind == kWriteRefused) {
    engine::log::error(kTag, "the browser refused to save the progress ({}); it is kept in memory meanwhile",
                       textOf(js_write_problem));
    // Only the refusal is told to the player; working again and taking over are just logged.
    if (k.tell) k.tell(StorageNews::WriteRefused);
  } else if (kind == kWriteWorksAgain) {
    engine::log::info(kTag, "the browser saves the progress again");
  } else if (kind == kTookOver && k.store) {
    // The other tab is gone; what it left (this tab's changes included) is read afresh.
    k.store->open(dataDir() / "settings.db", engine::SettingsStore::Journal::Memory);
    engine::log::info(kTag, "the other tab of the game is closed; this tab keeps the progress now");
  }
}

// Room for the texts of a change that another tab hands over (slot 0 the key, 1 the value).
EMSCRIPTEN_KEEPALIVE char* hexpop_web_text(int slot, int bytes) {
  static std::string texts[2];
  std::string& text = texts[slot == 0 ? 0 : 1];
  // At least one zeroed byte, so the text is terminated even for a size of 0. The pointer holds
  // until the next call for the same slot.
  text.assign(static_cast<size_t>(bytes > 0 ? bytes : 1), '\0');
  return text.data();
}

// Makes a change that another tab of the game handed over.
EMSCRIPTEN_KEEPALIVE void hexpop_web_apply(int edit, const char* key, int type, double number,
                                           const char* text) {
  using namespace engine::web;
  using Edit = engine::SettingsStore::Edit;
  engine::SettingsStore* store = kept().store;
  if (!store) return;
  switch (static_cast<Edit>(edit)) {
    case Edit::Raise:
      // A raise makes sense for whole numbers only; one that comes with another type is ignored.
      if (type == kInt) store->raiseInt(key, static_cast<int>(number));
      break;
    case Edit::Set:
      // The type picks at most one of these three setters, and `kNoValue` picks none, so a set
      // without a value changes nothing.
      if (type == kInt) store->setInt(key, static_cast<int>(number));
      if (type == kFloat) store->setFloat(key, static_cast<float>(number));
      if (type == kText) store->setString(key, text);
      break;
    case Edit::Delete:
      store->deleteKey(key);
      break;
    case Edit::DeleteAll:
      store->deleteAll();
      break;
  }
}

}  // extern "C"
