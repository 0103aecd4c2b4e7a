// Which language starts: the system's locale names as Linux and browsers give them, matched to
// the catalogues we ship.

#include "engine/language/language_choice.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

const std::vector<std::string> kShipped = {"en", "de", "fr", "pt_BR", "sv", "ru"};

// Wanted names are tried in order: with ja_JP first and fr_CA second, nothing shipped fits ja, so
// fr is chosen. Region and encoding need not match, so pt and pt-PT both get pt_BR, the one
// Portuguese shipped. An empty result means that no name fitted.
TEST(LanguageChoice, LocaleNamesChooseTheClosestShippedLanguage) {
  struct Case {
    std::vector<std::string> wanted;
    const char* chosen;
  };
  const Case cases[] = {
      {{"de_DE.UTF-8"}, "de"},
      {{"de_AT@euro"}, "de"},
      {{"pt_BR.UTF-8"}, "pt_BR"},
      {{"pt-PT"}, "pt_BR"},
      {{"pt"}, "pt_BR"},
      {{"sv-se"}, "sv"},
      {{"en_GB.UTF-8"}, "en"},
      {{"ja_JP.UTF-8", "fr_CA"}, "fr"},
      {{"C"}, ""},
      {{"POSIX"}, ""},
      {{"C.UTF-8"}, ""},
      {{""}, ""},
      {{"../../etc"}, ""},
      {{"ja"}, ""},
      {{}, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(engine::chooseLanguage(c.wanted, kShipped), c.chosen) << (c.wanted.empty() ? "" : c.wanted[0]);
}

// LC_ALL wins over LC_MESSAGES, which wins over LANG, and an empty value counts as unset. LANGUAGE
// is a list split at colons and goes before them all, provided the locale is not C or missing.
TEST(LanguageChoice, TheSystemAsksThroughLanguageThenTheFirstSetLocale) {
  struct Case {
    const char *language, *lcAll, *lcMessages, *lang;
    const char* chosen;
  };
  const Case cases[] = {
      {nullptr, nullptr, nullptr, "ru_RU.UTF-8", "ru"},
      {nullptr, nullptr, "sv_SE.UTF-8", "ru_RU.UTF-8", "sv"},
      {nullptr, "de_DE.UTF-8", "sv_SE.UTF-8", "ru_RU.UTF-8", "de"},
      {"ja:fr:de", nullptr, nullptr, "ru_RU.UTF-8", "fr"},
      // gettext ignores LANGUAGE when no locale is set: no translation was asked for.
      {"fr", nullptr, nullptr, "C", ""},
      {"fr", nullptr, nullptr, nullptr, ""},
      {nullptr, "", nullptr, "de_CH", "de"},
      {nullptr, nullptr, nullptr, nullptr, ""},
  };
  for (const Case& c : cases) {
    // The environment belongs to the whole process, so each case sets or clears all four variables
    // and nothing carries over from the case before. Null removes a variable, while "" leaves it
    // set but empty.
    auto set = [](const char* name, const char* value) {
      if (value)
        setenv(name, value, 1);
      else
        unsetenv(name);
    };
    set("LANGUAGE", c.language);
    set("LC_ALL", c.lcAll);
    set("LC_MESSAGES", c.lcMessages);
    set("LANG", c.lang);
    EXPECT_EQ(engine::chooseLanguage(engine::systemLanguages(), kShipped), c.chosen)
        << (c.language ? c.language : "-") << " " << (c.lang ? c.lang : "-");
  }
  for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) unsetenv(name);
}

}  // namespace
