#pragma once

#include "engine/platform/ping.h"

#include <chrono>

namespace engine {

/// A ping without raw sockets or an external program: a non-blocking TCP connect, polled.
/// Any answer counts: an accepted connection is ok, a refusal (the host is there, the port closed)
/// is Done with ok = false, as is silence until the time-out.
///
/// The address is an IPv4 literal ("1.2.3.4", "1.2.3.4:80"), an IPv6 literal ("::1", "[::1]:80") or a
/// host name ("example.com", "example.com:80"); without a port, `defaultPort` is used. A host name is
/// resolved by `start` itself, which blocks for the resolver's time; pass a literal to keep the frame
/// short.
class TcpPing final : public Ping {
 public:
  explicit TcpPing(int defaultPort = 443, std::chrono::milliseconds timeout = std::chrono::seconds(2));
  ~TcpPing() override;
  TcpPing(const TcpPing&) = delete;
  TcpPing& operator=(const TcpPing&) = delete;

  bool start(std::string_view address) override;
  PingResult poll() override;

 private:
  void finish(bool ok);
  int elapsedMs() const;
  void closeSocket();

  int defaultPort_;
  std::chrono::milliseconds timeout_;
  int socket_ = -1;
  std::chrono::steady_clock::time_point startTime_;
  PingResult result_;
};

}  // namespace engine
