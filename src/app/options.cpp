#include "app/options.h"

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

constexpr int kBadCommandLine = 2;
constexpr int kMaxWindowSide = 8192;
// A screenshot surface of this many pixels takes 64 MiB; more would need gigabytes for nothing.
constexpr long kMaxWindowPixels = 4096L * 4096L;
constexpr unsigned long long kMaxFrames = 1'000'000'000;  // about 193 days of frames

bool parseSide(std::string_view text, int& value) {
  if (text.empty()) return false;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size() && value >= 1 && value <= kMaxWindowSide;
}

/// A plain decimal number in [0, max]: no sign, no exponent, nothing that overflows on the way.
std::optional<unsigned long long> wholeNumber(std::string_view text, unsigned long long max) {
  unsigned long long value = 0;
  if (text.empty() || text[0] < '0' || text[0] > '9') return std::nullopt;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || value > max) return std::nullopt;
  return value;
}

CLI::Validator upTo(unsigned long long max) {
  return CLI::Validator(
      [max](std::string& v) {
        return wholeNumber(v, max)
                   ? std::string()
                   : fmt::format("expected a whole number from 0 to {}, got '{}'", max, v.substr(0, 40));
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
    const bool emptyAfterEquals = arg.size() > 3 && arg.starts_with("--") && arg.find('=') == arg.size() - 1;
    if (emptyAfterEquals) arg.pop_back();
    const CLI::Option* option = arg.starts_with("--") ? app.get_option_no_throw(arg) : nullptr;
    if (!option) {
      args.push_back(emptyAfterEquals ? arg + "=" : arg);
      continue;
    }
    if (emptyAfterEquals && option->get_expected_max() == 0)
      throw CLI::ArgumentMismatch(arg + " takes no value");
    const bool emptyNext = i + 1 < argc && argv[i + 1][0] == '\0';
    if (option->get_expected_min() == 0 && option->get_expected_max() > 0 && (emptyAfterEquals || emptyNext))
      throw CLI::ValidationError(arg, "an empty value");
    args.push_back(arg);
    if (emptyAfterEquals) args.emplace_back();
  }
  std::reverse(args.begin(), args.end());
  return args;
}

}  // namespace

std::string startScene(const Options& o) {
  if (!o.scene.empty()) return o.scene;
  bool playsALevel = o.level > 0 || !o.levelFile.empty() || o.autoplay || !o.replay.empty();
  return playsALevel ? "game" : "menu";
}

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
  CLI::App app{"hexpop: a bubble shooter", "hexpop"};
  app.set_version_flag("--version", std::string("hexpop ") + kVersion);
  std::string dataDir, window, frames, seed;
  app.add_option("--data-dir", dataDir, "Folder of the saved progress (default: the platform's data folder)")
      ->type_name("DIR")
      ->check(notEmpty());
  app.add_flag("--headless", o.headless, "No window and no sound; fixed 1/60 s frames");
  app.add_option("--frames", frames, "Frames to run, 0 until quit (headless default 600)")
      ->type_name("N")
      ->check(upTo(kMaxFrames));
  app.add_option("--seed", seed, "Seed of the random generator")
      ->type_name("N")
      ->check(upTo(std::numeric_limits<uint64_t>::max()));
  app.add_option("--screenshot", o.screenshot, "Write the last frame as a PNG (also headless)")
      ->type_name("FILE")
      ->check(outputFile());
  app.add_option("--art-sheet", o.artSheet,
                 "Write every picture of the game on one PNG, with names, and exit")
      ->type_name("FILE")
      ->check(outputFile());
  app.add_option("--report", o.report, "Write a one-line JSON report to FILE, or - for standard output")
      ->type_name("FILE|-")
      ->check(outputFile());
  app.add_flag("--colour-blind", o.colourBlind,
               "Colour balls carry a shape each (kept on, as the settings switch does)");
  app.add_flag("--left-handed", o.leftHanded,
               "Swap button, waiting ball, boosts and settings on the left (kept on)");
  app.add_flag(
      "--precise-aim", o.preciseAim,
      "The aiming line follows the shot through every wall to where it stops, with a ghost ball in its "
      "cell (stored, as the settings switch does)");
  app.add_option("--language", o.language,
                 "Play in the language LL (de, fr, pt_BR ...) this time; without it, the one chosen in the "
                 "settings, else the system's, else English")
      ->type_name("LL");
  app.add_option(
         "--window", window,
         "Window size WxH in pixels (default 540x960); any shape shows the whole 9:16 game, letterboxed")
      ->type_name("WxH")
      ->check(CLI::Validator(
          [](std::string& v) {
            int w, h;
            return parseWindowSize(v, w, h) ? std::string() : "expected WxH, like 540x960, got '" + v + "'";
          },
          ""));
  app.add_option("--scene", o.scene,
                 "Scene to start in: menu, map, game or placeholder (default menu; game with "
                 "--level, --level-file, --autoplay or --replay)")
      ->type_name("NAME")
      ->check(notEmpty());
  app.add_option("--level", o.level, "Level to play in the game scene (default: the last level chosen)")
      ->type_name("N")
      ->check(CLI::Range(1, 9999));
  app.add_option("--level-file", o.levelFile, "Play a level file from anywhere (for people who make levels)")
      ->type_name("PATH")
      ->check(CLI::ExistingFile);
  app.add_flag("--autoplay", o.autoplay, "The built-in player plays the level to its end");
  std::string player;
  app.add_option("--player", player,
                 "With --autoplay or --check-levels: perfect (default) or human, a careful person's aim")
      ->type_name("perfect|human")
      ->check(CLI::IsMember({"perfect", "human"}));
  app.add_option("--boost", o.boost, "With --autoplay: the first ball is a rainbow or fire ball")
      ->type_name("rainbow|fire")
      ->check(CLI::IsMember({"rainbow", "fire"}));
  app.add_option("--ads", o.ads, "Desktop adverts: on, off (none offered) or fail (every load fails)")
      ->type_name("on|off|fail")
      ->check(CLI::IsMember({"on", "off", "fail"}));
  app.add_option("--ad-preview", o.adPreview,
                 "Open an interstitial, a rewarded video, an ad rule's plain video or the rate-us popup at "
                 "the start, to look at")
      ->type_name("interstitial|video|advert|rateus")
      ->check(CLI::IsMember({"interstitial", "video", "advert", "rateus"}));
  app.add_option(
         "--renderer", o.renderer,
         "Renderer of the window: auto (the GPU unless its driver draws in software), gpu or software")
      ->type_name("auto|gpu|software")
      ->check(CLI::IsMember({"auto", "gpu", "software"}));
  app.add_option("--online-check", o.onlineCheck,
                 "Whether the online check pings its address: on, off (played as offline) or auto "
                 "(default: on in a window, off headless)")
      ->type_name("auto|on|off")
      ->check(CLI::IsMember({"auto", "on", "off"}));
  app.add_flag("--verbose", o.verbose, "Also print the log's debug lines (what the game is doing)");
  auto* record = app.add_option("--record", o.record, "Write every pointer event to FILE")
                     ->type_name("FILE")
                     ->check(outputFile());
  app.add_option("--replay", o.replay, "Play the pointer events of FILE instead of the live pointer")
      ->type_name("FILE")
      ->check(CLI::ExistingFile)
      ->excludes(record);
  auto* exportTo = app.add_option("--export-progress", o.exportProgress,
                                  "Write the saved progress to FILE (JSON) and stop")
                       ->type_name("FILE")
                       ->check(outputFile());
  app.add_option("--import-progress", o.importProgress,
                 "Read progress from FILE into the saved progress and stop")
      ->type_name("FILE")
      ->check(notEmpty())
      ->excludes(exportTo);
  auto* check = app.add_option("--check-levels", o.checkLevelsDir,
                               "Play every level file of DIR (default: the shipped levels) with the "
                               "built-in player and print a table")
                    ->type_name("[DIR]")
                    ->expected(0, 1)
                    ->check(CLI::ExistingDirectory);
  auto* seeds = app.add_option("--seeds", o.seeds, "With --check-levels: plays per level (default 10)")
                    ->type_name("N")
                    ->check(CLI::Range(1, 1000));
  // One line per complaint, with the way to the help.
  app.failure_message([](const CLI::App*, const CLI::Error& e) {
    return std::string(e.what()) + " (hexpop --help lists the options)\n";
  });
  std::vector<std::string> args;
  try {
    args = withEmptyValuesKept(app, argc, argv);
    app.parse(args);
  } catch (const CLI::ParseError& e) {
    int code = app.exit(e, out, err);
    // Help and version end well; every other complaint is a bad command line.
    return code == 0 ? 0 : kBadCommandLine;
  }
  if (!dataDir.empty()) o.dataDir = dataDir;
  if (!window.empty()) parseWindowSize(window, o.windowWidth, o.windowHeight);
  if (!o.boost.empty() && !o.autoplay) {
    err << "--boost needs --autoplay\n";
    return kBadCommandLine;
  }
  if (!seed.empty()) o.seed = *wholeNumber(seed, std::numeric_limits<uint64_t>::max());
  o.checkLevels = check->count() > 0;
  if (seeds->count() > 0 && !o.checkLevels) {
    err << "--seeds needs --check-levels\n";
    return kBadCommandLine;
  }
  o.player = player == "human" ? Player::Human : Player::Perfect;
  if (!player.empty() && !o.autoplay && !o.checkLevels) {
    err << "--player needs --autoplay or --check-levels\n";
    return kBadCommandLine;
  }
  o.framesGiven = !frames.empty();
  o.scene = startScene(o);
  bool playsToTheEnd = o.autoplay || !o.replay.empty();
  o.frames = o.framesGiven ? static_cast<long>(*wholeNumber(frames, kMaxFrames))
                           : (o.headless && !playsToTheEnd ? kHeadlessDefaultFrames : 0);
  return o;
}

std::variant<Options, int> parse(int argc, const char* const* argv) {
  return parse(argc, argv, std::cout, std::cerr);
}

}  // namespace hexpop
