#pragma once

#include "engine/platform/ping.h"

#include <memory>

namespace engine {

/// Whether the network can be reached, and pings to test a host.
class Reachability {
 public:
  virtual ~Reachability() = default;
  /// True when connected through a local-area network (Wi-Fi or wired), not mobile data.
  virtual bool isLocalNetworkReachable() const = 0;
  /// A new ping, not started yet.
  virtual std::unique_ptr<Ping> createPing() = 0;
};

}  // namespace engine
