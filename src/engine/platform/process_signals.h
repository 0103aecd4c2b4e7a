#pragma once

namespace engine {

/// While at least one QuitSignals lives, SIGTERM and SIGINT only set a flag that the frame loop
/// reads, so the run ends normally (report written, progress saved). The first one installs the
/// handlers and clears the flag; the last one puts the previous handlers back. Create one before
/// any slow start-up work, so a signal that comes early is not lost. Main thread only.
class QuitSignals final {
 public:
  QuitSignals();
  ~QuitSignals();
  QuitSignals(const QuitSignals&) = delete;
  QuitSignals& operator=(const QuitSignals&) = delete;
};

/// True once SIGTERM or SIGINT came while a QuitSignals lives.
bool quitSignalReceived();

/// A write past the file-size limit (ulimit -f) then fails with EFBIG, like a full disk, instead
/// of killing the process with SIGXFSZ. For the rest of the process.
void ignoreFileSizeSignal();

}  // namespace engine
