#pragma once

namespace engine {

/// Quitting is a request: game code asks, the application loop reads it at the end of the frame and
/// shuts down in order (so progress is saved). The same class serves desktop and tests.
class QuitService final {
 public:
  void requestQuit() { requested_ = true; }
  bool isQuitRequested() const { return requested_; }
  /// Forgets the request (a test reusing the services, or a cancelled shutdown).
  void clear() { requested_ = false; }

 private:
  bool requested_ = false;
};

}  // namespace engine
