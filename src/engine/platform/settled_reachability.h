#pragma once

#include "engine/platform/reachability.h"

#include <memory>

namespace engine {

/// The network as a headless run sees it: each ping answers at its first poll after the start,
/// waiting there for the real one (bounded by that ping's own time-out). A headless frame has no
/// deadline, and a replay must see the answer on the same frame every time it is played.
class SettledReachability final : public Reachability {
 public:
  explicit SettledReachability(std::unique_ptr<Reachability> network) : network_(std::move(network)) {}
  bool isLocalNetworkReachable() const override { return network_->isLocalNetworkReachable(); }
  std::unique_ptr<Ping> createPing() override;

 private:
  std::unique_ptr<Reachability> network_;
};

}  // namespace engine
