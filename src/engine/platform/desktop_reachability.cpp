/*
 * Answers the network question from the system's interface list and hands out TCP pings that carry
 * the port and time-out given at construction. The list is read afresh on each call, so no answer
 * is cached between calls.
 */
#include "engine/platform/desktop_reachability.h"

#include "engine/platform/log.h"
#include "engine/platform/tcp_ping.h"

#include <cerrno>
#include <cstring>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

namespace engine {

DesktopReachability::DesktopReachability(int pingPort, std::chrono::milliseconds pingTimeout)
    : pingPort_(pingPort), pingTimeout_(pingTimeout) {}

bool DesktopReachability::isLocalNetworkReachable() const {
  ifaddrs* interfaces = nullptr;
  if (getifaddrs(&interfaces) != 0) {
    log::warn("platform", "cannot list network interfaces: {}", std::strerror(errno));
    return false;
  }
  bool reachable = false;
  for (const ifaddrs* entry = interfaces; entry && !reachable; entry = entry->ifa_next) {
    const bool up = (entry->ifa_flags & IFF_UP) && (entry->ifa_flags & IFF_RUNNING);
    const bool loopback = entry->ifa_flags & IFF_LOOPBACK;
    // An entry may have no address at all, so ifa_addr is tested before it is read; AF_UNSPEC then
    // fails the family test below.
    const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
    reachable = up && !loopback && (family == AF_INET || family == AF_INET6);
  }
  freeifaddrs(interfaces);
  return reachable;
}

std::unique_ptr<Ping> DesktopReachability::createPing() {
  return std::make_unique<TcpPing>(pingPort_, pingTimeout_);
}

}  // namespace engine
