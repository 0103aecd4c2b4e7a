#pragma once

#include "engine/platform/reachability.h"

#include <chrono>

namespace engine {

/// Reachable when any network interface other than the loopback is up with an IPv4 or IPv6 address
/// (a desktop cannot tell mobile data from a LAN, so every such interface counts). Pings are TcpPings.
class DesktopReachability final : public Reachability {
 public:
  explicit DesktopReachability(int pingPort = 443,
                               std::chrono::milliseconds pingTimeout = std::chrono::seconds(2));
  bool isLocalNetworkReachable() const override;
  std::unique_ptr<Ping> createPing() override;

 private:
  int pingPort_;
  std::chrono::milliseconds pingTimeout_;
};

}  // namespace engine
