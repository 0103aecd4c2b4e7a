/*
 * Checks where the game keeps its data, how the desktop share service stores what is shared, and
 * how the two bundles of platform services are wired. The tests that need a folder work in a
 * temporary one, wiped before and after use. The test bundle is driven from both ends: a call goes
 * in through a service pointer and its effect is read from the fake held beside it, or a fake is
 * set up and the service is asked.
 */
#include "log_capture.h"

#include "engine/platform/data_dir.h"
#include "engine/platform/desktop_share_service.h"
#include "engine/platform/platform_services.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine {
namespace {

namespace fs = std::filesystem;

class TempDir {
 public:
  // The process id keeps test processes running side by side out of each other's folder. Two of
  // these objects alive in one process would share a path, and each would wipe the other's files.
  TempDir() : path_(fs::temp_directory_path() / ("hexpop-platform-" + std::to_string(getpid()))) {
    fs::remove_all(path_);
  }
  ~TempDir() { fs::remove_all(path_); }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

std::string readFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream content;
  content << in.rdbuf();
  return content.str();
}

TEST(DefaultDataDir, UsesAbsoluteXdgDataHomeElseHome) {
  TempDir temp;
  setenv("XDG_DATA_HOME", (temp.path() / "xdg").c_str(), 1);
  EXPECT_EQ(defaultDataDir(), temp.path() / "xdg" / "hexpop");
  EXPECT_TRUE(fs::is_directory(temp.path() / "xdg" / "hexpop"));

  const char* home = std::getenv("HOME");
  // The value is copied because the pointer from `getenv` may no longer hold once `setenv` changes
  // the same variable.
  const std::string savedHome = home ? home : "";
  setenv("HOME", temp.path().c_str(), 1);
  setenv("XDG_DATA_HOME", "relative/ignored", 1);
  EXPECT_EQ(defaultDataDir(), temp.path() / ".local" / "share" / "hexpop");
  unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(defaultDataDir(), temp.path() / ".local" / "share" / "hexpop");
  setenv("HOME", savedHome.c_str(), 1);
}

TEST(DesktopShareService, SavesSharesUnderTheDataFolder) {
  TempDir temp;
  LogCapture log;
  DesktopShareService share(temp.path());
  EXPECT_TRUE(share.shareText("Hi...", "I like this game"));
  EXPECT_EQ(readFile(temp.path() / "shared" / "text.txt"), "Hi...\nI like this game");
  // No clipboard: the game tells the player where the file is.
  EXPECT_EQ(share.lastPlace().kind, SharedPlace::Kind::File);
  EXPECT_EQ(share.lastPlace().file, temp.path() / "shared" / "text.txt");

  const fs::path png = temp.path() / "screenshot.png";
  // The hex escape ends at the P, which is no hex digit, so the first byte is 0x89, outside ASCII.
  // The copy is compared byte for byte.
  std::ofstream(png, std::ios::binary) << "\x89PNG fake";
  EXPECT_TRUE(share.shareImage(png, "look"));
  EXPECT_EQ(readFile(temp.path() / "shared" / "screenshot.png"), "\x89PNG fake");
  EXPECT_EQ(share.lastPlace().kind, SharedPlace::Kind::File);
  EXPECT_EQ(share.lastPlace().file, png) << "the picture where it was taken";
  EXPECT_EQ(log.lines.size(), 2u);

  // Cleared so that the count below belongs to the failed share alone.
  log.lines.clear();
  EXPECT_FALSE(share.shareImage(temp.path() / "missing.png", "look"));
  EXPECT_EQ(log.lines.size(), 1u);
}

TEST(PlatformServices, TestServicesExposeTheFakesTheyHold) {
  TestServices test = makeTestServices();
  PlatformServices& services = test.services;
  EXPECT_EQ(services.applicationId, "com.hexpop.game");

  services.quit->requestQuit();
  EXPECT_TRUE(test.quit.isQuitRequested());
  EXPECT_FALSE(services.urlOpener->open("http://example.com"));
  EXPECT_TRUE(services.urlOpener->open("https://example.com"));
  // The fake records a request before or after judging it, but in either case the refused http
  // address counts as well as the accepted https one.
  EXPECT_EQ(test.urlOpener.requested.size(), 2u);
  services.share->shareText("s", "t");
  EXPECT_EQ(test.share.shares.size(), 1u);

  test.reachability.reachable = false;
  EXPECT_FALSE(services.reachability->isLocalNetworkReachable());
  auto ping = services.reachability->createPing();
  EXPECT_EQ(ping->poll().state, PingResult::State::Idle);
  ping->start("8.8.8.8");
  EXPECT_EQ(ping->poll().state, PingResult::State::Pending);
  // The answer reaches a ping that is already pending, so the ping has to be started first.
  test.reachability.answerPings(true, 40);
  EXPECT_TRUE(ping->poll().ok);
  EXPECT_EQ(test.reachability.startedAddresses, std::vector<std::string>{"8.8.8.8"});

  test.clock.advance(60);
  EXPECT_EQ(services.clock->now(), (DateTime{2024, 1, 1, 12, 1, 0}));
}

TEST(PlatformServices, DesktopServicesAreAllSet) {
  TempDir temp;
  PlatformServices services = makeDesktopServices(temp.path() / "data");
  EXPECT_TRUE(fs::is_directory(temp.path() / "data"));
  EXPECT_TRUE(services.urlOpener && services.share && services.quit && services.reachability &&
              services.clock);
}

}  // namespace
}  // namespace engine
