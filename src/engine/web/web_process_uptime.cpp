#include "engine/platform/process_uptime.h"

#include <emscripten.h>

// A page's clock starts at its navigation, so the first frame's time counts the download too.
namespace engine {

double processUptimeSeconds() {
  return emscripten_get_now() / 1000.0;
}

}  // namespace engine
