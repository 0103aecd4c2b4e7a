// A headless run (a test, a tool, a replay) pings nothing unless asked, so it reaches no other
// machine and plays the same everywhere; asked, it pings the address its settings name.

#include "ads/LevelEditorBase.h"
#include "app/app.h"
#include "support/loopback_server.h"

#include "engine/platform/log.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

TEST(HeadlessNetwork, PingsOnlyWhenAsked) {
  LoopbackServer server(true);
  const fs::path dir = fs::temp_directory_path() / ("hexpop_net_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  fs::copy(HEXPOP_ASSET_DIR, dir / "assets", fs::copy_options::recursive);
  const fs::path settingsFile = dir / "assets" / "LevelEditorBase.txt";
  std::stringstream read;
  read << std::ifstream(settingsFile).rdbuf();
  std::string text = read.str();
  const size_t at = text.find("pingAddress = ");
  ASSERT_NE(at, std::string::npos);
  text.replace(at, text.find('\n', at) - at, "pingAddress = " + server.address());
  std::ofstream(settingsFile) << text;
  ::setenv("HEXPOP_ASSETS", (dir / "assets").c_str(), 1);
  LevelEditorBase::THIS = nullptr;  // read from those assets, whatever an earlier test installed
  engine::log::silence();

  struct Case {
    const char* onlineCheck;
    int pings;
  };
  for (const Case& c : {Case{"auto", 0}, Case{"off", 0}, Case{"on", 1}}) {
    hexpop::Options o;
    o.headless = true;
    o.frames = 90;
    o.scene = "game";
    o.level = 1;
    o.onlineCheck = c.onlineCheck;
    o.dataDir = dir / "data";
    const int before = server.accepted();
    ASSERT_EQ(hexpop::runApp(o), 0);
    EXPECT_EQ(server.accepted() - before, c.pings) << "--online-check " << c.onlineCheck;
  }
  ::unsetenv("HEXPOP_ASSETS");
  engine::log::setSink({});
  fs::remove_all(dir);
}

}  // namespace
