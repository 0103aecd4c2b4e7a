// The language switch and the start language: a press changes every text on screen at once and is
// stored; the next start speaks the stored language, else the one asked for, else the system's.

#include "support/menus_scene.h"
#include "ui/language_setting.h"

#include "engine/language/translation.h"
#include "engine/language_assets.h"
#include "engine/render/draw_list.h"

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr const char* kLocaleVariables[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};

class LanguageSwitch : public Menus {
 protected:
  void SetUp() override {
    Menus::SetUp();
    for (const char* name : kLocaleVariables) {
      const char* value = std::getenv(name);
      saved_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
    }
  }
  // The machine's own locale comes back for the tests after this one.
  void TearDown() override {
    engine::useLanguage("en", nullptr);
    for (const auto& [name, value] : saved_) {
      if (value)
        setenv(name, value->c_str(), 1);
      else
        unsetenv(name);
    }
    Menus::TearDown();
  }
  std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
  // Every text drawn now.
  std::vector<std::string> drawnTexts() {
    std::vector<std::string> out;
    for (const engine::DrawCommand& c : engine::buildDrawList(*e))
      if (c.kind == engine::DrawKind::Text) out.push_back(c.text);
    return out;
  }
  bool drawn(const std::string& text) {
    for (const std::string& t : drawnTexts())
      if (t == text) return true;
    return false;
  }
};

TEST_F(LanguageSwitch, APressInTheSettingsStripChangesEveryTextAtOnceAndIsStored) {
  load("map");
  tap("Settings/settingBtn");
  frames(70);
  ASSERT_TRUE(drawn("Music"));
  ASSERT_TRUE(drawn("English"));
  tap("Settings/Setting/Language");
  EXPECT_EQ(engine::languageCode(), "de");
  EXPECT_EQ(store.getString(ui::kLanguageKey), "de");
  frames(1);
  for (const char* german : {"Musik", "Töne", "Deutsch", "DE"}) EXPECT_TRUE(drawn(german)) << german;
  EXPECT_FALSE(drawn("Music"));
  // A popup built with the scene, composed of words and a number, speaks the new language too.
  ui("GemsShop")->setActive(true);
  frames(2);
  EXPECT_TRUE(drawn("Juwelen"));
  // Round the shipped languages back to English.
  ui("GemsShop")->setActive(false);
  frames(2);
  for (size_t i = 1; i < engine::shippedLanguages(e->resources()).size(); ++i)
    tap("Settings/Setting/Language");
  EXPECT_EQ(engine::languageCode(), "en");
  EXPECT_TRUE(drawn("Music"));
}

TEST_F(LanguageSwitch, ThePausePanelsSwitchChangesTheLevelsTextsWhileItIsOpen) {
  store.setInt("OpenLevel", 1);
  load("game");
  untilPlaying();
  tap("Settings/settingBtn");
  ASSERT_TRUE(shown("MenuSettings"));
  tap("MenuSettings/Panel/Language");
  frames(1);
  EXPECT_EQ(engine::languageCode(), "de");
  for (const char* german : {"Pause", "Punkte", "Weiterspielen", "Level verlassen", "Deutsch"})
    EXPECT_TRUE(drawn(german)) << german;
  // The moves counter of the HUD, behind the panel, too.
  EXPECT_TRUE(drawn("Züge"));
}

TEST_F(LanguageSwitch, TheStartLanguageIsTheStoredOneElseTheAskedElseTheSystemsElseEnglish) {
  struct Case {
    const char* stored;
    const char* asked;
    const char* lang;
    const char* speaks;
  };
  const Case cases[] = {
      {nullptr, "", "de_DE.UTF-8", "de"},
      {nullptr, "", "ja_JP.UTF-8", "en"},
      {nullptr, "", "C", "en"},
      {"de", "", "C", "de"},
      {"en", "", "de_DE.UTF-8", "en"},
      {nullptr, "de", "C", "de"},
      {"en", "de_AT", "C", "de"},
      // Not shipped: one log line, then as if not asked.
      {nullptr, "xx", "de_DE.UTF-8", "de"},
      // A stored value that is no shipped language (an old or edited store) is passed over.
      {"../../etc/passwd", "", "C", "en"},
  };
  for (const Case& c : cases) {
    if (c.stored)
      store.setString(ui::kLanguageKey, c.stored);
    else
      store.deleteKey(ui::kLanguageKey);
    for (const char* name : kLocaleVariables) unsetenv(name);
    setenv("LANG", c.lang, 1);
    ui::useStartLanguage(*e, c.asked);
    EXPECT_EQ(engine::languageCode(), c.speaks)
        << (c.stored ? c.stored : "-") << " / " << c.asked << " / " << c.lang;
  }
}

}  // namespace
