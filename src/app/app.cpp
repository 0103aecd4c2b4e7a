#include "app/app.h"

#include "ads/AdPreview.h"
#include "app/app_platform.h"
#include "app/art_sheet.h"
#include "app/game_session.h"
#include "app/level_check.h"
#include "app/run_report.h"
#include "app/scenes_registry.h"
#include "app/window_loop.h"
#include "art/app_icon.h"
#include "ball/DrawLine.h"
#include "profile/progress_transfer.h"
#include "scenes/game_art.h"
#include "scenes/handedness.h"
#include "scenes/scene_state.h"
#include "ui/Notice.h"
#include "ui/language_setting.h"
#include "widgets/BackKey.h"

#include "engine/audio/audio_device.h"
#include "engine/engine.h"
#include "engine/headless/headless_backend.h"
#include "engine/platform/headless_share_service.h"
#include "engine/platform/headless_url_opener.h"
#include "engine/platform/log.h"
#include "engine/platform/no_network.h"
#include "engine/platform/platform_services.h"
#include "engine/platform/process_signals.h"
#include "engine/platform/settled_reachability.h"
#include "engine/sdl/mixer_audio.h"
#include "engine/sdl/svg_rasterizer.h"
#include "engine/sdl/window_backend.h"
#include "engine/store/settings_store.h"

#include <SDL.h>

#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>

namespace hexpop {

namespace {

constexpr int kFailed = 1;
constexpr int kBadCommandLine = 2;
constexpr long kHeadlessSafetyFrames = 60L * 60 * 30;

std::string fontDir(engine::Engine& engine) {
  return engine.resources().assetDir() + "/fonts";
}

engine::sdl::RendererChoice rendererChoice(const std::string& name) {
  if (name == "gpu") return engine::sdl::RendererChoice::Gpu;
  if (name == "software") return engine::sdl::RendererChoice::Software;
  return engine::sdl::RendererChoice::Auto;
}

nlohmann::json reportOf(engine::Engine& engine, const GameSession& session, const engine::RunStats& stats) {
  nlohmann::json report = makeReport(stats);
  report["scene"] = engine.sceneName();
  // What the player is being told, so an outside test can read it off the screen.
  if (std::string notice = Notice::Shown(); !notice.empty()) report["notice"] = notice;
  // The popup the back key would close, so an outside test can tell which screen is up.
  if (const BackKey* key = widgets::topmostBackKey(engine)) report["popup"] = key->gameObject().name();
  session.addToReport(engine, report);
  return report;
}

/// --export-progress and --import-progress: one line on what happened, and the exit code.
int transferProgress(engine::SettingsStore& store, const Options& o) {
  std::string problem;
  if (!o.exportProgress.empty()) {
    if (!progress::exportTo(store, o.exportProgress, problem)) {
      engine::log::error("app", "cannot export the progress: '{}' {}", o.exportProgress, problem);
      return kFailed;
    }
    engine::log::info("app", "progress written to '{}'", o.exportProgress);
    return 0;
  }
  if (!progress::importFrom(store, o.importProgress, problem)) {
    engine::log::error("app", "cannot import the progress: '{}' {}", o.importProgress, problem);
    return kFailed;
  }
  engine::log::info("app", "progress read from '{}'", o.importProgress);
  return 0;
}

/// What a run holds while its frames go. On the heap: in a browser the frames go on after runApp
/// has returned, one for each of the page's animation frames.
struct Run {
  explicit Run(const Options& options) : o(options) {}
  /// The scene's side, which ends (saving what it keeps) before the store is closed.
  struct Play {
    explicit Play(const Options& o) : session(o), engine(o.seed) {}
    GameSession session;
    std::unique_ptr<engine::sdl::WindowBackend> window;
    engine::Engine engine;
  };
  Options o;
  std::optional<engine::QuitSignals> signals;
  engine::PlatformServices services;
  engine::SettingsStore store;
  std::unique_ptr<Play> play;
};

/// After the frames: the session's end, the report, then the scene and the store close.
int finish(Run& run, const engine::RunStats& stats) {
  const Options& o = run.o;
  engine::Engine& engine = run.play->engine;
  GameSession& session = run.play->session;
  engine.notifyQuit();
  int code = 0;
  if (!stats.screenshotOk) code = kFailed;
  if (int failed = session.end(engine)) code = failed;
  if (!o.report.empty() && !writeReport(reportOf(engine, session, stats), o.report)) code = kFailed;
  run.play.reset();
  // Changes a locked or full file refused are tried again for a moment; what is still unsaved is named.
  closeProgress(run.store);
  return code;
}

/// Runs the frames in the window, or headless when there is none, then finishes the run.
int runFrames(std::unique_ptr<Run> owned) {
  Run& run = *owned;
  const Options& o = run.o;
  engine::Engine& engine = run.play->engine;
  engine::RunLimits limits{o.frames, o.screenshot};
  // A headless run that plays to the level's end still stops if the level never ends.
  if (o.headless && limits.frames == 0) limits.frames = kHeadlessSafetyFrames;
  if (!run.play->window)
    return finish(run,
                  engine::headless::run(engine, limits, {o.windowWidth, o.windowHeight, fontDir(engine)}));
  engine::ProgressReport progress;
  if (!o.report.empty())
    progress = [&run](const engine::RunStats& stats) {
      appendReport(reportOf(run.play->engine, run.play->session, stats), run.o.report);
    };
  std::shared_ptr<Run> shared = std::move(owned);
  return runWindowed(*run.play->window, engine, limits, progress,
                     [shared](const engine::RunStats& stats) { return finish(*shared, stats); });
}

}  // namespace

int runApp(const Options& options, const StoreHook& storeOpened) {
  auto run = std::make_unique<Run>(options);
  const Options& o = run->o;
  engine::ignoreFileSizeSignal();
  // Headless, SIGTERM and SIGINT end the run normally from the very start; a window gets them from SDL.
  if (o.headless) run->signals.emplace();
  engine::sdl::installSvgRasterizer();
  if (!o.artSheet.empty()) return writeArtSheet(o.artSheet) ? 0 : kFailed;
  engine::PlatformServices& services = run->services;
  services = makePlatform(o);
  // Nothing headless reaches the desktop: no browser, no clipboard, no shared copies; a line says what.
  if (o.headless) {
    services.urlOpener = std::make_unique<engine::HeadlessUrlOpener>();
    services.share = std::make_unique<engine::HeadlessShareService>();
  }
  // Headless runs reach no other machine unless asked; when asked, a replay or a screenshot must
  // see the online check's answer on the same frame every time.
  if (!o.pingsTheNetwork())
    services.reachability = std::make_unique<engine::NoNetwork>();
  else if (o.headless)
    services.reachability = std::make_unique<engine::SettledReachability>(std::move(services.reachability));
  engine::SettingsStore& store = run->store;
  const std::string greeting = openProgress(store, services);
  if (storeOpened) storeOpened(store);
  if (o.colourBlind) store.setInt(kColourBlindKey, 1);
  if (o.leftHanded) store.setInt(kLeftHandedKey, 1);
  if (o.preciseAim) store.setInt(kPreciseAimKey, 1);
  if (!o.exportProgress.empty() || !o.importProgress.empty()) return transferProgress(store, o);

  // A run starts from the program's first values, also when one process runs the game twice.
  resetRunState();
  run->play = std::make_unique<Run::Play>(o);
  GameSession& session = run->play->session;
  engine::Engine& engine = run->play->engine;
  engine.setStore(&store);
  engine.setPlatform(&services);
  ui::useStartLanguage(engine, o.language);
  engine.setWindowSize({static_cast<float>(o.windowWidth), static_cast<float>(o.windowHeight)});
  if (!o.headless) {
    auto& window = run->play->window;
    window = std::make_unique<engine::sdl::WindowBackend>(
        engine::sdl::WindowSettings{o.windowWidth, o.windowHeight, "hexpop", fontDir(engine),
                                    session.livePointer(), rendererChoice(o.renderer), art::appIcon(64)});
    if (!window->open()) return kFailed;
    // With a window there is a system clipboard for the text share (a page brings its own).
    if (!services.clipboard->system)
      services.clipboard->system = [](std::string_view text) {
        return SDL_SetClipboardText(std::string(text).c_str()) == 0;
      };
    engine.setWindowSize(
        {static_cast<float>(window->pixelWidth()), static_cast<float>(window->pixelHeight())});
    engine.setAudio(engine::sdl::openAudio());
  }
  registerScenes(engine);
  session.registerScene(engine);
  const std::string scene = startScene(o);
  if (!engine.hasScene(scene)) {
    engine::log::error("app", "unknown scene '{}'", scene);
    return kBadCommandLine;
  }
  engine.loadSceneNow(scene);
  Notice::Show(greeting);
  startAdPreview(engine, o.adPreview);
  if (int failed = session.begin(engine)) return failed;
  return runFrames(std::move(run));
}

int runMain(int argc, const char* const* argv) {
  auto parsed = parse(argc, argv);
  if (const int* exitCode = std::get_if<int>(&parsed)) return *exitCode;
  const Options& o = std::get<Options>(parsed);
  engine::log::setVerbose(o.verbose);
  if (o.checkLevels) {
    LevelCheckOptions check{o.checkLevelsDir, o.seeds, o.report, 0, isatty(STDERR_FILENO) == 1, o.player};
    return runLevelCheck(check, std::cout, std::cerr);
  }
  return runApp(o);
}

}  // namespace hexpop
