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

/// The version written into exported files; an import refuses anything newer.
inline constexpr int kFormatVersion = 1;

/// Writes the player's stored values to `file`. False, with the reason in `problem`, when the file
/// cannot be written.
bool exportTo(const engine::SettingsStore& store, const std::filesystem::path& file, std::string& problem);

/// Reads `file` and stores its values. The whole file is checked first: a file that is not a
/// progress file, comes from a newer format, or holds an unknown key, a value of the wrong type or
/// out of range is refused whole (false, with the reason in `problem`) and nothing changes. Best
/// values (stars and best scores) are never lowered by an import.
bool importFrom(engine::SettingsStore& store, const std::filesystem::path& file, std::string& problem);

/// True when `key` is a key the player owns (one of the stored-settings table, or a per-level key).
bool isPlayerKey(std::string_view key);

}  // namespace progress
