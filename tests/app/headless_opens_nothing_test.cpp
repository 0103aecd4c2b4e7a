// A headless run (a test, a tool, careless taps in a replay) opens no browser and shares nothing:
// the promotion card's store link and both shares of the settings strip only say in one line what
// they would have opened.
#include "app/app.h"

#include "engine/platform/log.h"
#include "engine/store/settings_store.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace hexpop {
namespace {

namespace fs = std::filesystem;

void tapAt(std::ofstream& out, int frame, float x, float y) {
  for (const char* type : {"move", "press"})
    out << "{\"frame\":" << frame << ",\"type\":\"" << type << "\",\"button\":0,\"x\":" << x << ",\"y\":" << y
        << "}\n";
  out << "{\"frame\":" << frame + 2 << ",\"type\":\"release\",\"button\":0,\"x\":" << x << ",\"y\":" << y
      << "}\n";
}

TEST(HeadlessRun, OpensNoBrowserClipboardOrShareAndSaysWhatItWouldHaveOpened) {
  const fs::path dir = fs::temp_directory_path() / ("hexpop_opens_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "bin");
  // A stand-in for the desktop's opener that leaves a mark when anything starts it.
  const fs::path mark = dir / "opened";
  {
    std::ofstream opener(dir / "bin" / "xdg-open");
    opener << "#!/bin/sh\necho \"$@\" >> '" << mark.string() << "'\n";
  }
  fs::permissions(dir / "bin" / "xdg-open", fs::perms::owner_all);
  const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
  ::setenv("PATH", ((dir / "bin").string() + ":" + path).c_str(), 1);
  {
    // The start screen of a second start (its promotion card shows), in screen pixels from the
    // bottom left: the card's Look, then the settings button, Share and Picture.
    std::ofstream replay(dir / "taps.jsonl");
    tapAt(replay, 300, 418, 258);
    tapAt(replay, 360, 476, 130);
    tapAt(replay, 450, 320, 375);
    tapAt(replay, 560, 450, 375);
  }
  std::vector<std::string> lines;
  engine::log::setSink(
      [&](engine::log::Level, std::string_view, std::string_view line) { lines.emplace_back(line); });

  Options o;
  o.headless = true;
  o.frames = 800;
  o.framesGiven = true;
  o.seed = 3;
  o.scene = "menu";
  o.dataDir = dir / "data";
  o.replay = (dir / "taps.jsonl").string();
  EXPECT_EQ(runApp(o,
                   [](engine::SettingsStore& store) {
                     // A returning player (not a fresh install, so the card comes in).
                     for (const char* key : {"Lauched", "OnTimeSetPower", "Music", "Sound"})
                       store.setInt(key, 1);
                     store.setInt("Lifes", 5);
                     store.setInt("Gems", 100);
                   }),
            0);
  ::setenv("PATH", path.c_str(), 1);
  engine::log::setSink({});

  EXPECT_FALSE(fs::exists(mark)) << "xdg-open was started";
  EXPECT_FALSE(fs::exists(dir / "data" / "shared")) << "nothing is copied for sharing";
  int wouldOpen = 0, wouldShareText = 0, wouldSharePicture = 0;
  for (const std::string& line : lines) {
    wouldOpen += line.starts_with("headless: would open https://");
    wouldShareText += line.starts_with("headless: would share the text");
    wouldSharePicture += line.starts_with("headless: would share the picture");
  }
  EXPECT_EQ(wouldOpen, 1);
  EXPECT_EQ(wouldShareText, 1);
  EXPECT_EQ(wouldSharePicture, 1);
  fs::remove_all(dir);
}

}  // namespace
}  // namespace hexpop
