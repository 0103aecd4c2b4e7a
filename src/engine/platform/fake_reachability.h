#pragma once

#include "engine/platform/reachability.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

/// Test double for the network. `reachable` is the answer to the reachability question; every ping
/// created shares `pingOutcome` (and must not outlive this object), so a test decides when pings
/// answer: a started ping stays Pending until the
/// test calls `answerPings` (or sets the outcome directly). `startedAddresses` records every start.
class FakeReachability final : public Reachability {
 public:
  bool isLocalNetworkReachable() const override { return reachable; }
  std::unique_ptr<Ping> createPing() override { return std::make_unique<FakePing>(*this); }

  /// Makes every started ping report Done with this result from its next poll on.
  void answerPings(bool ok, int ms) { pingOutcome = {PingResult::State::Done, ok, ms}; }

  bool reachable = true;
  PingResult pingOutcome{PingResult::State::Pending, false, 0};
  std::vector<std::string> startedAddresses;

 private:
  class FakePing final : public Ping {
   public:
    explicit FakePing(FakeReachability& owner) : owner_(owner) {}
    bool start(std::string_view address) override {
      owner_.startedAddresses.emplace_back(address);
      started_ = true;
      return true;
    }
    PingResult poll() override { return started_ ? owner_.pingOutcome : PingResult{}; }

   private:
    FakeReachability& owner_;
    bool started_ = false;
  };
};

}  // namespace engine
