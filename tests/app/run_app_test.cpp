/*
 * Runs the whole game through runApp or runMain and judges it by what it leaves behind: the exit
 * code, the JSON report, pictures, the settings database and log lines. The fixture gives a test
 * an empty folder and a silent log, and tests start from headless() and change the fields they
 * care about. Runs that alter the process for good, such as a file size limit or a network
 * namespace, happen in a child process, whose output and exit code come back as a ChildResult.
 */
#include "app/app.h"
#include "app/run_report.h"
#include "support/child_process.h"

#include "engine/platform/log.h"
#include "engine/store/settings_store.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <optional>
#include <pthread.h>
#include <sched.h>
#include <sys/resource.h>
#include <thread>
#include <vector>

namespace hexpop {
namespace {

namespace fs = std::filesystem;

class RunAppTest : public ::testing::Test {
 protected:
  // The process id in the name keeps test programs running side by side out of each other's files.
  // The folder is emptied first, since a run that was killed may have left one under the same id.
  RunAppTest() : dir(fs::temp_directory_path() / ("hexpop_app_" + std::to_string(::getpid()))) {
    fs::remove_all(dir);
    fs::create_directories(dir);
    engine::log::silence();
  }
  ~RunAppTest() override {
    engine::log::setSink({});
    fs::remove_all(dir);
  }
  // Zero frames means no limit, so such a run needs another end: a decided level, an art sheet or
  // a signal. The data folder is only named here, not created, which lets a test check that a run
  // left it untouched.
  Options headless(long frames) const {
    Options o;
    o.headless = true;
    o.frames = frames;
    o.dataDir = dir / "data";
    return o;
  }
  // Just the first line is parsed, so the report must keep its whole object on one line. A missing
  // file leaves the line empty and parse throws, which fails the test.
  static nlohmann::json readJson(const fs::path& file) {
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    return nlohmann::json::parse(line);
  }

  fs::path dir;
};

TEST_F(RunAppTest, HeadlessRunWritesAReportWithEveryKey) {
  Options o = headless(120);
  o.report = (dir / "report.json").string();
  ASSERT_EQ(runApp(o), 0);

  nlohmann::json r = readJson(o.report);
  for (const char* key :
       {"frames", "sim_seconds", "wall_seconds", "frame_ms_p50", "frame_ms_p99", "peak_rss_mb"})
    EXPECT_TRUE(r.contains(key)) << key;
  EXPECT_EQ(r["frames"], 120);
  // Simulated time runs at 60 frames a second however fast the machine is: 120 / 60 = 2.0 seconds.
  EXPECT_NEAR(r["sim_seconds"].get<double>(), 2.0, 1e-3);
  EXPECT_GE(r["frame_ms_p99"].get<double>(), r["frame_ms_p50"].get<double>());
  EXPECT_GT(r["peak_rss_mb"].get<double>(), 0.0);
  EXPECT_TRUE(fs::exists(dir / "data" / "settings.db")) << "progress lives in the data folder";
}

TEST_F(RunAppTest, ScreenshotIsAPngOfTheWindowSize) {
  Options o = headless(30);
  o.windowWidth = 270;
  o.windowHeight = 480;
  o.screenshot = (dir / "shot.png").string();
  ASSERT_EQ(runApp(o), 0);

  SDL_Surface* picture = IMG_Load(o.screenshot.c_str());
  ASSERT_NE(picture, nullptr) << IMG_GetError();
  EXPECT_EQ(picture->w, 270);
  EXPECT_EQ(picture->h, 480);
  SDL_FreeSurface(picture);
  std::ifstream in(o.screenshot, std::ios::binary);
  char magic[8] = {};
  in.read(magic, 8);
  // A PNG file starts with a byte that is not text, followed by the letters, hence the comparison
  // from magic + 1.
  EXPECT_EQ(std::string(magic + 1, 3), "PNG");
}

TEST_F(RunAppTest, ArtSheetWritesOnePngAndTouchesNoProgress) {
  Options o = headless(0);
  o.artSheet = (dir / "sheet.png").string();
  ASSERT_EQ(runApp(o), 0);
  SDL_Surface* sheet = IMG_Load(o.artSheet.c_str());
  ASSERT_NE(sheet, nullptr) << IMG_GetError();
  EXPECT_GT(sheet->w, 600);
  EXPECT_GT(sheet->h, 600);
  SDL_FreeSurface(sheet);
  // The run must finish without opening the settings store, which would have created this folder.
  EXPECT_FALSE(fs::exists(o.dataDir));

  o.artSheet = (dir / "missing-folder" / "sheet.png").string();
  EXPECT_EQ(runApp(o), 1);
}

TEST_F(RunAppTest, UnwritableScreenshotOrUnknownSceneFail) {
  Options shot = headless(2);
  shot.screenshot = (dir / "missing-folder" / "shot.png").string();
  EXPECT_EQ(runApp(shot), 1);

  Options scene = headless(2);
  scene.scene = "no-such-scene";
  // An unknown scene gives 2, the code the parser uses for a bad command line, while a file that
  // cannot be written gives 1.
  EXPECT_EQ(runApp(scene), 2);
}

/// Sets an environment variable (or removes it, for nullptr) until the end of the scope.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    // The old value is copied because setenv may overwrite the memory getenv points to. The
    // optional keeps "not set" apart from "set but empty", so the destructor can restore either.
    if (const char* old = std::getenv(name)) old_ = old;
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
  ~ScopedEnv() {
    if (old_)
      setenv(name_, old_->c_str(), 1);
    else
      unsetenv(name_);
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  // Only the pointer is kept, so the name must outlive the object; the callers pass string
  // literals.
  const char* name_;
  std::optional<std::string> old_;
};

TEST_F(RunAppTest, AStillWindowIsDrawnOnceAndItsScreenshotShowsIt) {
  // SDL's dummy driver opens windows without a display, so the windowed path can run on a machine
  // that has none.
  ScopedEnv video("SDL_VIDEODRIVER", "dummy");
  Options o = headless(70);
  o.headless = false;
  o.windowWidth = 270;
  o.windowHeight = 480;
  o.report = (dir / "report.json").string();
  o.screenshot = (dir / "shot.png").string();
  ASSERT_EQ(runApp(o), 0);

  nlohmann::json r = readJson(o.report);
  EXPECT_EQ(r["frames"], 70);
  EXPECT_EQ(r["renderer"], "software");
  EXPECT_GE(r["frames_drawn"].get<long>(), 1);
  // The popup opens and its button fades in; once it holds still, frames draw nothing.
  EXPECT_LE(r["frames_drawn"].get<long>(), 70 / 3);
  EXPECT_GT(r["first_frame_seconds"].get<double>(), 0.0);
  EXPECT_LE(r["window_shown_seconds"].get<double>(), r["first_frame_seconds"].get<double>());

  // The last frame drew nothing; the screenshot still shows the picture on screen.
  SDL_Surface* picture = IMG_Load(o.screenshot.c_str());
  ASSERT_NE(picture, nullptr) << IMG_GetError();
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_RGBA32, 0);
  // The picture was converted to four bytes a pixel so this arithmetic holds whatever format was
  // loaded. For 270x480 the centre is row 240, column 135, which is 135 * 4 = 540 bytes into the
  // row. Rows are stepped by pitch, as SDL may pad them.
  const auto* px = static_cast<const Uint8*>(rgba->pixels) + (rgba->h / 2) * rgba->pitch + rgba->w / 2 * 4;
  EXPECT_GT(px[0] + px[1] + px[2], 200) << "the popup's light panel, not an empty picture";
  SDL_FreeSurface(rgba);
  SDL_FreeSurface(picture);
}

TEST_F(RunAppTest, WithoutADisplayAWindowedRunSaysWhichAndPointsToHeadless) {
  const struct {
    const char* display;  ///< nullptr: not set
    const char* told;
  } cases[] = {
      {nullptr, "no display found (DISPLAY is not set)"},
      {"", "no display found (DISPLAY is not set)"},
      // No X server listens there: named as unreachable, not as missing.
      {":1999", "cannot reach the display ':1999'"},
  };
  for (const auto& c : cases) {
    // With no driver named, SDL chooses for itself. WAYLAND_DISPLAY is removed too, or a Wayland
    // desktop could give the run a window and the expected failure would not come.
    ScopedEnv video("SDL_VIDEODRIVER", nullptr), x("DISPLAY", c.display), wayland("WAYLAND_DISPLAY", nullptr);
    // In a child: SDL keeps the video driver it was told to try for the rest of the process.
    const ChildResult run = runInChild(
        [&] {
          engine::log::setSink({});
          Options o = headless(5);
          o.headless = false;
          return runApp(o);
        },
        std::chrono::seconds(30));
    ASSERT_TRUE(run.exited) << run.output;
    EXPECT_EQ(run.code, 1);
    EXPECT_NE(run.output.find(c.told), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("--headless"), std::string::npos) << run.output;
    EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << "one line:\n" << run.output;
  }
}

bool quitHandlerInstalled() {
  struct sigaction current {};
  // A null new action makes sigaction only report the current one. Handlers belong to the process,
  // so this also sees one installed from another thread.
  sigaction(SIGTERM, nullptr, &current);
  return current.sa_handler != SIG_DFL;
}

TEST_F(RunAppTest, AutoplayPlaysTheLevelToItsEndAndReportsIt) {
  Options o = headless(0);
  o.level = 1;
  o.autoplay = true;
  o.report = (dir / "report.json").string();
  ASSERT_EQ(runApp(o), 0);

  nlohmann::json r = readJson(o.report);
  EXPECT_EQ(r["level"], 1);
  EXPECT_EQ(r["mode"], "Vertical");
  EXPECT_TRUE(r["result"] == "win" || r["result"] == "lose") << r.dump();
  EXPECT_GT(r["shots"].get<int>(), 0);
  for (const char* key : {"score", "stars", "moves_left"}) EXPECT_TRUE(r.contains(key)) << key;
  EXPECT_FALSE(r.contains("stalled")) << "a game that plays on is not stalled";

  // --frames only bounds the run: it still ends with the level, on the same frame.
  o.frames = 1'000'000;
  o.framesGiven = true;
  ASSERT_EQ(runApp(o), 0);
  nlohmann::json bounded = readJson(o.report);
  EXPECT_EQ(bounded["frames"], r["frames"]) << bounded.dump();
  EXPECT_EQ(bounded["result"], r["result"]);
}

// --level N --autoplay took no life, so its win gives none back.
TEST_F(RunAppTest, AnAutoplayWinGivesBackNoLifeThatWasNeverSpent) {
  Options o = headless(0);
  o.level = 1;
  o.autoplay = true;
  o.report = (dir / "report.json").string();
  // The callback fills the store for this run, so the number of lives is known beforehand. Three
  // before and three after a win means nothing was given back.
  ASSERT_EQ(runApp(o,
                   [](engine::SettingsStore& store) {
                     store.setInt("Lauched", 1);
                     store.setInt("Lifes", 3);
                   }),
            0);
  // A lost level would leave the lives alone for another reason and prove nothing, so the test
  // insists on a win.
  ASSERT_EQ(readJson(o.report)["result"], "win");
  engine::SettingsStore store;
  ASSERT_TRUE(store.open(dir / "data" / "settings.db"));
  EXPECT_EQ(store.getInt("Lifes"), 3);
}

// A Rounded level without its centre ball ends (nothing anchors its field: the first shot clears it
// and wins), and on a Rounded level every shot spends a move, also one that leaves the field.
TEST_F(RunAppTest, ARoundedLevelWithoutItsCentreBallEndsAndEveryShotSpendsAMove) {
  // The temporary stream closes at the end of the statement, so the whole file is on disk before
  // the run reads it.
  std::ofstream(dir / "no_centre_ball.txt") << "MODE 2\nSIZE 11/70\nLIMIT 0/16\n1 2 3 1 2 3 1 2 3 1 2\n";
  Options o = headless(0);
  o.levelFile = (dir / "no_centre_ball.txt").string();
  o.autoplay = true;
  o.report = (dir / "report.json").string();
  ASSERT_EQ(runApp(o), 0);
  nlohmann::json r = readJson(o.report);
  EXPECT_TRUE(r["result"] == "win" || r["result"] == "lose") << r.dump();
  EXPECT_GT(r["shots"].get<int>(), 0) << r.dump();

  // Shots steep into the top left corner: each bounces off the top and leaves the field.
  std::ofstream replay(dir / "corner.jsonl");
  // A tap is three JSON lines: move and press in one frame, release in the next. The doubled
  // braces are how fmt writes a literal brace.
  const auto tap = [&](int frame, int x, int y) {
    replay << fmt::format(R"({{"frame":{},"type":"move","button":0,"x":{},"y":{}}})", frame, x, y) << "\n"
           << fmt::format(R"({{"frame":{},"type":"press","button":0,"x":{},"y":{}}})", frame, x, y) << "\n"
           << fmt::format(R"({{"frame":{},"type":"release","button":0,"x":{},"y":{}}})", frame + 1, x, y)
           << "\n";
  };
  tap(2, 270, 280);  // closes the pre-level popup
  // The taps fall on frames 60, 180, 300 and so on to 660, two seconds apart, which gives a ball
  // time to leave before the next shot.
  for (int shot = 0; shot < 6; ++shot) tap(60 + 120 * shot, 20, 900);
  // Closing flushes the recording; without it the run could read a file that lacks its last taps.
  replay.close();
  // That makes 840 frames, so about three seconds remain after the last tap at 660.
  o = headless(60 + 120 * 6 + 60);
  o.framesGiven = true;
  o.level = 3;  // Rounded
  o.replay = (dir / "corner.jsonl").string();
  o.report = (dir / "report.json").string();
  ASSERT_EQ(runApp(o), 0);
  r = readJson(o.report);
  EXPECT_EQ(r["mode"], "Rounded");
  EXPECT_EQ(r["result"], "none") << r.dump();
  EXPECT_GT(r["shots"].get<int>(), 0) << r.dump();
  std::ifstream level(std::string(HEXPOP_ASSET_DIR) + "/Levels/3.txt");
  std::string line;
  int moves = 0;
  // "LIMIT 0/" is eight characters, so substr(8) starts at the number: "LIMIT 0/16" gives 16.
  // Should the line be missing, moves stays 0 and the sum below cannot match.
  while (std::getline(level, line))
    if (line.starts_with("LIMIT 0/")) moves = std::stoi(line.substr(8));
  // A shot that spent no move would be counted in shots without lowering moves_left, and the sum
  // would exceed the limit.
  EXPECT_EQ(r["shots"].get<int>() + r["moves_left"].get<int>(), moves) << r.dump();
}

TEST_F(RunAppTest, AGameLeftPlayingWithoutAShotIsReportedStalledWithTheLauncherNamed) {
  // The recording closes the pre-level popup, then nothing: 40 s of Playing with no shot.
  fs::path replay = dir / "tap.jsonl";
  std::ofstream(replay) << R"({"frame":100,"type":"move","button":0,"x":270.0,"y":280.0}
{"frame":100,"type":"press","button":0,"x":270.0,"y":280.0}
{"frame":101,"type":"release","button":0,"x":270.0,"y":280.0}
)";
  std::vector<std::string> lines;
  // The sink replaces the fixture's silence for this scope and keeps each message with its tag, so
  // the stall line can be searched below.
  engine::log::ScopedSink sink([&](engine::log::Level, std::string_view tag, std::string_view m) {
    lines.push_back(fmt::format("{}: {}", tag, m));
  });
  Options o = headless(60 * 40);
  o.level = 1;
  o.replay = replay.string();
  o.report = (dir / "report.json").string();
  ASSERT_EQ(runApp(o), 0);

  nlohmann::json r = readJson(o.report);
  // The key is absent from the report of a run that did not stall, so it is read with a default
  // instead of indexed.
  EXPECT_EQ(r.value("stalled", false), true) << r.dump();
  int stallLines = 0;
  for (auto& l : lines)
    if (l.find("stalled") != std::string::npos) {
      ++stallLines;
      EXPECT_NE(l.find("boxCatapult holds"), std::string::npos) << l;
      EXPECT_NE(l.find("boxSecond holds"), std::string::npos) << l;
    }
  EXPECT_EQ(stallLines, 1);
}

TEST_F(RunAppTest, ABrokenOrMissingLevelEndsAHeadlessRunWithOneAndKeepsProgress) {
  fs::create_directories(dir / "data");
  {
    // The inner block closes the database before runApp opens the same file.
    engine::SettingsStore store;
    ASSERT_TRUE(store.open(dir / "data" / "settings.db"));
    store.setInt("Level.001.StarsCount", 3);
  }
  std::ofstream(dir / "broken.txt") << "MODE 0\nSIZE 11/70\nLIMIT 0/20\n1 2 x 3\n";
  // Read well but unplayable: it would be won with no shot.
  std::ofstream(dir / "no_ball.txt")
      << "MODE 0\nSIZE 11/70\nLIMIT 0/16\nSTARS 1/2/3\n0 0 0 0 0 0 0 0 0 0 0\n";
  struct Case {
    int level;
    std::string file;
  };
  for (const Case& c :
       {Case{0, (dir / "broken.txt").string()}, Case{9999, ""}, Case{0, (dir / "no_ball.txt").string()}}) {
    // The level number and the file stand in for each other: a case has either a file with level 0
    // or a number with no file.
    Options o = headless(0);
    o.level = c.level;
    o.levelFile = c.file;
    o.autoplay = true;
    EXPECT_EQ(runApp(o), 1) << c.level << " " << c.file;
  }
  {
    engine::SettingsStore store;
    ASSERT_TRUE(store.open(dir / "data" / "settings.db"));
    EXPECT_EQ(store.getInt("Level.001.StarsCount"), 3);
    EXPECT_NE(store.getInt("OpenLevel"), 9999) << "a level that was never built is not stored";
  }
  // So the next start without --level plays the level chosen before.
  Options again = headless(0);
  again.autoplay = true;
  again.report = (dir / "report.json").string();
  EXPECT_EQ(runApp(again), 0);
  EXPECT_EQ(readJson(again.report)["level"], 1);
}

TEST_F(RunAppTest, ALevelGivenOnTheCommandLineLeavesTheMapsChoiceAlone) {
  {
    engine::SettingsStore store;
    ASSERT_TRUE(store.open(dir / "data" / "settings.db"));
    // The stored choice differs from the level played, 4 against 2, so an overwrite would show.
    store.setInt("OpenLevel", 4);
  }
  Options o = headless(5);
  o.level = 2;
  o.report = (dir / "report.json").string();
  ASSERT_EQ(runApp(o), 0);
  EXPECT_EQ(readJson(o.report)["level"], 2);
  engine::SettingsStore store;
  ASSERT_TRUE(store.open(dir / "data" / "settings.db"));
  EXPECT_EQ(store.getInt("OpenLevel"), 4);
}

TEST_F(RunAppTest, AFileSizeLimitEndsTheGameNormallyAndSaysWhatWasNotSaved) {
  // ulimit -f 16: the settings file soon cannot grow; SIGXFSZ used to kill the game (exit 153).
  const std::string dataArg = (dir / "limited").string();
  const char* argv[] = {"hexpop", "--headless", "--level", "1", "--autoplay", "--data-dir", dataArg.c_str()};
  const ChildResult run = runInChild(
      [&] {
        // Only the soft limit is lowered, to 16,384 bytes. It is set inside the child so that the
        // test program's own files are not limited.
        const rlimit small{16 * 1024, RLIM_INFINITY};
        setrlimit(RLIMIT_FSIZE, &small);
        engine::log::setSink({});
        // The 7 is the number of entries in argv and has to change with it.
        return runMain(7, argv);
      },
      std::chrono::seconds(60));
  ASSERT_TRUE(run.exited) << "killed by signal " << run.signal << "\n" << run.output;
  EXPECT_EQ(run.code, 0) << run.output;
  EXPECT_NE(run.output.find("could not be saved before quitting"), std::string::npos) << run.output;
}

// A player's terminal stays clean: the game's chatter (ad events, burst counts, the praise's random
// pick, an online check that finds no network) is the log's debug level, printed only with
// --verbose. The level is played in a network of its own, so its online check reaches nothing.
TEST_F(RunAppTest, ANormalRunPrintsNothingAndVerboseShowsTheDebugLines) {
  // The child cannot skip the test itself, so it exits with this code and the parent does the
  // skipping. It has to differ from the codes a run returns, such as 0, 1 and 2.
  constexpr int kNoPrivateNetwork = 77;
  const std::string dataArg = (dir / "quiet").string();
  struct Case {
    std::vector<const char*> args;
    const char* debugLine;  ///< one of the lines --verbose shows
  };
  const Case cases[] = {
      {{"--scene", "menu", "--frames", "200"}, "random are:"},
      {{"--level", "1", "--autoplay"}, "b count::::"},
  };
  for (const Case& c : cases) {
    for (bool verbose : {false, true}) {
      std::vector<const char*> argv = {"hexpop", "--headless", "--data-dir", dataArg.c_str()};
      argv.insert(argv.end(), c.args.begin(), c.args.end());
      if (verbose) argv.push_back("--verbose");
      SCOPED_TRACE(fmt::format("{}", fmt::join(argv, " ")));
      const ChildResult run = runInChild(
          [&] {
            // The network is cut off before the game starts, so not even its first check gets out.
            if (::unshare(CLONE_NEWNET) != 0) return kNoPrivateNetwork;
            engine::log::setSink({});
            return runMain(static_cast<int>(argv.size()), argv.data());
          },
          std::chrono::seconds(120));
      ASSERT_TRUE(run.exited) << "signal " << run.signal << "\n" << run.output;
      if (run.code == kNoPrivateNetwork) GTEST_SKIP() << "no network namespace of its own here (needs root)";
      EXPECT_EQ(run.code, 0) << run.output;
      if (verbose) {
        EXPECT_NE(run.output.find(c.debugLine), std::string::npos) << run.output;
      } else {
        EXPECT_EQ(run.output, "") << "a normal run prints only what a player needs";
      }
    }
  }
}

TEST_F(RunAppTest, SigtermEndsAnEndlessRunNormally) {
  // If a handler were already there, the wait below would end at once, and the signal could arrive
  // before the run was ready for it.
  ASSERT_FALSE(quitHandlerInstalled());
  Options o = headless(0);
  o.report = (dir / "report.json").string();
  std::atomic<int> code{-1};
  std::thread run([&] { code = runApp(o); });
  while (!quitHandlerInstalled()) std::this_thread::yield();
  // The signal goes to the thread that runs the game. Sent before the handler is installed, it
  // would take its default action and end the whole test program, hence the wait above.
  pthread_kill(run.native_handle(), SIGTERM);
  run.join();

  EXPECT_EQ(code, 0);
  EXPECT_TRUE(readJson(o.report).contains("frames")) << "the report is still written";
  EXPECT_FALSE(quitHandlerInstalled()) << "the previous handler is put back";
}

TEST_F(RunAppTest, SigtermDuringStartUpStillEndsWithAReport) {
  // The start-up (art, sounds, the scene) takes a while; a signal in it must not kill the run.
  for (int afterMs : {30, 120, 300}) {
    SCOPED_TRACE(afterMs);
    // Each delay has its own report file, so one left by an earlier round cannot pass for this
    // round's.
    const fs::path report = dir / ("report-" + std::to_string(afterMs) + ".json");
    const std::string reportArg = report.string(), dataArg = (dir / "data").string();
    const char* argv[] = {"hexpop",     "--headless",    "--frames", "0",
                          "--data-dir", dataArg.c_str(), "--report", reportArg.c_str()};
    // The second function runs in the parent with the child's process id and sends the signal
    // after the delay. As --frames 0 sets no limit, the signal is what ends the run.
    const ChildResult run = runInChild([&] { return runMain(8, argv); }, std::chrono::seconds(60),
                                       [&](pid_t child) {
                                         std::this_thread::sleep_for(std::chrono::milliseconds(afterMs));
                                         kill(child, SIGTERM);
                                       });
    ASSERT_TRUE(run.exited) << "signal " << run.signal << "\n" << run.output;
    EXPECT_EQ(run.code, 0) << run.output;
    ASSERT_TRUE(fs::exists(report)) << run.output;
    EXPECT_TRUE(readJson(report).contains("frames"));
  }
}

// The rank is the percentage of the count, rounded up: for ten values, 50 gives the 5th and 99
// gives 9.9, so the 10th. Zero takes the smallest, an empty list gives 0, and the input need not
// be sorted.
TEST(RunReport, PercentilesByNearestRank) {
  std::vector<double> ms = {5, 1, 4, 2, 3, 6, 7, 8, 9, 10};
  EXPECT_EQ(percentile(ms, 50), 5);
  EXPECT_EQ(percentile(ms, 99), 10);
  EXPECT_EQ(percentile(ms, 0), 1);
  EXPECT_EQ(percentile({}, 50), 0);
}

}  // namespace
}  // namespace hexpop
