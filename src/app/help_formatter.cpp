/*
 * Builds the --help text in two passes over the options: the first finds the widest name column,
 * the second prints each group's options, one per line, padded to that width.
 */
#include "app/help_formatter.h"

#include <fmt/format.h>

#include <algorithm>

namespace hexpop {

namespace {

/// "--level N", "-h, --help": what is typed, with the option's own word for its value.
std::string optionColumn(const CLI::Option& option) {
  std::string names = option.get_name(false, true);
  // Resumes two past the comma, just behind the inserted space, so "-h,--help" becomes "-h,
  // --help".
  for (size_t at = names.find(','); at != std::string::npos; at = names.find(',', at + 2))
    names.replace(at, 1, ", ");
  if (!option.get_option_text().empty()) names += " " + option.get_option_text();
  return names;
}

}  // namespace

std::string HelpFormatter::make_help(const CLI::App* app, std::string, CLI::AppFormatMode) const {
  const auto options = app->get_options();
  size_t column = 0;
  for (const CLI::Option* option : options) column = std::max(column, optionColumn(*option).size());
  std::string text = app->get_description() + "\n";
  for (const char* group : kHelpGroups) {
    text += fmt::format("\n{}:\n", group);
    // An option whose group is not in kHelpGroups, such as --online with its empty group, gets no
    // line.
    for (const CLI::Option* option : options)
      if (option->get_group() == group)
        text += fmt::format("  {:<{}}  {}\n", optionColumn(*option), column, option->get_description());
  }
  return text + "\n" + app->get_footer() + "\n";
}

}  // namespace hexpop
