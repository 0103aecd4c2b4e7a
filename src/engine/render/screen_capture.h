#pragma once
// Game code asks for a picture of the screen; the backend takes it right after it has drawn the
// frame and reports back. An engine service: engine.service<ScreenCapture>().

#include <filesystem>
#include <functional>
#include <optional>

namespace engine {

class ScreenCapture {
 public:
  using Done = std::function<void(bool saved)>;
  struct Request {
    std::filesystem::path png;
    Done done;
  };

  /// Saves the next drawn frame as a PNG at `png`, then calls `done` (after the draw of that frame).
  /// A newer request replaces one still waiting, which is answered with false.
  void request(std::filesystem::path png, Done done);
  bool pending() const { return request_.has_value(); }
  /// For backends: the waiting request, taken (nothing when none).
  std::optional<Request> take();

 private:
  std::optional<Request> request_;
};

}  // namespace engine
