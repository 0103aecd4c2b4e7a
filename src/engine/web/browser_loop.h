#pragma once
// The frame loop handed to the browser: the page's animation frames call it, and it runs the
// window's frames in the desktop's order and pace (at most 60 a second, 20 once the screen has
// been still for half a second, at once after an event). A frame that changes nothing draws
// nothing and leaves the canvas alone. A still screen asks for no animation frames but one timer,
// and rests as a desktop window does: while the engine has nothing due, no frame until an event,
// until an idle frame before the next routine or delayed call, or for a second at most.

#include "engine/sdl/run_loop.h"

#include <functional>

namespace engine::sdl {
class WindowBackend;
}

namespace engine::web {

/// Starts the frames and returns at once; `finished` gets the figures when the run ends (frame
/// limit, quit). `window` and `engine` must live until then. While the frames go, the page's
/// `Module._hexpop_web_report()` hands `onProgress` the figures so far, as SIGUSR1 does on a
/// desktop: a test or a bench reads the game's state from that report line.
void runInBrowser(sdl::WindowBackend& window, Engine& engine, const RunLimits& limits,
                  ProgressReport onProgress, std::function<void(const RunStats&)> finished);

/// Ends a still page's rest at the next animation frame, as an event does: for what reaches the
/// game from outside its events (the file the player chose in the browser's picker).
void wakeNow();

}  // namespace engine::web
