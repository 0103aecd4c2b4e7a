/*
 * Asks the platform's quit service; a missing platform or service counts as no request.
 */
#include "engine/sdl/run_loop.h"

#include "engine/engine.h"
#include "engine/platform/platform_services.h"

namespace engine {

bool quitRequested(const Engine& engine) {
  const PlatformServices* p = engine.platform();
  return p && p->quit && p->quit->isQuitRequested();
}

}  // namespace engine
