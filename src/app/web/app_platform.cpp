/*
 * Connects the game to the browser's services and keeps its progress in web storage. Storage news
 * becomes text for the player in wordsFor, whether keepProgress returns it to openProgress or
 * hands it to the callback, which shows a notice.
 */
#include "app/app_platform.h"

#include "ui/Notice.h"
#include "ui/notice_texts.h"

#include "engine/store/settings_store.h"
#include "engine/web/web_services.h"
#include "engine/web/web_storage.h"

#include <string>

namespace hexpop {
namespace {

std::string wordsFor(engine::web::StorageNews news) {
  switch (news) {
    case engine::web::StorageNews::NotKept:
      return notice::progressNotKept();
    case engine::web::StorageNews::WriteRefused:
      return notice::progressWriteRefused();
    case engine::web::StorageNews::AnotherTab:
      return notice::anotherTab();
    case engine::web::StorageNews::None:
      break;
  }
  // Without news the text is empty, and openProgress passes that on.
  return {};
}

}  // namespace

engine::PlatformServices makePlatform(const Options& o) {
  // Text that parseAdsMode does not accept counts as On.
  return engine::web::makeWebServices(engine::parseAdsMode(o.ads).value_or(engine::AdsMode::On));
}

std::string openProgress(engine::SettingsStore& store, const engine::PlatformServices&) {
  return wordsFor(
      engine::web::keepProgress(store, [](engine::web::StorageNews news) { Notice::Show(wordsFor(news)); }));
}

void closeProgress(engine::SettingsStore& store) {
  engine::web::forgetProgress();
  store.close();
}

}  // namespace hexpop
