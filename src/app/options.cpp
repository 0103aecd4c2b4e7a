#include "app/options.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <iostream>

namespace hexpop {

namespace {

constexpr int kBadCommandLine = 2;
constexpr int kMaxWindowSide = 16384;

bool parseSide(std::string_view text, int& value) {
  if (text.empty()) return false;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size() && value >= 1 && value <= kMaxWindowSide;
}

/// CLI11 reads "-3" into an unsigned number as a huge one; a sign is refused before conversion.
CLI::Validator nonNegative() {
  return CLI::Validator(
      [](std::string& v) {
        return !v.empty() && v[0] != '-' ? std::string() : "expected 0 or more, got '" + v + "'";
      },
      "");
}

}  // namespace

bool parseWindowSize(const std::string& text, int& width, int& height) {
  size_t x = text.find('x');
  if (x == std::string::npos) return false;
  int w = 0, h = 0;
  if (!parseSide(std::string_view(text).substr(0, x), w) ||
      !parseSide(std::string_view(text).substr(x + 1), h))
    return false;
  width = w;
  height = h;
  return true;
}

std::variant<Options, int> parse(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
  Options o;
  CLI::App app{"hexpop: a bubble shooter", "hexpop"};
  app.set_version_flag("--version", std::string("hexpop ") + kVersion);
  std::string dataDir, window;
  long frames = -1;
  app.add_option("--data-dir", dataDir, "Folder of the saved progress (default: the platform's data folder)")
      ->type_name("DIR");
  app.add_flag("--headless", o.headless, "No window and no sound; fixed 1/60 s frames");
  app.add_option("--frames", frames, "Frames to run, 0 until quit (headless default 600)")
      ->type_name("N")
      ->check(nonNegative());
  app.add_option("--seed", o.seed, "Seed of the random generator")->type_name("N")->check(nonNegative());
  app.add_option("--screenshot", o.screenshot, "Write the last frame as a PNG (also headless)")
      ->type_name("FILE");
  app.add_option("--art-sheet", o.artSheet,
                 "Write every picture of the game on one PNG, with names, and exit")
      ->type_name("FILE");
  app.add_option("--report", o.report, "Write a one-line JSON report to FILE, or - for standard output")
      ->type_name("FILE|-");
  app.add_option("--window", window, "Window size WxH in pixels (default 540x960)")
      ->type_name("WxH")
      ->check(CLI::Validator(
          [](std::string& v) {
            int w, h;
            return parseWindowSize(v, w, h) ? std::string() : "expected WxH, like 540x960, got '" + v + "'";
          },
          ""));
  app.add_option("--scene", o.scene, "Scene to start in: game or placeholder (default game)")
      ->type_name("NAME");
  app.add_option("--level", o.level, "Level to play in the game scene (default: the last level chosen)")
      ->type_name("N")
      ->check(CLI::Range(1, 9999));
  app.add_option("--level-file", o.levelFile, "Play a level file from anywhere (for people who make levels)")
      ->type_name("PATH")
      ->check(CLI::ExistingFile);
  app.add_flag("--autoplay", o.autoplay, "The built-in player plays the level to its end");
  app.add_option("--boost", o.boost, "With --autoplay: the first ball is a rainbow or fire ball")
      ->type_name("rainbow|fire")
      ->check(CLI::IsMember({"rainbow", "fire"}));
  auto* record = app.add_option("--record", o.record, "Write every pointer event to FILE")->type_name("FILE");
  app.add_option("--replay", o.replay, "Play the pointer events of FILE instead of the live pointer")
      ->type_name("FILE")
      ->check(CLI::ExistingFile)
      ->excludes(record);
  auto* exportTo = app.add_option("--export-progress", o.exportProgress,
                                  "Write the saved progress to FILE (JSON) and stop")
                       ->type_name("FILE");
  app.add_option("--import-progress", o.importProgress,
                 "Read progress from FILE into the saved progress and stop")
      ->type_name("FILE")
      ->excludes(exportTo);
  try {
    app.parse(argc, argv);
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
  o.framesGiven = frames >= 0;
  bool playsToTheEnd = o.autoplay || !o.replay.empty();
  o.frames = frames >= 0 ? frames : (o.headless && !playsToTheEnd ? kHeadlessDefaultFrames : 0);
  return o;
}

std::variant<Options, int> parse(int argc, const char* const* argv) {
  return parse(argc, argv, std::cout, std::cerr);
}

}  // namespace hexpop
