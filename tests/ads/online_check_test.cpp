// The game screen's online check: one ping, at most its waiting time, never a blocked frame.

#include "ads/ChangePOT_PosInPLAYScr.h"
#include "ads_fixture.h"
#include "support/loopback_server.h"

#include "engine/platform/tcp_ping.h"

#include <chrono>

/// The machine's real pings, as if on a local network whatever this machine's interfaces are.
class AnyNetwork final : public engine::Reachability {
 public:
  bool isLocalNetworkReachable() const override { return true; }
  std::unique_ptr<engine::Ping> createPing() override { return std::make_unique<engine::TcpPing>(443); }
};

class OnlineCheck : public AdsScene {
 protected:
  ChangePOT_PosInPLAYScr& check() { return *e->findComponent<ChangePOT_PosInPLAYScr>(); }
  float potsY() { return e->find("CanvasPots/PotGroup")->transform().position().y; }
  /// Runs until the check has run `seconds` since its ping went out.
  void runTo(double seconds) {
    runUntil([&] { return e->time().time - check().pingStartTime >= seconds - 1e-6; }, 600);
  }
};

TEST_F(OnlineCheck, PotsRiseOnlyForAnAnswerWithinTheWaitingTime) {
  struct Case {
    const char* name;
    bool lan;
    double answerAt;  // seconds after the ping
    bool answerOk;
    bool online;
  };
  const Case cases[] = {
      {"mobile data or none: no ping", false, 0, true, false},
      {"answer after 1.5 s", true, 1.5, true, true},
      {"still pending at 2 s, a late answer changes nothing", true, 2.5, true, false},
      {"a ping that failed at once is no answer", true, 0.1, false, false},
  };
  auto& net = platform.reachability;
  for (const Case& c : cases) {
    net.reachable = c.lan;
    net.pingOutcome = {engine::PingResult::State::Pending, false, 0};
    net.startedAddresses.clear();
    load("game");
    const float startY = potsY();
    if (!c.lan) {
      frames(200);
      EXPECT_TRUE(net.startedAddresses.empty()) << c.name;
    } else {
      ASSERT_EQ(net.startedAddresses, std::vector<std::string>{"203.0.113.5:443"}) << c.name;
      runTo(c.answerAt);
      net.answerPings(c.answerOk, static_cast<int>(c.answerAt * 1000));
      frames(180);
    }
    EXPECT_EQ(check().check(),
              c.online ? ChangePOT_PosInPLAYScr::Check::Online : ChangePOT_PosInPLAYScr::Check::Offline)
        << c.name;
    EXPECT_FLOAT_EQ(potsY(), startY + (c.online ? 0.5f : 0.0f)) << c.name;
  }
}

// A real TCP ping, to a server on the loopback (the only address a test may reach): whatever
// happens, the check ends within its waiting time of game time, no frame waits for the network,
// and the pots move only for an answer.
TEST(OnlineCheckRealPing, EndsWithinItsTimeoutWithoutBlockingAFrame) {
  for (bool answers : {true, false}) {
    LoopbackServer server(answers);
    engine::Engine e;
    engine::PlatformServices services = engine::makeTestServices().services;
    services.reachability = std::make_unique<AnyNetwork>();
    e.setPlatform(&services);
    LevelEditorBase::install(
        LevelEditorBase::parse("pingAddress = " + server.address() + "\npingWaitingTime = 2\n"));
    e.createObject("Pots");
    auto& check = e.createObject("OnlineCheck").addComponent<ChangePOT_PosInPLAYScr>();
    check.PotGroup = e.find("Pots");
    using Clock = std::chrono::steady_clock;
    Clock::duration slowest{};
    int frames = 0;
    auto done = [&] {
      return check.check() == ChangePOT_PosInPLAYScr::Check::Offline ||
             check.check() == ChangePOT_PosInPLAYScr::Check::Online;
    };
    for (; frames < 600 && !done(); ++frames) {
      const auto t = Clock::now();
      e.frame(1 / 60.f);
      slowest = std::max(slowest, Clock::now() - t);
    }
    EXPECT_TRUE(done());
    EXPECT_LE(frames, 2 * 60 + 2) << "gives up after its two seconds";
    EXPECT_LT(std::chrono::duration<double>(slowest).count(), 0.1) << "a frame waited for the network";
    EXPECT_EQ(check.check() == ChangePOT_PosInPLAYScr::Check::Online, answers);
    EXPECT_FLOAT_EQ(e.find("Pots")->transform().position().y, answers ? 0.5f : 0.0f);
    e.setPlatform(nullptr);
  }
}
