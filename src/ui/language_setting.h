#pragma once
// The player's language: chosen on the command line, by the settings switch (stored under
// "Language"), else the system's, else English. Changing it changes every text on screen at once
// (engine/language/translation.h).

#include <string>

namespace engine {
class Engine;
}

namespace ui {

inline constexpr const char* kLanguageKey = "Language";

/// Puts the start language in use: `asked` (--language) when it is shipped, else the stored choice,
/// else the system's, else English. A language asked for that is not shipped gets one log line.
void useStartLanguage(engine::Engine& e, const std::string& asked);

/// The switch's press: the next shipped language after the one in use (English after the last),
/// put in use and stored.
void switchToNextLanguage(engine::Engine& e);

/// The language in use by its own name ("Deutsch"), for the switch's caption.
std::string languageName();
/// The language in use as the switch's face shows it ("DE", "PT").
std::string languageMark();

}  // namespace ui
