/*
 * Finds out which languages the assets name and switches to one of them. A catalogue is read and
 * parsed completely before useLanguage is called, so a failure on the way leaves the current
 * language in place.
 */
#include "engine/language_assets.h"

#include "engine/language/translation.h"
#include "engine/platform/log.h"
#include "engine/resources.h"

#include <memory>
#include <sstream>

namespace engine {

std::vector<std::string> shippedLanguages(const Resources& resources) {
  std::vector<std::string> out = {"en"};
  // A missing LINGUAS reads as an empty list, which leaves English alone. Names may share a line,
  // parted by white space.
  std::istringstream list(resources.loadFile("locale/LINGUAS").value_or(""));
  for (std::string line; std::getline(list, line);) {
    if (line.starts_with("#")) continue;
    std::istringstream words(line);
    for (std::string word; words >> word;)
      if (word != "en") out.push_back(word);
  }
  return out;
}

bool loadLanguage(const Resources& resources, const std::string& code) {
  if (code == "en") {
    useLanguage("en", nullptr);
    return true;
  }
  // Only names LINGUAS gives become a path: a name from the command line or the store is checked first.
  bool shipped = false;
  for (const std::string& known : shippedLanguages(resources)) shipped = shipped || known == code;
  const std::string path = "locale/" + code + ".mo";
  // A name that is not shipped never reaches the file loader and ends in the same warning as a
  // missing file.
  const std::optional<std::string> bytes = shipped ? resources.loadFile(path) : std::nullopt;
  if (!bytes) {
    log::warn("language", "no catalogue for the language '{}'; the game stays in {}", code, languageCode());
    return false;
  }
  std::string problem;
  std::optional<MoCatalog> catalog = MoCatalog::parse(*bytes, problem);
  if (!catalog) {
    log::warn("language", "while reading '{}': {}; the game stays in {}", path, problem, languageCode());
    return false;
  }
  useLanguage(code, std::make_shared<const MoCatalog>(std::move(*catalog)));
  log::debug("language", "speaking {} ({} texts)", code, languageCatalog().size());
  return true;
}

}  // namespace engine
