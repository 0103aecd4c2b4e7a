#pragma once
// A TCP server on 127.0.0.1 for tests of the online check: the only address a test may reach.

#include <arpa/inet.h>
#include <cerrno>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

class LoopbackServer {
 public:
  /// `answers`: accept connections (a ping succeeds); otherwise the server's queue is kept full,
  /// so a new connection's handshake is dropped and a ping waits for its time-out.
  explicit LoopbackServer(bool answers) {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in at{};
    at.sin_family = AF_INET;
    at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd_, reinterpret_cast<sockaddr*>(&at), sizeof at);
    ::listen(fd_, answers ? 16 : 0);
    socklen_t size = sizeof at;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&at), &size);
    port_ = ntohs(at.sin_port);
    if (!answers)
      for (int i = 0; i < 3; ++i) fillers_.push_back(connectWithoutWaiting());
  }
  ~LoopbackServer() {
    for (int f : fillers_) ::close(f);
    ::close(fd_);
  }
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  std::string address() const { return "127.0.0.1:" + std::to_string(port_); }

  /// Connections that reached the server so far (taken off its queue).
  int accepted() {
    for (;;) {
      pollfd p{fd_, POLLIN, 0};
      if (::poll(&p, 1, 0) <= 0) return accepted_;
      int c = ::accept(fd_, nullptr, nullptr);
      if (c < 0) return accepted_;
      ::close(c);
      ++accepted_;
    }
  }

 private:
  int connectWithoutWaiting() const {
    int c = ::socket(AF_INET, SOCK_STREAM, 0);
    ::fcntl(c, F_SETFL, O_NONBLOCK);
    sockaddr_in at{};
    at.sin_family = AF_INET;
    at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    at.sin_port = htons(port_);
    ::connect(c, reinterpret_cast<sockaddr*>(&at), sizeof at);
    return c;
  }

  int fd_ = -1;
  int port_ = 0;
  int accepted_ = 0;
  std::vector<int> fillers_;
};
