/*
 * Tests a ping that measures whether a TCP connection can be made, using sockets on the local
 * machine so that no outside network is needed. LocalPort supplies a port that accepts or refuses,
 * and start and poll are then called as a frame loop would call them. A ping goes from idle
 * through pending to done, and failure counts as done too. The last test wraps the same ping so
 * that its first poll after the start already holds the final answer.
 */
#include "engine/platform/tcp_ping.h"

#include "log_capture.h"

#include "engine/platform/settled_reachability.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <chrono>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace engine {
namespace {

// A socket on 127.0.0.1 with a port the system picked; listening or not.
class LocalPort {
 public:
  // The address leaves the port at zero, which asks the system for a free one, and getsockname
  // reads back which it chose. Without listening the port stays reserved but refuses connections.
  explicit LocalPort(bool listen) {
    fd_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t size = sizeof address;
    getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &size);
    port_ = ntohs(address.sin_port);
    // The parameter hides the function of the same name, so the global one has to be named
    // explicitly.
    if (listen) ::listen(fd_, 4);
  }
  ~LocalPort() { close(fd_); }
  int port() const { return port_; }

 private:
  int fd_ = -1;
  int port_ = 0;
};

// Polls like a frame loop would, for at most about five seconds.
PingResult pollUntilDone(Ping& ping) {
  PingResult result = ping.poll();
  for (int frame = 0; frame < 500 && !result.isDone(); ++frame) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    result = ping.poll();
  }
  // On a timeout this is still an unfinished result, so callers check isDone before trusting ok.
  return result;
}

TEST(TcpPing, IdleUntilStarted) {
  TcpPing ping;
  EXPECT_EQ(ping.poll().state, PingResult::State::Idle);
}

TEST(TcpPing, ListeningPortAnswersOk) {
  LocalPort port(true);
  for (bool explicitPort : {true, false}) {
    TcpPing ping(port.port());
    // The port arrives once in the address and once as the default given to the constructor.
    ASSERT_TRUE(ping.start(explicitPort ? "127.0.0.1:" + std::to_string(port.port()) : "127.0.0.1"));
    const PingResult result = pollUntilDone(ping);
    EXPECT_TRUE(result.isDone());
    EXPECT_TRUE(result.ok);
    EXPECT_GE(result.ms, 0);
    EXPECT_EQ(ping.poll().state, PingResult::State::Done);
  }
}

TEST(TcpPing, ClosedPortCompletesWithFailure) {
  // The temporary socket is closed at the end of this statement, so nothing holds the port when
  // the ping starts.
  const int closedPort = LocalPort(false).port();
  TcpPing ping;
  ping.start("127.0.0.1:" + std::to_string(closedPort));
  const PingResult result = pollUntilDone(ping);
  EXPECT_TRUE(result.isDone());
  EXPECT_FALSE(result.ok);
}

TEST(TcpPing, UnusableAddressIsDoneAtOnceWithOneLine) {
  // In order: no address, a port above 65535, a port that is no number, an unclosed bracket and
  // stray text after the bracket.
  for (const char* address : {"", "127.0.0.1:99999", "127.0.0.1:http", "[::1", "[::1]x"}) {
    LogCapture log;
    TcpPing ping;
    EXPECT_FALSE(ping.start(address)) << address;
    EXPECT_TRUE(ping.poll().isDone()) << address;
    EXPECT_FALSE(ping.poll().ok) << address;
    // Counted after the polls, so polling a failed ping must not log again.
    EXPECT_EQ(log.lines.size(), 1u) << address;
  }
}

// Pings of the local machine, for the headless wrapper.
class LocalNetwork final : public Reachability {
 public:
  bool isLocalNetworkReachable() const override { return true; }
  std::unique_ptr<Ping> createPing() override { return std::make_unique<TcpPing>(); }
};

TEST(SettledPing, AnswersAtItsFirstPollAfterTheStart) {
  // Both sockets live until the end of the test, so the refusing port can't be taken over by
  // another program meanwhile.
  LocalPort open(true), closed(false);
  SettledReachability network(std::make_unique<LocalNetwork>());
  EXPECT_TRUE(network.isLocalNetworkReachable());
  const std::pair<int, bool> cases[] = {{open.port(), true}, {closed.port(), false}};
  for (auto [port, answers] : cases) {
    std::unique_ptr<Ping> ping = network.createPing();
    EXPECT_EQ(ping->poll().state, PingResult::State::Idle);
    ASSERT_TRUE(ping->start("127.0.0.1:" + std::to_string(port)));
    // A single poll without waiting; a plain TcpPing would need the polling loop above.
    PingResult first = ping->poll();
    EXPECT_TRUE(first.isDone()) << port;
    EXPECT_EQ(first.ok, answers) << port;
  }
}

}  // namespace
}  // namespace engine
