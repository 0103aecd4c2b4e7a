/*
 * Turns SIGTERM and SIGINT into a flag the program polls, with a depth count so that nested
 * QuitSignals share one installation.
 */
#include "engine/platform/process_signals.h"

#include <csignal>

namespace engine {

namespace {

// volatile sig_atomic_t is a type that a signal handler may write portably.
volatile std::sig_atomic_t g_quitSignal = 0;
int g_depth = 0;
void (*g_previousTerm)(int) = SIG_DFL;
void (*g_previousInt)(int) = SIG_DFL;

extern "C" void onQuitSignal(int) {
  g_quitSignal = 1;
}

}  // namespace

QuitSignals::QuitSignals() {
  // Depth 0 installs; a nested object finds 1 or more and leaves the flag and the saved handlers
  // alone.
  if (g_depth++ > 0) return;
  g_quitSignal = 0;
  g_previousTerm = std::signal(SIGTERM, onQuitSignal);
  g_previousInt = std::signal(SIGINT, onQuitSignal);
}

QuitSignals::~QuitSignals() {
  if (--g_depth > 0) return;
  std::signal(SIGTERM, g_previousTerm);
  std::signal(SIGINT, g_previousInt);
}

bool quitSignalReceived() {
  return g_quitSignal != 0;
}

void ignoreFileSizeSignal() {
  std::signal(SIGXFSZ, SIG_IGN);
}

}  // namespace engine
