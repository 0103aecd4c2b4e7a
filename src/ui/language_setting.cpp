/*
 * Settles the language at start and steps through the shipped ones on request. At start the order
 * is the asked language, the stored one, the system's, then English. Only the switch writes the
 * choice to the store, so a language asked for at start lasts for that run.
 */
#include "ui/language_setting.h"

#include "engine/engine.h"
#include "engine/language/language_choice.h"
#include "engine/language/translation.h"
#include "engine/language_assets.h"
#include "engine/platform/log.h"
#include "engine/store/settings_store.h"

#include <algorithm>
#include <cctype>

namespace ui {

namespace {

bool shipped(const std::vector<std::string>& languages, const std::string& code) {
  return std::find(languages.begin(), languages.end(), code) != languages.end();
}

}  // namespace

void useStartLanguage(engine::Engine& e, const std::string& asked) {
  const std::vector<std::string> languages = engine::shippedLanguages(e.resources());
  std::string code;
  if (!asked.empty()) {
    code = engine::chooseLanguage({asked}, languages);
    if (code.empty())
      engine::log::warn("language", "hexpop does not speak '{}'; using the usual language", asked);
  }
  if (code.empty() && e.store()) {
    const std::string stored = e.store()->getString(kLanguageKey, "");
    // A stored code counts only if it is still among the shipped languages; otherwise the system's
    // languages decide.
    if (shipped(languages, stored)) code = stored;
  }
  if (code.empty()) code = engine::chooseLanguage(engine::systemLanguages(), languages);
  // Also covers a chosen catalogue that fails to load.
  if (code.empty() || !engine::loadLanguage(e.resources(), code)) engine::loadLanguage(e.resources(), "en");
}

void switchToNextLanguage(engine::Engine& e) {
  const std::vector<std::string> languages = engine::shippedLanguages(e.resources());
  auto at = std::find(languages.begin(), languages.end(), engine::languageCode());
  // Past a damaged catalogue to the next that loads; English always does.
  for (size_t tried = 0; tried < languages.size(); ++tried) {
    // Steps before loading, and wraps from the last to the first. With de, en, fr and fr current,
    // de is tried first; a current code not in the list also leads to the first.
    at = at == languages.end() || std::next(at) == languages.end() ? languages.begin() : std::next(at);
    if (engine::loadLanguage(e.resources(), *at)) break;
  }
  // Stores the code now in force rather than the one last tried.
  if (e.store()) e.store()->setString(kLanguageKey, engine::languageCode());
}

std::string languageName() {
  // TRANSLATORS: the name of your language in itself ("Deutsch", "Français"): the language
  // switch shows it, so a player finds their own language among the others.
  return tr("English");
}

std::string languageMark() {
  // Keeps the part before the underscore: "pt_BR" gives "PT". Without one, find returns npos and
  // substr keeps the whole code.
  std::string code = engine::languageCode().substr(0, engine::languageCode().find('_'));
  // The cast to unsigned char is needed because toupper is undefined for negative values.
  for (char& ch : code) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  return code;
}

}  // namespace ui
