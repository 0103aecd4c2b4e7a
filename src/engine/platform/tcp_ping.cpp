/*
 * Measures a round trip by timing a TCP connect that the caller polls. Starting splits the
 * address, resolves it and begins a non-blocking connect; polling then checks the socket without
 * waiting until it settles or the time runs out. Both paths end in the same finishing step, which
 * closes the socket and stores the result that later polls return. At most one socket is open at a
 * time, and -1 marks none.
 */
#include "engine/platform/tcp_ping.h"

#include "engine/platform/log.h"

#include <cerrno>
#include <charconv>
#include <cstring>
#include <netdb.h>
#include <optional>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>

namespace engine {
namespace {

constexpr std::string_view kTag = "platform";

struct HostPort {
  std::string host;
  int port = 0;
};

std::optional<int> parsePort(std::string_view text) {
  int port = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
  // The whole text must be digits: "80x" stops before the end, and "" gives an error. 0 and 65536
  // are out of range.
  if (error != std::errc() || end != text.data() + text.size() || port < 1 || port > 65535)
    return std::nullopt;
  return port;
}

// "[v6]:port", "[v6]", "host:port", "host", and a bare v6 literal (more than one colon).
std::optional<HostPort> splitAddress(std::string_view address, int defaultPort) {
  if (address.empty()) return std::nullopt;
  if (address.front() == '[') {
    const size_t close = address.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    // For "[::1]:80" the bracket closes at index 4, so the host is the 3 characters "::1" and the
    // rest is ":80".
    HostPort result{std::string(address.substr(1, close - 1)), defaultPort};
    const std::string_view rest = address.substr(close + 1);
    if (rest.empty()) return result;
    if (rest.front() != ':') return std::nullopt;
    auto port = parsePort(rest.substr(1));
    if (!port) return std::nullopt;
    result.port = *port;
    return result;
  }
  const size_t colon = address.find(':');
  // A second colon means a bare v6 literal, so "::1" is all host and takes the default port.
  if (colon == std::string_view::npos || address.find(':', colon + 1) != std::string_view::npos) {
    return HostPort{std::string(address), defaultPort};
  }
  auto port = parsePort(address.substr(colon + 1));
  if (!port) return std::nullopt;
  return HostPort{std::string(address.substr(0, colon)), *port};
}

}  // namespace

TcpPing::TcpPing(int defaultPort, std::chrono::milliseconds timeout)
    : defaultPort_(defaultPort), timeout_(timeout) {}

TcpPing::~TcpPing() {
  closeSocket();
}

void TcpPing::closeSocket() {
  if (socket_ >= 0) ::close(socket_);
  socket_ = -1;
}

int TcpPing::elapsedMs() const {
  return static_cast<int>(
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - startTime_)
          .count());
}

void TcpPing::finish(bool ok) {
  // Nothing is sent over the connection, so the socket is closed as soon as the outcome is known.
  closeSocket();
  result_ = {PingResult::State::Done, ok, elapsedMs()};
}

bool TcpPing::start(std::string_view address) {
  closeSocket();
  startTime_ = std::chrono::steady_clock::now();
  result_ = {PingResult::State::Pending, false, 0};
  const auto target = splitAddress(address, defaultPort_);
  addrinfo hints{};
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  // A malformed address skips the resolver and takes the same failure branch as a name that does
  // not resolve.
  const int resolved =
      target ? getaddrinfo(target->host.c_str(), std::to_string(target->port).c_str(), &hints, &found)
             : EAI_NONAME;
  if (resolved != 0) {
    // A malformed address is a mistake in the settings; a name that does not resolve is only a
    // machine offline, which the game plays through.
    if (target)
      log::debug(kTag, "cannot ping {:?}: {}", address, gai_strerror(resolved));
    else
      log::warn(kTag, "cannot ping {:?}: not an address", address);
    finish(false);
    return false;
  }
  socket_ = ::socket(found->ai_family, found->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, found->ai_protocol);
  const int connected = socket_ < 0 ? -1 : ::connect(socket_, found->ai_addr, found->ai_addrlen);
  // Saved at once, because freeaddrinfo may change errno before it is examined.
  const int error = errno;
  freeaddrinfo(found);
  if (connected == 0) {
    finish(true);
  } else if (socket_ < 0 || error != EINPROGRESS) {
    // A refusal can arrive at once on the loopback; it is still an answer.
    const bool answered = error == ECONNREFUSED;
    if (!answered) log::debug(kTag, "cannot ping {:?}: {}", address, std::strerror(error));
    finish(false);
    return answered;
  }
  return true;
}

PingResult TcpPing::poll() {
  if (result_.state != PingResult::State::Pending) return result_;
  pollfd waiting{socket_, POLLOUT, 0};
  // A time-out of 0 makes this a check, not a wait. A failed connect also wakes it, so SO_ERROR
  // has to tell success (0) from refusal.
  if (::poll(&waiting, 1, 0) > 0) {
    int error = 0;
    socklen_t size = sizeof error;
    getsockopt(socket_, SOL_SOCKET, SO_ERROR, &error, &size);
    finish(error == 0);
  } else if (elapsedMs() >= timeout_.count()) {
    finish(false);
  }
  return result_;
}

}  // namespace engine
