#pragma once
// What the level maker writes for docs/levels.md from two --check-levels reports (the human-like
// and the perfect player): the table by ten and per level, a chart of the human-like player's win
// rate along the level numbers, and a contact sheet with one level of every ten.

#include <filesystem>
#include <string>

namespace level_maker {

/// The ideas a ten of levels is about, as words ("lights, stems and chains"; "first shots").
std::string ideasOfTenText(int ten);

/// Reads the levels in `levels` and the two reports; writes `docsDir`/levels_win_rate.png and
/// `docsDir`/levels_contact_sheet.png and prints the markdown tables. False, with a line on
/// stderr, when a file cannot be read or written.
bool writeDocs(const std::filesystem::path& levels, const std::string& humanReport,
               const std::string& perfectReport, const std::filesystem::path& docsDir);

}  // namespace level_maker
