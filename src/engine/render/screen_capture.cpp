/*
 * Holds at most one waiting screenshot request, which a backend removes with take().
 */
#include "engine/render/screen_capture.h"

#include <utility>

namespace engine {

void ScreenCapture::request(std::filesystem::path png, Done done) {
  if (auto old = take(); old && old->done) old->done(false);
  request_ = Request{std::move(png), std::move(done)};
}

std::optional<ScreenCapture::Request> ScreenCapture::take() {
  std::optional<Request> out = std::move(request_);
  // A moved-from optional still holds a value, so without this pending() would stay true.
  request_.reset();
  return out;
}

}  // namespace engine
