/*
 * Turns the command line into an Options value, or into an exit code when the program should stop
 * at once. parse declares the options with CLI11, passes the arguments through withEmptyValuesKept
 * so that an empty value is not lost, and lets the validators refuse bad text. Seed, frames and
 * window size arrive as strings and are converted after parsing by the same functions the
 * validators use. Rules between options, the starting scene and the frame limit are settled last,
 * because they depend on several parsed values.
 */
#include "app/options.h"

#include "app/help_formatter.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <iostream>
#include <limits>
#include <optional>
#include <sys/stat.h>
#include <vector>

namespace hexpop {

namespace {

// The status that the footer of --help gives for a bad command line.
constexpr int kBadCommandLine = 2;
// Limits one side, while kMaxWindowPixels limits the area as well: 8192x2048 is just allowed,
// 8192x4096 is not.
constexpr int kMaxWindowSide = 8192;
// A screenshot surface of this many pixels takes 64 MiB; more would need gigabytes for nothing.
constexpr long kMaxWindowPixels = 4096L * 4096L;
constexpr unsigned long long kMaxFrames = 1'000'000'000;  // about 193 days of frames

// from_chars stops at the first character that is not part of the number, so comparing its end
// with the end of the text refuses "540px". A negative number is read but fails the lower bound.
// On failure value may already have changed, so callers pass a scratch variable.
bool parseSide(std::string_view text, int& value) {
  if (text.empty()) return false;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size() && value >= 1 && value <= kMaxWindowSide;
}

/// A plain decimal number in [0, max]: no sign, no exponent, nothing that overflows on the way.
std::optional<unsigned long long> wholeNumber(std::string_view text, unsigned long long max) {
  unsigned long long value = 0;
  if (text.empty() || text[0] < '0' || text[0] > '9') return std::nullopt;
  // Overflow comes back as an error, not a wrapped value: 18446744073709551616, one above the
  // 64-bit maximum, is refused and does not turn into 0.
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || value > max) return std::nullopt;
  return value;
}

// CLI11 takes an empty string from a validator as success and any other as the complaint. max is
// captured by value, because the validator is used after this function has returned.
CLI::Validator upTo(unsigned long long max) {
  return CLI::Validator(
      [max](std::string& v) {
        return wholeNumber(v, max)
                   ? std::string()
                   : fmt::format("expected a whole number from 0 to {}, got '{}'", max, v.substr(0, 40));
      },
      "");
}

/// One of a few words; the help names them in the option's own line.
CLI::Validator oneOf(std::vector<std::string> words) {
  return CLI::Validator(
      [words](std::string& v) {
        if (std::find(words.begin(), words.end(), v) != words.end()) return std::string();
        // Builds "perfect or human" from two words and "on, off or fail" from three.
        std::string expected;
        for (size_t i = 0; i < words.size(); ++i)
          expected += (i == 0 ? "" : i + 1 == words.size() ? " or " : ", ") + words[i];
        return fmt::format("expected {}, got '{}'", expected, v.substr(0, 40));
      },
      "");
}

/// An empty value would silently mean "none" or "the default": it is a mistake on a command line.
CLI::Validator notEmpty() {
  return CLI::Validator(
      [](std::string& v) { return v.empty() ? std::string("an empty value") : std::string(); }, "");
}

/// A file the program writes: not empty, and not a FIFO, whose opening would wait for a reader for ever.
CLI::Validator outputFile() {
  return CLI::Validator(
      [](std::string& v) {
        if (v.empty()) return std::string("an empty value");
        struct stat info {};
        // A path that does not exist yet makes stat fail and is accepted, since the file is still
        // to be written.
        if (::stat(v.c_str(), &info) == 0 && S_ISFIFO(info.st_mode))
          return "'" + v + "' is a FIFO, not a file";
        return std::string();
      },
      "");
}

/// The arguments as CLI11 takes them (the last first), with "--name=" turned into "--name" and an
/// empty value: left alone, CLI11 would take the next argument as the value, so
/// `--export-progress= --headless` would write a file named "--headless". An option whose value
/// may be left out (--check-levels) cannot tell an empty one from none in CLI11, so it is refused
/// here.
std::vector<std::string> withEmptyValuesKept(const CLI::App& app, int argc, const char* const* argv) {
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    // The first "=" must also be the last character, so "--report=a=" is left alone: its value is
    // "a=". The length test leaves out "--=", which has no name.
    const bool emptyAfterEquals = arg.size() > 3 && arg.starts_with("--") && arg.find('=') == arg.size() - 1;
    if (emptyAfterEquals) arg.pop_back();
    const CLI::Option* option = arg.starts_with("--") ? app.get_option_no_throw(arg) : nullptr;
    // Words that name no option pass through as typed, "--level=5" included. A "=" taken off above
    // is put back, so CLI11 sees the original argument.
    if (!option) {
      args.push_back(emptyAfterEquals ? arg + "=" : arg);
      continue;
    }
    // A maximum of 0 values means a flag. Without this test "--headless=" would have lost its "="
    // and passed as a plain "--headless".
    if (emptyAfterEquals && option->get_expected_max() == 0)
      throw CLI::ArgumentMismatch(arg + " takes no value");
    // An empty argument of its own counts too, as in --check-levels "".
    const bool emptyNext = i + 1 < argc && argv[i + 1][0] == '\0';
    if (option->get_expected_min() == 0 && option->get_expected_max() > 0 && (emptyAfterEquals || emptyNext))
      throw CLI::ValidationError(arg, "an empty value");
    args.push_back(arg);
    // The empty value follows its option as a separate argument, so "--report=" becomes "--report"
    // and "", and the option's validator can refuse it.
    if (emptyAfterEquals) args.emplace_back();
  }
  std::reverse(args.begin(), args.end());
  return args;
}

}  // namespace

// An explicit --scene wins over everything else. Otherwise anything that needs a level starts in
// the game, so --autoplay alone gives "game" and no options at all give "menu".
std::string startScene(const Options& o) {
  if (!o.scene.empty()) return o.scene;
  bool playsALevel = o.level > 0 || !o.levelFile.empty() || o.autoplay || !o.replay.empty();
  return playsALevel ? "game" : "menu";
}

// Splits at the first "x", so a second one, as in "5x6x7", lands in the height and is refused
// there. Width and height are written only on success, which leaves the caller's values intact
// after bad text.
bool parseWindowSize(const std::string& text, int& width, int& height) {
  size_t x = text.find('x');
  if (x == std::string::npos) return false;
  int w = 0, h = 0;
  if (!parseSide(std::string_view(text).substr(0, x), w) ||
      !parseSide(std::string_view(text).substr(x + 1), h) || static_cast<long>(w) * h > kMaxWindowPixels)
    return false;
  width = w;
  height = h;
  return true;
}

std::variant<Options, int> parse(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
  Options o;
  CLI::App app{
      "Usage: hexpop [OPTION]...\n"
      "       hexpop --check-levels [DIR] [--seeds N] [--report FILE]\n"
      "A portrait bubble shooter. With no options it opens in a window.",
      "hexpop"};
  app.formatter(std::make_shared<HelpFormatter>());
  app.footer("Exit status: 0 done, 1 a file not read or written, 2 a bad command line.");
  app.set_help_flag("-h,--help", "print this help and exit");
  app.set_version_flag("--version", std::string("hexpop ") + kVersion, "print the version and exit");
  // Read as text first and converted after parsing. An empty string later means that the option
  // was not given, which holds because their validators refuse empty values.
  std::string dataDir, window, frames, seed;

  // What is played, and how.
  app.option_defaults()->group("Play");
  app.add_option("--scene", o.scene, "start in menu (default), map, game or placeholder")
      ->option_text("NAME")
      ->check(notEmpty());
  app.add_flag("--autoplay", o.autoplay, "the built-in player plays the level to its end");
  std::string player;
  app.add_option("--player", player, "the built-in player's aim: perfect (default) or human")
      ->option_text("KIND")
      ->check(oneOf({"perfect", "human"}));
  app.add_option("--boost", o.boost, "with --autoplay: a rainbow or fire ball comes first")
      ->option_text("KIND")
      ->check(oneOf({"rainbow", "fire"}));
  app.add_option("--seed", seed, "seed of the random generator: same seed, same run")
      ->option_text("N")
      ->check(upTo(std::numeric_limits<uint64_t>::max()));
  app.add_flag("--colour-blind", o.colourBlind, "a shape on every colour ball (stored, as in settings)");
  app.add_flag("--left-handed", o.leftHanded, "swap button, boosts and settings on the left (stored)");
  app.add_flag("--precise-aim", o.preciseAim, "aim through every bounce, with a ghost ball (stored)");
  app.add_option("--language", o.language, "this run in language LL (de, pt_BR ...), not stored")
      ->option_text("LL")
      ->check(notEmpty());
  app.add_option("--ads", o.ads, "desktop adverts: on (default), off, or fail to load")
      ->option_text("MODE")
      ->check(oneOf({"on", "off", "fail"}));
  app.add_option("--online-check", o.onlineCheck, "ping for the online check: auto (default), on, off")
      ->option_text("MODE")
      ->check(oneOf({"auto", "on", "off"}));
  // The same by its short name, kept out of the help's one line per option.
  app.add_option("--online", o.onlineCheck)->group("")->check(oneOf({"auto", "on", "off"}));

  app.option_defaults()->group("Levels");
  app.add_option("--level", o.level, "play level N (1 to 9999); the map's choice stays")
      ->option_text("N")
      ->check(CLI::Range(1, 9999).description(""));
  app.add_option("--level-file", o.levelFile, "play a level file from anywhere (result not stored)")
      ->option_text("PATH")
      ->check(CLI::ExistingFile.description(""));
  // The folder may be left out, and checkLevelsDir then stays empty. Whether the option was given
  // is therefore read from its count after parsing.
  auto* check = app.add_option("--check-levels", o.checkLevelsDir,
                               "play every level of DIR (default: shipped), tabulate")
                    ->option_text("[DIR]")
                    ->expected(0, 1)
                    ->check(CLI::ExistingDirectory.description(""));
  auto* seeds = app.add_option("--seeds", o.seeds, "with --check-levels: plays per level (default 10)")
                    ->option_text("N")
                    ->check(CLI::Range(1, 1000).description(""));

  app.option_defaults()->group("Replays");
  // The pointer is kept so that --replay can exclude it: a run records or replays, not both.
  auto* record = app.add_option("--record", o.record, "write every pointer event to FILE")
                     ->option_text("FILE")
                     ->check(outputFile());
  app.add_option("--replay", o.replay, "play the pointer events of FILE instead")
      ->option_text("FILE")
      ->check(CLI::ExistingFile.description(""))
      ->excludes(record);

  app.option_defaults()->group("Progress");
  app.add_option("--data-dir", dataDir, "folder of the progress (default ~/.local/share/hexpop)")
      ->option_text("DIR")
      ->check(notEmpty());
  auto* exportTo =
      app.add_option("--export-progress", o.exportProgress, "write the saved progress to FILE, then stop")
          ->option_text("FILE")
          ->check(outputFile());
  app.add_option("--import-progress", o.importProgress, "read the progress of FILE into it, then stop")
      ->option_text("FILE")
      ->check(notEmpty())
      ->excludes(exportTo);

  app.option_defaults()->group("Display");
  app.add_flag("--headless", o.headless, "no window, no sound; 1/60 s frames as fast as they run");
  app.add_option("--window", window, "window size, default 540x960; the game keeps its 9:16")
      ->option_text("WxH")
      ->check(CLI::Validator(
          [](std::string& v) {
            // Only the verdict matters here, so the sizes go to scratch variables; the accepted
            // text is parsed again after the whole command line has passed.
            int w, h;
            return parseWindowSize(v, w, h) ? std::string() : "expected WxH, like 540x960, got '" + v + "'";
          },
          ""));
  app.add_option("--renderer", o.renderer, "what draws the window: auto (default), gpu or software")
      ->option_text("KIND")
      ->check(oneOf({"auto", "gpu", "software"}));

  app.option_defaults()->group("Tools");
  app.add_option("--frames", frames, "frames to run, at most; 0 until quit (headless: 600)")
      ->option_text("N")
      ->check(upTo(kMaxFrames));
  app.add_option("--report", o.report, "write a one-line JSON report to FILE (- for stdout)")
      ->option_text("FILE|-")
      ->check(outputFile());
  app.add_option("--screenshot", o.screenshot, "write the last frame as a PNG (also headless)")
      ->option_text("FILE")
      ->check(outputFile());
  app.add_option("--art-sheet", o.artSheet, "write every picture on one PNG, with names, and exit")
      ->option_text("FILE")
      ->check(outputFile());
  app.add_option("--ad-preview", o.adPreview, "show an interstitial, video, advert or rateus at once")
      ->option_text("KIND")
      ->check(oneOf({"interstitial", "video", "advert", "rateus"}));
  app.add_flag("--verbose", o.verbose, "also print the log's debug lines");
  // The help and version flags were made before the groups: they join the tools.
  app.get_help_ptr()->group("Tools");
  app.get_option("--version")->group("Tools");
  // One line per complaint, with the way to the help.
  app.failure_message([](const CLI::App*, const CLI::Error& e) {
    return std::string(e.what()) + " (hexpop --help lists the options)\n";
  });
  std::vector<std::string> args;
  // withEmptyValuesKept throws CLI11's own parse errors, so it belongs inside the try: its
  // complaints then take the same path as those of app.parse.
  try {
    args = withEmptyValuesKept(app, argc, argv);
    app.parse(args);
  } catch (const CLI::ParseError& e) {
    // Prints help and version to out and complaints to err, and returns 0 for help and version.
    int code = app.exit(e, out, err);
    // Help and version end well; every other complaint is a bad command line.
    return code == 0 ? 0 : kBadCommandLine;
  }
  if (!dataDir.empty()) o.dataDir = dataDir;
  // The result needs no test, as the validator has accepted the same text. Without --window the
  // default size in Options stays.
  if (!window.empty()) parseWindowSize(window, o.windowWidth, o.windowHeight);
  // GameSession applies the boost only together with the built-in player, so --boost alone would
  // silently do nothing.
  if (!o.boost.empty() && !o.autoplay) {
    err << "--boost needs --autoplay\n";
    return kBadCommandLine;
  }
  // The optional holds a value here, because the validator made the same call with the same
  // maximum.
  if (!seed.empty()) o.seed = *wholeNumber(seed, std::numeric_limits<uint64_t>::max());
  o.checkLevels = check->count() > 0;
  if (seeds->count() > 0 && !o.checkLevels) {
    err << "--seeds needs --check-levels\n";
    return kBadCommandLine;
  }
  // No --player means the perfect one. The string itself is still needed below, to tell an
  // explicit "perfect" from a missing option.
  o.player = player == "human" ? Player::Human : Player::Perfect;
  if (!player.empty() && !o.autoplay && !o.checkLevels) {
    err << "--player needs --autoplay or --check-levels\n";
    return kBadCommandLine;
  }
  // Kept apart from the number, since "--frames 0" and no --frames can both end as 0, yet
  // GameSession stops a finished replay only when --frames was not given.
  o.framesGiven = !frames.empty();
  // Replaces an empty scene with the one the other options call for, so it has to come after
  // parsing.
  o.scene = startScene(o);
  bool playsToTheEnd = o.autoplay || !o.replay.empty();
  // --headless alone gets the default limit, as nobody is there to quit. With --autoplay or
  // --replay the limit is 0, meaning none, because GameSession asks to quit when the play or
  // replay is over. An explicit --frames 50 gives 50 in either case.
  o.frames = o.framesGiven ? static_cast<long>(*wholeNumber(frames, kMaxFrames))
                           : (o.headless && !playsToTheEnd ? kHeadlessDefaultFrames : 0);
  return o;
}

std::variant<Options, int> parse(int argc, const char* const* argv) {
  return parse(argc, argv, std::cout, std::cerr);
}

}  // namespace hexpop
