#include "engine/platform/process_signals.h"

// A page gets no process signals: the browser ends it, and the progress is already in IndexedDB.
namespace engine {

QuitSignals::QuitSignals() = default;

QuitSignals::~QuitSignals() = default;

bool quitSignalReceived() {
  return false;
}

void ignoreFileSizeSignal() {}

}  // namespace engine
