#pragma once
// Moving a player's progress between machines: every stored value the player owns, as a small
// JSON document with a format version, and back. Only keys of the stored-settings table travel.

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {
class SettingsStore;
}

namespace progress {

/// The version written into exported files; an import refuses any other (format 1 had no checksum).
inline constexpr int kFormatVersion = 2;

/// Writes the player's stored values to `file`. False, with the reason in `problem`, when the file
/// cannot be written.
bool exportTo(const engine::SettingsStore& store, const std::filesystem::path& file, std::string& problem);

/// Reads `file` and stores its values, all in one transaction of the store or none of them. The
/// whole file is checked first: a file that is not a progress file, comes from another format, does
/// not match its checksum, or holds an unknown key, a value of the wrong type or out of range is
/// refused whole (false, with the reason in `problem`) and nothing changes. Best values (stars, best
/// scores, the level chosen and the level reached) are never lowered by an import.
bool importFrom(engine::SettingsStore& store, const std::filesystem::path& file, std::string& problem);

/// The text of a progress file of `version` holding `valuesJson` (a JSON object), with its checksum;
/// empty when `valuesJson` is no JSON object. For tests and tools that make progress files.
std::string documentText(std::string_view valuesJson, int version = kFormatVersion);

/// True when `key` is a key the player owns (one of the stored-settings table, or a per-level key).
bool isPlayerKey(std::string_view key);

}  // namespace progress
