// Every text of every popup, panel and notice, laid out as the renderer lays it out (its fonts,
// wrapping, shrinking) on a tall phone screen and a small one, in English and in every language we
// ship (and a pseudo-language 40 % longer than English, full of accents): none may leave its box,
// the panel or button it is written on, or the screen, and the font has every letter of it.

#include "support/menus_scene.h"
#include "ui/BoostShop.h"
#include "ui/HideCoinText.h"
#include "ui/Notice.h"
#include "ui/Tutorial.h"
#include "ui/notice_texts.h"

#include "engine/language/translation.h"
#include "engine/render/draw_list.h"
#include "engine/render/text_layout.h"
#include "engine/sdl/scene_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fmt/format.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using engine::DrawCommand;
using engine::GameObject;
using engine::Rect;

// The renderer's own text sizes, from a software renderer that draws nowhere, and its two faces.
struct Fonts {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  engine::sdl::SceneRenderer scene{renderer, std::string(HEXPOP_ASSET_DIR) + "/fonts",
                                   surface->format->format};
  TTF_Font* regular = TTF_OpenFont(HEXPOP_ASSET_DIR "/fonts/DejaVuSans.ttf", 20);
  TTF_Font* bold = TTF_OpenFont(HEXPOP_ASSET_DIR "/fonts/DejaVuSans-Bold.ttf", 20);
  ~Fonts() {
    if (regular) TTF_CloseFont(regular);
    if (bold) TTF_CloseFont(bold);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }

  // The letters of `text` that the face lacks (the renderer would draw a box for each).
  std::string missingLetters(std::string_view text, bool inBold) const {
    std::string missing;
    TTF_Font* face = inBold ? bold : regular;
    for (size_t at = 0; at < text.size();) {
      const auto lead = static_cast<unsigned char>(text[at]);
      const size_t length = lead < 0x80 ? 1 : lead < 0xe0 ? 2 : lead < 0xf0 ? 3 : 4;
      uint32_t cp = length == 1 ? lead : lead & (0x3f >> (length - 1));
      for (size_t i = 1; i < length && at + i < text.size(); ++i)
        cp = cp << 6 | (static_cast<unsigned char>(text[at + i]) & 0x3f);
      if (cp >= 0x20 && (!face || !TTF_GlyphIsProvided32(face, cp))) missing += text.substr(at, length);
      at += length;
    }
    return missing;
  }
};

bool inside(const Rect& inner, const Rect& outer) {
  constexpr float kSlack = 1;  // whole pixels
  return inner.min.x >= outer.min.x - kSlack && inner.min.y >= outer.min.y - kSlack &&
         inner.max.x <= outer.max.x + kSlack && inner.max.y <= outer.max.y + kSlack;
}

// Lines laid out as boxes of the font's line height overlap by a quarter of it where two labels are
// stacked closely and their letters stay clear (ascent and descent leave that much room).
bool overlaps(const Rect& a, const Rect& b) {
  const float across = std::min(a.max.x, b.max.x) - std::max(a.min.x, b.min.x);
  const float up = std::min(a.max.y, b.max.y) - std::max(a.min.y, b.min.y);
  return across > 1 && up > 0.25f * std::min(a.height(), b.height());
}

std::string pathOf(const GameObject& o) {
  return o.parent() ? pathOf(*o.parent()) + "/" + o.name() : o.name();
}

// The picture a text is written on: the nearest panel, plate or button above it whose rectangle
// holds the text's middle (a caption under a switch belongs to the panel, not to the switch).
const engine::UIImage* backingOf(const GameObject& text, engine::Vec2 middle) {
  for (const GameObject* o = text.parent(); o; o = o->parent())
    if (auto* image = o->getComponent<engine::UIImage>())
      if (image->sprite && o->activeInHierarchy() && image->screenRect().contains(middle)) return image;
  return nullptr;
}

struct Screen {
  int w, h;
};
constexpr Screen kScreens[] = {{540, 960}, {360, 640}};
// The first levels take the three modes in turn.
constexpr int kOneLevelOfEachMode[] = {1, 2, 3};

class TextFit : public Menus {
 protected:
  static constexpr float kPanelFrame = 20;  // canvas units: the frame and a little room

  // Every text on screen now: in its box at no less than the smallest size, on its panel, on the screen.
  void expectTextsFit(const std::string& where) {
    const Rect screen{{0, 0}, e->screenSize()};
    struct Written {
      Rect ink;
      const engine::UIImage* back;
      std::string name;
    };
    std::vector<Written> written;
    for (const DrawCommand& c : engine::buildDrawList(*e)) {
      // A panel scaled to nothing (a strip before it opens) draws no text.
      if (c.kind != engine::DrawKind::Text || !c.ui || !c.source || c.fontPx < 1) continue;
      const GameObject& o = c.source->gameObject();
      const std::string name =
          fmt::format("{} at {}x{}: '{}' ({})", where, screen.max.x, screen.max.y, c.text, pathOf(o));
      ++checked;
      const engine::TextLayout layout = engine::layoutText(c, fonts.scene.textMetrics());
      const Rect ink = engine::textInk(c, layout);
      EXPECT_TRUE(layout.fits) << name << " leaves its box even at its smallest size";
      EXPECT_EQ(fonts.missingLetters(c.text, c.bold), "") << name << " has letters the font lacks";
      if (std::getenv("HEXPOP_SHOW_SHRUNK") && layout.px < std::lround(c.fontPx))
        std::printf("shrunk %d -> %d px: %s\n", static_cast<int>(std::lround(c.fontPx)), layout.px,
                    name.c_str());
      EXPECT_TRUE(inside(ink, screen)) << name << " leaves the screen";
      const engine::UIImage* back = backingOf(o, c.center);
      // Two texts on one panel or button may not run into each other.
      for (const Written& other : written)
        if (other.back == back && back && overlaps(other.ink, ink))
          ADD_FAILURE() << name << " runs into '" << other.name << "'";
      written.push_back({ink, back, c.text});
      if (back) {
        // A popup's panel draws a wide frame round its paper: the text stays on the paper.
        const bool panel = back->sprite->name.starts_with("panel");
        const float frame = panel ? kPanelFrame * engine::Canvas::scaleFor(e->screenSize()) : 0;
        Rect face = back->screenRect();
        face = {face.min + engine::Vec2{frame, frame}, face.max - engine::Vec2{frame, frame}};
        EXPECT_TRUE(inside(ink, face)) << name << " runs into the edge of " << pathOf(back->gameObject());
      }
    }
  }

  // Each hidden popup of the scene's canvases shown alone, its texts checked, then hidden again.
  void expectPopupsFit(const std::string& scene) {
    std::vector<engine::Ref<GameObject>> popups;
    for (const char* canvasName : {"Canvas", "AdsCanvas"})
      if (GameObject* canvas = e->find(canvasName))
        for (GameObject* child : canvas->children())
          if (!child->activeSelf() && child->name() != "Notice") popups.emplace_back(child);
    for (auto& popup : popups) {
      if (!popup || e->sceneName() != scene) continue;
      popup->setActive(true);
      frames(2);
      if (popup && popup->activeInHierarchy()) expectTextsFit(scene + ", " + popup->name());
      // The boost shop: every boost's offer.
      if (auto* shop = popup ? popup->getComponentInChildren<BoostShop>(true) : nullptr)
        for (BoostType boost :
             {BoostType::FiveBallsBoost, BoostType::ColorBallBoost, BoostType::FireBallBoost}) {
          shop->SetBoost(boost);
          frames(1);
          expectTextsFit(scene + ", boost shop " + std::to_string(static_cast<int>(boost)));
        }
      // The help pages: every one.
      if (auto* help = popup ? popup->getComponent<Tutorial>() : nullptr)
        for (size_t page = 1; page < help->labels.size(); ++page) {
          help->showPage(static_cast<int>(page));
          frames(1);
          expectTextsFit(scene + ", help page " + std::to_string(page));
        }
      if (popup) popup->setActive(false);
      frames(1);
    }
  }

  // Every notice the game gives, over whatever is on screen.
  void expectNoticesFit(const std::string& scene) {
    const std::filesystem::path data = dir;
    const std::string notices[] = {
        notice::copied(),
        notice::savedTo(data, data / "shared" / "text.txt"),
        notice::savedTo(data, data / "screenshot.png"),
        notice::shareFailed(),
        notice::pictureFailed(),
        notice::noVideo(),
        notice::progressSaved(data, data / "progress.json"),
        notice::progressDownloaded("hexpop-progress.json"),
        notice::progressNotSaved(),
        notice::nothingToRestore(data, data / "progress.json"),
        notice::progressRefused(),
        notice::progressRestored(),
        notice::downloaded("hexpop.png"),
        notice::progressNotKept(),
        notice::progressWriteRefused(),
        notice::anotherTab(),
    };
    // The map's line about gems given, at the top.
    if (HideCoinText::instance) {
      HideCoinText::instance->show(notice::levelGift(349));
      frames(1);
      expectTextsFit(scene + ", gift");
    }
    for (const std::string& text : notices) {
      Notice::Show(text);
      frames(1);
      ASSERT_TRUE(shown("Notice")) << scene;
      expectTextsFit(scene + ", notice");
    }
  }

  // The map once every level is won: the banner over the finish stays whole on the screen.
  void expectEndingBannerFits(Screen s) {
    start();
    load("map");
    const int levels = static_cast<int>(LevelsMap::Instance()->GetMapLevels().size());
    for (int won = 1; won <= levels; ++won) store.setInt(fmt::format("Level.{:03}.StarsCount", won), 3);
    store.setInt("OpenLevel", levels);
    store.setInt("EndingSeen", levels);  // its popup was seen: the map alone
    start();
    e->setScreenSize({static_cast<float>(s.w), static_cast<float>(s.h)});
    load("map");
    const Rect screen{{0, 0}, e->screenSize()};
    int banners = 0;
    for (const DrawCommand& c : engine::buildDrawList(*e)) {
      if (c.kind != engine::DrawKind::Text || !c.source || c.source->gameObject().name() != "Banner")
        continue;
      ++banners;
      const engine::TextLayout layout = engine::layoutText(c, fonts.scene.textMetrics());
      const std::string name = fmt::format("the finish's banner at {}x{}: '{}'", s.w, s.h, c.text);
      EXPECT_TRUE(layout.fits) << name << " is wider than the map even at its smallest size";
      EXPECT_TRUE(inside(engine::textInk(c, layout), screen)) << name << " leaves the screen";
    }
    EXPECT_EQ(banners, 1) << "the finish is in view with every level won";
  }

  // Every scene, its settings open, each popup, help page and notice, and each mode's goal.
  void expectEveryScreenFits(Screen s) {
    expectEndingBannerFits(s);
    for (const char* scene : {"menu", "map", "game"}) {
      start();
      e->setScreenSize({static_cast<float>(s.w), static_cast<float>(s.h)});
      load(scene);
      // The settings strip of the start screen and the map, open (a level's panel is a popup).
      if (std::string(scene) != "game") {
        tap("Settings/settingBtn");
        frames(70);
        ASSERT_EQ(ui("Settings/Setting")->transform().localScale().x, 1.0f);
      }
      expectTextsFit(scene);
      expectPopupsFit(scene);
      expectNoticesFit(scene);
    }
    for (int level : kOneLevelOfEachMode) {
      start();
      e->setScreenSize({static_cast<float>(s.w), static_cast<float>(s.h)});
      for (int won = 1; won < level; ++won) store.setInt(fmt::format("Level.{:03}.StarsCount", won), 1);
      load("map");
      chooseLevel(level);
      ASSERT_TRUE(shown("MenuPlay"));
      expectTextsFit(fmt::format("map, level {}", level));
      store.setInt("OpenLevel", level);
      load("game");
      ASSERT_TRUE(runUntil([&] { return shown("PreTutorial"); }));
      expectTextsFit(fmt::format("game, level {}", level));
    }
  }

  Fonts fonts;
  int checked = 0;
};

TEST_F(TextFit, EveryPopupAndNoticeKeepsItsTextsInsideTheirBoxesOnBothScreens) {
  for (Screen s : kScreens) expectEveryScreenFits(s);
  EXPECT_GT(checked, 300) << "the scenes were laid out";
}

TEST_F(TextFit, ANoticeIsDrawnAboveEveryPopupAndItsVeil) {
  load("map");
  ui("GemsShop")->setActive(true);
  Notice::Show(notice::noVideo());
  frames(1);
  const std::vector<DrawCommand> list = engine::buildDrawList(*e);
  std::optional<size_t> firstNotice, lastOther;
  for (size_t i = 0; i < list.size(); ++i) {
    bool inNotice = false;
    for (const GameObject* o = list[i].source ? &list[i].source->gameObject() : nullptr; o; o = o->parent())
      if (o->name() == "Notice") inNotice = true;
    if (inNotice && !firstNotice) firstNotice = i;
    if (!inNotice) lastOther = i;
  }
  ASSERT_TRUE(firstNotice && lastOther);
  EXPECT_GT(*firstNotice, *lastOther) << "the notice is drawn after everything else, the shop's veil too";
}

// Each language we ship, and the pseudo-language, put in use the way the game reads it.
class TextFitIn : public TextFit, public ::testing::WithParamInterface<std::string> {
 protected:
  void SetUp() override {
    TextFit::SetUp();
    const std::string& lang = GetParam();
    const std::string path = lang == "en_XA" ? std::string(HEXPOP_PSEUDO_CATALOGUE)
                                             : std::string(HEXPOP_ASSET_DIR) + "/locale/" + lang + ".mo";
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    std::string problem;
    auto catalog = engine::MoCatalog::parse(bytes.str(), problem);
    ASSERT_TRUE(catalog) << path << ": " << problem;
    catalog_ = std::make_shared<const engine::MoCatalog>(std::move(*catalog));
    engine::useLanguage(lang, catalog_);
  }
  void TearDown() override {
    engine::useLanguage("en", nullptr);
    TextFit::TearDown();
  }
  std::shared_ptr<const engine::MoCatalog> catalog_;
};

TEST_P(TextFitIn, EveryScreenKeepsItsTextsInsideTheirBoxes) {
  for (Screen s : kScreens) expectEveryScreenFits(s);
  EXPECT_GT(checked, 300) << "the scenes were laid out";
}

TEST_P(TextFitIn, TheFontHasEveryLetterOfEveryTranslation) {
  for (std::string_view msgid : catalog_->msgids()) {
    std::vector<const std::string*> texts = {catalog_->find(msgid)};
    for (unsigned long n = 0; n < 30; ++n) texts.push_back(catalog_->findPlural(msgid, n));
    for (const std::string* text : texts) {
      if (!text) continue;
      for (bool bold : {false, true})
        EXPECT_EQ(fonts.missingLetters(*text, bold), "") << "'" << *text << "'" << (bold ? " in bold" : "");
    }
  }
}

std::vector<std::string> everyLanguage() {
  std::vector<std::string> out;
  std::ifstream in(HEXPOP_ASSET_DIR "/locale/LINGUAS");
  for (std::string line; std::getline(in, line);) {
    if (line.starts_with("#")) continue;
    std::istringstream words(line);
    for (std::string word; words >> word;) out.push_back(word);
  }
  out.push_back("en_XA");
  return out;
}

INSTANTIATE_TEST_SUITE_P(Catalogues, TextFitIn, ::testing::ValuesIn(everyLanguage()),
                         [](const ::testing::TestParamInfo<std::string>& language) {
                           return language.param;
                         });

}  // namespace
