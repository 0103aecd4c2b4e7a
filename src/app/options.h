#pragma once
// The command line. New options go into Options and parse() only; runApp reads
// the struct, and tests build one directly.

#include "app/human_hand.h"

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <string>
#include <variant>

namespace hexpop {

inline constexpr const char* kVersion = "0.1.0";
/// Frames a headless run makes when --frames is not given.
inline constexpr long kHeadlessDefaultFrames = 600;

struct Options {
  /// Empty: the platform's data folder.
  std::filesystem::path dataDir;
  bool headless = false;
  /// 0 runs until quit.
  long frames = 0;
  uint64_t seed = 1;
  /// PNG of the last frame; empty for none.
  std::string screenshot;
  /// Writes every picture of the game on one PNG, with names, and exits.
  std::string artSheet;
  /// One-line JSON report: a file, "-" for standard output, empty for none.
  std::string report;
  /// Turns the colour-blind symbols on and stores that, like the settings switch.
  bool colourBlind = false;
  /// Turns the left-handed layout on and stores that.
  bool leftHanded = false;
  /// Turns precise aim on and stores that.
  bool preciseAim = false;
  /// The language of this run ("de", "pt_BR"), not stored; empty: the stored choice or the system's.
  std::string language;
  int windowWidth = 540;
  int windowHeight = 960;
  /// Scene to start in; empty: see startScene.
  std::string scene;
  /// Level of the game scene, played without changing the stored "OpenLevel"; 0 plays that one.
  int level = 0;
  /// A level file played instead of the shipped level (for people who make levels).
  std::string levelFile;
  /// The built-in player plays the level to its end; the run then stops by itself.
  bool autoplay = false;
  /// Who plays for --autoplay and --check-levels: the perfect built-in player or a careful person.
  Player player = Player::Perfect;
  /// "rainbow" or "fire": the built-in player's first ball gets that boost.
  std::string boost;
  /// Pointer events written to / read from a replay file.
  std::string record;
  std::string replay;
  /// Progress written to / read from a file instead of playing (then the program ends).
  std::string exportProgress;
  std::string importProgress;
  /// The desktop ad service: "on", "off" (nothing offered) or "fail" (every load fails).
  std::string ads = "on";
  /// "interstitial", "video" or "rateus": shown at the start, to look at; empty for none.
  std::string adPreview;
  /// "on", "off" or "auto": whether the online check may ping its address (pingsTheNetwork).
  std::string onlineCheck = "auto";

  /// Auto pings in a window only, so headless runs (tests, tools) reach no other machine.
  bool pingsTheNetwork() const { return onlineCheck == "on" || (onlineCheck == "auto" && !headless); }
  /// "auto", "gpu" or "software": which renderer draws the window.
  std::string renderer = "auto";
  /// --frames was given (otherwise an autoplay or replay run lasts until the level ends).
  bool framesGiven = false;
  /// --check-levels [DIR]: play every level file of DIR (empty: the shipped levels) and tabulate.
  bool checkLevels = false;
  std::string checkLevelsDir;
  /// Plays per level for --check-levels (seeds 1 … N).
  int seeds = 10;
  /// The log's debug lines go to stderr too (what the game is doing, for a developer).
  bool verbose = false;
};

/// Reads the command line. Returns the options, or the exit code when the program should stop
/// now: 0 after --help or --version, 2 after a bad command line (the message goes to `err`).
std::variant<Options, int> parse(int argc, const char* const* argv, std::ostream& out, std::ostream& err);
std::variant<Options, int> parse(int argc, const char* const* argv);

/// The scene a run starts in: `scene` when set, else "game" when a level, a level file, the built-in
/// player or a replay is asked for, else "menu" (the start screen).
std::string startScene(const Options& o);

/// "WxH" with both sides in 1..8192 and at most 4096 × 4096 pixels; false for anything else.
bool parseWindowSize(const std::string& text, int& width, int& height);

}  // namespace hexpop
