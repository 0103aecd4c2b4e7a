#pragma once

#include "engine/platform/reachability.h"

#include <memory>

namespace engine {

/// A network that is never there: nothing is pinged, so the game plays as offline. Headless runs
/// (tests, tools, the level checker) use it, so they reach no other machine and play the same on
/// every machine.
class NoNetwork final : public Reachability {
 public:
  bool isLocalNetworkReachable() const override { return false; }
  std::unique_ptr<Ping> createPing() override { return nullptr; }
};

}  // namespace engine
