#pragma once
// The catalogues a game ships among its assets: locale/LINGUAS names the languages besides
// English, locale/LL.mo holds each (compiled from po/LL.po at build time).

#include <string>
#include <vector>

namespace engine {

class Resources;

/// "en" first, then the languages locale/LINGUAS names, in its order.
std::vector<std::string> shippedLanguages(const Resources& resources);

/// Puts the language `code` in use, reading its catalogue from the assets ("en" needs none).
/// False, with one log line, when the catalogue is missing or damaged: the language stays as it was.
bool loadLanguage(const Resources& resources, const std::string& code);

}  // namespace engine
