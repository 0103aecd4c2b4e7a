/*
 * Feeds lists of arguments to the command-line parser and checks what comes back, either a filled
 * Options or an exit code. parseArgs makes the call for the tests and, where asked, hands back the
 * printed text. The help test works on that text: small helpers cut option names out of README's
 * table and out of the help, and the two lists are then compared in both directions. The game
 * itself is not started here, so a test sees just the parser's decisions and the defaults it fills
 * in.
 */
#include "app/options.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace hexpop {
namespace {

// The program name goes in first, as argv[0] is not an option. It has to be inserted before the
// pointers are taken, because argv points into the strings of args and an insert moves them.
// Normal and error output are joined, normal first, so a test sees that something was said but not
// on which stream.
std::variant<Options, int> parseArgs(std::vector<std::string> args, std::string* output = nullptr) {
  args.insert(args.begin(), "hexpop");
  std::vector<const char*> argv;
  for (auto& a : args) argv.push_back(a.c_str());
  std::ostringstream out, err;
  auto result = parse(static_cast<int>(argv.size()), argv.data(), out, err);
  if (output) *output = out.str() + err.str();
  return result;
}

TEST(Options, BadCommandLinesExitWithCodeTwo) {
  // Most rows break one rule at a time: "540x" lacks a height, "x960" a width, "5x9x9" has a
  // number too many, and "--frames" alone lacks its value. The replay row names this source file
  // because it exists, so a missing file is not the reason for the refusal.
  const std::vector<std::vector<std::string>> cases = {
      {"--window", "0x5"},
      {"--window", "axb"},
      {"--window", "540"},
      {"--window", "540x"},
      {"--window", "x960"},
      {"--window", "-5x960"},
      {"--window", "5x9x9"},
      {"--window", "99999x100"},
      {"--frames", "-1"},
      {"--frames", "many"},
      {"--seed", "abc"},
      {"--seed", "-3"},
      {"--frames"},
      {"--no-such-option"},
      {"stray"},
      {"--level", "0"},
      {"--level", "two"},
      {"--level-file", "/no/such/level.txt"},
      {"--boost", "fire"},
      {"--autoplay", "--boost", "ice"},
      {"--ads", "sometimes"},
      {"--ad-preview", "banner"},
      {"--record", "a.jsonl", "--replay", __FILE__},  // one or the other
      {"--check-levels", "/no/such/folder"},
      {"--check-levels", "--seeds", "0"},
      {"--seeds", "3"},  // only with --check-levels
      {"--renderer", "fast"},
      {"--online-check", "maybe"},
      {"--autoplay", "--player", "robot"},
      {"--player", "human"},  // only with --autoplay or --check-levels
  };
  // The ASSERT has to come before std::get<int>, which throws when the variant holds Options. The
  // size test in the message covers rows of a single word, such as "stray", where args[1] would be
  // out of bounds.
  for (const auto& args : cases) {
    std::string output;
    auto result = parseArgs(args, &output);
    ASSERT_TRUE(std::holds_alternative<int>(result)) << args[0];
    EXPECT_EQ(std::get<int>(result), 2) << args[0] << " " << (args.size() > 1 ? args[1] : "");
    EXPECT_FALSE(output.empty()) << "a bad command line says what is wrong";
  }
}

TEST(Options, GoodValuesAreRead) {
  auto result = parseArgs({"--data-dir", "/tmp/x", "--headless", "--frames", "12", "--seed", "99",
                           "--screenshot", "a.png", "--report", "-", "--window", "720x1280", "--scene",
                           "menu", "--renderer", "software"});
  ASSERT_TRUE(std::holds_alternative<Options>(result));
  const Options& o = std::get<Options>(result);
  EXPECT_EQ(o.dataDir, "/tmp/x");
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.frames, 12);
  EXPECT_EQ(o.seed, 99u);
  EXPECT_EQ(o.screenshot, "a.png");
  EXPECT_EQ(o.report, "-");
  EXPECT_EQ(o.windowWidth, 720);
  EXPECT_EQ(o.windowHeight, 1280);
  EXPECT_EQ(o.scene, "menu");
  EXPECT_EQ(o.renderer, "software");
}

TEST(Options, AnAutoplayRunLastsUntilTheLevelEnds) {
  auto result = parseArgs({"--headless", "--level", "7", "--autoplay", "--boost", "fire"});
  ASSERT_TRUE(std::holds_alternative<Options>(result));
  const Options& o = std::get<Options>(result);
  EXPECT_EQ(o.level, 7);
  EXPECT_TRUE(o.autoplay);
  EXPECT_EQ(o.boost, "fire");
  EXPECT_EQ(o.frames, 0) << "no frame limit: the run stops when the level is decided";
  // Zero frames can be a default or a request; framesGiven tells the two apart.
  EXPECT_FALSE(o.framesGiven);
}

TEST(Options, CheckLevelsTakesAnOptionalFolderAndSeeds) {
  // std::get throws if the parser answered with an exit code, so a refused command line fails the
  // test here. The Options are copied because the variant is a temporary that ends with the
  // statement.
  const Options shipped = std::get<Options>(parseArgs({"--check-levels"}));
  EXPECT_TRUE(shipped.checkLevels);
  EXPECT_TRUE(shipped.checkLevelsDir.empty()) << "no folder: the shipped levels";
  EXPECT_EQ(shipped.seeds, 10);

  // "/tmp" is used because the folder has to exist: the table of bad command lines expects exit
  // code 2 for a missing one.
  const Options folder =
      std::get<Options>(parseArgs({"--check-levels", "/tmp", "--seeds", "3", "--report", "rows.jsonl"}));
  EXPECT_EQ(folder.checkLevelsDir, "/tmp");
  EXPECT_EQ(folder.seeds, 3);
  EXPECT_EQ(folder.report, "rows.jsonl");

  EXPECT_FALSE(std::get<Options>(parseArgs({})).checkLevels);
}

TEST(Options, ThePlayerIsPerfectUnlessAPersonIsAskedFor) {
  EXPECT_EQ(std::get<Options>(parseArgs({"--autoplay"})).player, Player::Perfect);
  EXPECT_EQ(std::get<Options>(parseArgs({"--autoplay", "--player", "human"})).player, Player::Human);
  EXPECT_EQ(std::get<Options>(parseArgs({"--check-levels", "--player", "human"})).player, Player::Human);
  EXPECT_EQ(std::get<Options>(parseArgs({"--check-levels", "--player", "perfect"})).player, Player::Perfect);
}

TEST(Options, DefaultsDependOnHeadless) {
  const Options window = std::get<Options>(parseArgs({}));
  EXPECT_FALSE(window.headless);
  EXPECT_EQ(window.frames, 0) << "a window runs until closed";
  EXPECT_EQ(window.windowWidth, 540);
  EXPECT_EQ(window.windowHeight, 960);
  EXPECT_TRUE(window.dataDir.empty());
  EXPECT_EQ(window.scene, "menu");
  // The default scene follows from the level: none gives "menu", a level gives "game". An explicit
  // --scene wins over both, as the "map" case shows.
  EXPECT_EQ(std::get<Options>(parseArgs({"--level", "3"})).scene, "game")
      << "a level on the command line is played";
  EXPECT_EQ(std::get<Options>(parseArgs({"--level", "3", "--scene", "map"})).scene, "map");

  EXPECT_EQ(std::get<Options>(parseArgs({"--headless"})).frames, kHeadlessDefaultFrames);
  // An explicit 0 must survive. If the parser took 0 for "not given", this headless run would get
  // kHeadlessDefaultFrames instead of having no limit.
  EXPECT_EQ(std::get<Options>(parseArgs({"--headless", "--frames", "0"})).frames, 0);

  // Headless runs (tests, tools, the level checker) ping nothing unless asked.
  EXPECT_TRUE(window.pingsTheNetwork());
  EXPECT_FALSE(std::get<Options>(parseArgs({"--headless"})).pingsTheNetwork());
  // No parser touches this object and headless is set after construction, so the answer must be
  // worked out from the fields when asked, not stored during parsing.
  Options built;
  built.headless = true;
  EXPECT_FALSE(built.pingsTheNetwork()) << "also when built by a test";
  EXPECT_TRUE(std::get<Options>(parseArgs({"--headless", "--online-check", "on"})).pingsTheNetwork());
  EXPECT_FALSE(std::get<Options>(parseArgs({"--online-check", "off"})).pingsTheNetwork());
  EXPECT_TRUE(std::get<Options>(parseArgs({"--headless", "--online", "on"})).pingsTheNetwork())
      << "its short name";
  EXPECT_FALSE(std::get<Options>(parseArgs({"--online", "off"})).pingsTheNetwork());
}

TEST(Options, HelpAndVersionEndWell) {
  std::string output;
  auto version = parseArgs({"--version"}, &output);
  EXPECT_EQ(std::get<int>(version), 0);
  EXPECT_NE(output.find("hexpop 0.1.0"), std::string::npos) << output;

  // parseArgs assigns to output rather than appending, so the version text is gone and cannot
  // satisfy the help check.
  auto help = parseArgs({"--help"}, &output);
  EXPECT_EQ(std::get<int>(help), 0);
  EXPECT_NE(output.find("--screenshot"), std::string::npos);
}

/// The option names of a text: every "--" followed by lower-case letters and dashes.
std::vector<std::string> optionNames(const std::string& text) {
  // The backtick is part of the search, so a bare "--" in prose is passed over. For "`--level N`"
  // the match is at 0, the name ends at 8, and substr(1, 7) gives "--level". When the text ends
  // with the name, end is npos and substr takes the rest.
  std::vector<std::string> names;
  for (size_t at = text.find("`--"); at != std::string::npos; at = text.find("`--", at + 1)) {
    const size_t end = text.find_first_not_of("abcdefghijklmnopqrstuvwxyz-", at + 3);
    names.push_back(text.substr(at + 1, end - at - 1));
  }
  return names;
}

/// The options README's command-line table describes (its first column), in its order.
std::vector<std::string> readmeOptions() {
  // A README that cannot be opened gives an empty list, which the help test then reports for its
  // options. Cutting each row at the first " | " keeps names mentioned in the description column
  // out of the list.
  std::ifstream readme(std::string(HEXPOP_TEST_DIR) + "/../../README.md");
  std::vector<std::string> names;
  for (std::string line; std::getline(readme, line);)
    if (line.starts_with("| `--"))
      for (const std::string& name : optionNames(line.substr(0, line.find(" | ")))) names.push_back(name);
  return names;
}

/// "  --level N     play level N …" gives "--level"; a line that is not an option with its words,
/// nothing.
std::string optionOfLine(std::string_view line) {
  if (!line.starts_with("  -")) return {};
  line.remove_prefix(2);
  if (line.starts_with("-h, ")) line.remove_prefix(4);
  // Two spaces in a row separate the option from its words. In "--level N     play level N" the
  // gap is at 9 and the name ends at the first single space, 7. No gap, or nothing but spaces
  // after it, returns an empty string, and the caller reports that line as lacking its words.
  const size_t gap = line.find("  ");
  if (gap == std::string_view::npos || line.find_first_not_of(' ', gap) == std::string_view::npos) return {};
  return std::string(line.substr(0, line.find(' ')));
}

// Written for a person: six groups, one line an option within 80 columns, each with its words,
// none of the parser library's own notation, and the same options README describes.
TEST(Options, TheHelpIsGroupedWithOneLineAnOptionWithinEightyColumns) {
  std::string help;
  ASSERT_EQ(std::get<int>(parseArgs({"--help"}, &help)), 0);
  std::vector<std::string> groups, options;
  std::istringstream lines(help);
  for (std::string line; std::getline(lines, line);) {
    // size() counts bytes, so a character outside ASCII takes up more than one of the 80.
    EXPECT_LE(line.size(), 80u) << line;
    // The order of the branches matters: what is neither an option with words nor a heading
    // reaches the last one, where a line starting like an option is an error. The cast is needed
    // because isupper is undefined for negative char values.
    if (std::string option = optionOfLine(line); !option.empty())
      options.push_back(option);
    else if (!line.empty() && line.back() == ':' && std::isupper(static_cast<unsigned char>(line[0])))
      groups.push_back(line);
    else
      EXPECT_FALSE(line.starts_with("  -")) << "an option line without its words: " << line;
  }
  EXPECT_EQ(groups,
            (std::vector<std::string>{"Play:", "Levels:", "Replays:", "Progress:", "Display:", "Tools:"}));
  for (const char* notation : {":INT", "in [", ":FILE", ":DIR", "{", "Excludes", "TEXT"})
    EXPECT_EQ(help.find(notation), std::string::npos) << notation << " in:\n" << help;
  for (const std::string& name : readmeOptions())
    EXPECT_EQ(std::count(options.begin(), options.end(), name), 1) << name << " is in README, once in --help";
  const std::vector<std::string> documented = readmeOptions();
  // The loop above finds README options that the help lacks; this one finds the reverse. Only
  // --help may go undocumented.
  for (const std::string& name : options)
    EXPECT_TRUE(name == "--help" || std::count(documented.begin(), documented.end(), name) == 1)
        << name << " is in --help, so README describes it";
}

}  // namespace
}  // namespace hexpop
