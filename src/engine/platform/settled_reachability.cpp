/*
 * Wraps each ping of another network so that poll blocks until the answer is in.
 */
#include "engine/platform/settled_reachability.h"

#include <chrono>
#include <thread>

namespace engine {

namespace {

class SettledPing final : public Ping {
 public:
  explicit SettledPing(std::unique_ptr<Ping> ping) : ping_(std::move(ping)) {}
  bool start(std::string_view address) override { return ping_->start(address); }
  PingResult poll() override {
    PingResult result = ping_->poll();
    // Idle skips the loop, so polling a ping that was not started does not hang; the wrapped ping
    // must leave Pending by itself.
    while (result.state == PingResult::State::Pending) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      result = ping_->poll();
    }
    return result;
  }

 private:
  std::unique_ptr<Ping> ping_;
};

}  // namespace

std::unique_ptr<Ping> SettledReachability::createPing() {
  std::unique_ptr<Ping> ping = network_->createPing();
  // SettledPing calls its ping without a null test, so null is passed on here.
  if (!ping) return nullptr;
  return std::make_unique<SettledPing>(std::move(ping));
}

}  // namespace engine
