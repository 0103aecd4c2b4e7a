#pragma once
// The --help text, written for a person: the options in groups, one line each within 80 columns,
// without CLI11's own notation. scripts/help-to-man makes the man page from it.

#include <CLI/CLI.hpp>

#include <string>

namespace hexpop {

/// The groups --help shows, in order; every option belongs to one of them.
inline constexpr const char* kHelpGroups[] = {"Play", "Levels", "Replays", "Progress", "Display", "Tools"};

class HelpFormatter final : public CLI::Formatter {
 public:
  std::string make_help(const CLI::App* app, std::string name, CLI::AppFormatMode mode) const override;
};

}  // namespace hexpop
