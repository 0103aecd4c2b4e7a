// Contact sheets of the game in each language it speaks: the start screen with its settings open,
// the map, a level's HUD, the won and lost popups, the boost shop, a help page and the pause panel,
// at half size on one picture per language. Usage: language_sheets DIR [LL ...] writes DIR/LL.png
// (every shipped language when none is named).

#include "app/scenes_registry.h"
#include "game/GamePlay.h"
#include "game/PreTutorial.h"
#include "scenes/game_scene.h"
#include "scenes/scene_state.h"
#include "ui/BoostShop.h"
#include "ui/Tutorial.h"

#include "engine/audio/null_audio_device.h"
#include "engine/engine.h"
#include "engine/headless/headless_backend.h"
#include "engine/language/translation.h"
#include "engine/language_assets.h"
#include "engine/platform/log.h"
#include "engine/platform/platform_services.h"
#include "engine/sdl/svg_rasterizer.h"
#include "engine/store/settings_store.h"
#include "engine/ui/ui_element.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kScreenW = 540, kScreenH = 960;
constexpr int kCellW = kScreenW / 2, kCellH = kScreenH / 2;
constexpr int kColumns = 4, kRows = 2;

// One run of the game's scenes headless, as the menus' tests drive them: real store, fake services.
class Game {
 public:
  explicit Game(const std::filesystem::path& dir) : dir_(dir) {
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    store_.open(dir_ / "settings.db");
    resetRunState();
    e_ = std::make_unique<engine::Engine>(3);
    e_->setStore(&store_);
    services_.services.adNetwork = std::make_unique<engine::DesktopAdNetwork>(engine::AdsMode::Off);
    e_->setPlatform(&services_.services);
    e_->setAudio(std::make_unique<engine::NullAudioDevice>());
    e_->setScreenSize({kScreenW, kScreenH});
    registerGameScene(*e_, {});
    hexpop::registerScenes(*e_);
  }
  ~Game() {
    e_.reset();
    store_.close();
    std::filesystem::remove_all(dir_);
  }

  engine::Engine& engine() { return *e_; }
  engine::SettingsStore& store() { return store_; }
  void load(const std::string& scene) {
    e_->loadSceneNow(scene);
    frames(2);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) e_->frame(1.0f / 60.0f);
  }
  engine::GameObject* ui(std::string_view path) {
    engine::GameObject* canvas = e_->find("Canvas");
    return canvas ? canvas->findChild(path) : nullptr;
  }
  void show(std::string_view popup, bool on) {
    if (engine::GameObject* o = ui(popup)) o->setActive(on);
  }
  void tap(std::string_view path) {
    engine::GameObject* o = ui(path);
    auto* el = o ? o->getComponent<engine::UIElement>() : nullptr;
    if (!el) return;
    const engine::Vec2 at = el->screenRect().center();
    e_->input().pointerMoved(at);
    e_->input().buttonPressed(0, at);
    frames(1);
    e_->input().buttonReleased(0, at);
    frames(3);
  }
  // Into a level of the game scene, its pre-level popup closed.
  void play(int level) {
    store_.setInt("OpenLevel", level);
    load("game");
    for (int i = 0; i < 1200 && !GamePlay::is(GameState::Playing); ++i) {
      if (GamePlay::is(GameState::PreTutorial))
        if (auto* p = e_->findComponent<PreTutorial>()) p->Stop();
      frames(1);
    }
    frames(30);
  }

 private:
  std::filesystem::path dir_;
  engine::SettingsStore store_;
  engine::TestServices services_ = engine::makeTestServices();
  std::unique_ptr<engine::Engine> e_;
};

class Sheet {
 public:
  Sheet()
      : picture_(SDL_CreateRGBSurfaceWithFormat(0, kCellW * kColumns, kCellH * kRows, 32,
                                                SDL_PIXELFORMAT_RGB888)) {}
  ~Sheet() { SDL_FreeSurface(picture_); }
  // What the game shows now, drawn as its screenshots are, at half size in the next cell.
  void add(engine::Engine& e) {
    const std::string shot = (std::filesystem::temp_directory_path() / "hexpop-sheet-shot.png").string();
    if (!engine::headless::saveScreenshot(e, e.resources().assetDir() + "/fonts", shot)) return;
    if (SDL_Surface* screen = IMG_Load(shot.c_str())) {
      SDL_Rect cell{(cells_ % kColumns) * kCellW, (cells_ / kColumns) * kCellH, kCellW, kCellH};
      SDL_SetSurfaceBlendMode(screen, SDL_BLENDMODE_NONE);
      SDL_BlitScaled(screen, nullptr, picture_, &cell);
      SDL_FreeSurface(screen);
    }
    std::filesystem::remove(shot);
    ++cells_;
  }
  bool save(const std::filesystem::path& path) { return IMG_SavePNG(picture_, path.string().c_str()) == 0; }

 private:
  SDL_Surface* picture_;
  int cells_ = 0;
};

bool drawSheet(const std::string& lang, const std::filesystem::path& out) {
  engine::Resources assets;
  if (!engine::loadLanguage(assets, lang)) return false;
  Sheet sheet;
  Game game(std::filesystem::temp_directory_path() / ("hexpop-sheets-" + lang));
  engine::Engine& e = game.engine();
  // A player a few levels in, with boosts to buy.
  for (int won = 1; won <= 4; ++won) game.store().setInt(fmt::format("Level.{:03}.StarsCount", won), 2);

  game.load("menu");
  game.tap("Settings/settingBtn");
  game.frames(70);
  sheet.add(e);

  game.load("map");
  game.frames(60);
  sheet.add(e);

  game.play(2);
  sheet.add(e);

  game.show("MenuComplete", true);
  game.frames(120);
  sheet.add(e);
  game.show("MenuComplete", false);

  game.show("MenuGameOver", true);
  game.frames(30);
  sheet.add(e);
  game.show("MenuGameOver", false);

  game.play(2);
  if (auto* shop = game.ui("BoostShop") ? game.ui("BoostShop")->getComponent<BoostShop>() : nullptr) {
    shop->SetBoost(BoostType::ColorBallBoost);
    game.frames(30);
  }
  sheet.add(e);

  game.load("menu");
  game.show("Tutorial", true);
  game.frames(5);
  if (auto* help = game.ui("Tutorial") ? game.ui("Tutorial")->getComponent<Tutorial>() : nullptr)
    help->showPage(1);
  game.frames(30);
  sheet.add(e);

  game.play(2);
  game.tap("Settings/settingBtn");
  game.frames(30);
  sheet.add(e);

  if (!sheet.save(out)) {
    std::fprintf(stderr, "language_sheets: cannot write %s: %s\n", out.string().c_str(), SDL_GetError());
    return false;
  }
  std::printf("%s\n", out.string().c_str());
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: language_sheets DIR [LL ...]\n");
    return 2;
  }
  engine::log::silence();
  // The pictures drawn from SVG, as the game draws them.
  engine::sdl::installSvgRasterizer();
  const std::filesystem::path dir = argv[1];
  std::filesystem::create_directories(dir);
  std::vector<std::string> languages(argv + 2, argv + argc);
  if (languages.empty()) languages = engine::shippedLanguages(engine::Resources());
  bool ok = true;
  for (const std::string& lang : languages) ok = drawSheet(lang, dir / (lang + ".png")) && ok;
  engine::useLanguage("en", nullptr);
  return ok ? 0 : 1;
}
