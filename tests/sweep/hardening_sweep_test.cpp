// Long sweeps over what a player can edit, import or set: progress files damaged and retyped in
// every member, the device's clock set back and forth across runs and time zones, and level files
// mutated from the shipped ones. Run under the sanitizers (ctest --preset asan -L sweep): nothing may
// crash, a refused import changes nothing, no clock trick earns more lives than the time the game
// has seen, and a level file is played to its end or refused with one line.

#include "app/app.h"
#include "profile/LIFESAddCounter.h"
#include "profile/progress_transfer.h"
#include "support/menus_scene.h"

#include "engine/platform/log.h"
#include "engine/store/settings_store.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

fs::path freshDir(const std::string& name) {
  const fs::path dir = fs::temp_directory_path() / (name + "_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

void fillPlayer(engine::SettingsStore& s) {
  s.setInt("Lauched", 1);
  s.setInt("Lifes", 3);
  s.setInt("Gems", 250);
  s.setInt("FireBallBoost", 2);
  s.setFloat("RestLifeTimer", 431.5f);
  s.setString("DateOfExit", "2026-12-24 18:05:00+01:00");
  s.setInt("OpenLevel", 3);
  s.setInt("TotalLevel", 3);
  s.setInt("Level.001.StarsCount", 3);
  s.setInt("Level.002.StarsCount", 1);
  s.setInt("Score1", 4210);
}

std::map<std::string, engine::SettingsStore::Value> snapshot(const engine::SettingsStore& s) {
  std::map<std::string, engine::SettingsStore::Value> all;
  for (const std::string& key : s.keys()) {
    if (s.getInt(key, 1) == s.getInt(key, 2)) {
      all[key] = s.getInt(key);
    } else if (s.getFloat(key, 1) == s.getFloat(key, 2)) {
      all[key] = s.getFloat(key);
    } else {
      all[key] = s.getString(key);
    }
  }
  return all;
}

// --- Progress files -------------------------------------------------------------------------

const std::vector<nlohmann::json> kOddValues = {nullptr,
                                                true,
                                                0,
                                                -1,
                                                1.5,
                                                3000000000LL,
                                                "",
                                                "hexpop-progress",
                                                "x",
                                                nlohmann::json::array(),
                                                nlohmann::json::array({1, 2}),
                                                nlohmann::json::object(),
                                                nlohmann::json{{"a", 1}}};

TEST(HardeningSweep, ImportsOfDamagedAndRetypedFilesNeverCrashAndChangeNothing) {
  engine::log::silence();
  const fs::path dir = freshDir("hexpop_sweep_import");
  engine::SettingsStore other;
  fillPlayer(other);
  other.setInt("Gems", 999);
  std::string problem;
  ASSERT_TRUE(progress::exportTo(other, dir / "export.json", problem)) << problem;
  std::ifstream in(dir / "export.json", std::ios::binary);
  const std::string exported{std::istreambuf_iterator<char>(in), {}};
  const nlohmann::json doc = nlohmann::json::parse(exported);

  std::vector<std::string> files;
  // Every member, and every value, given every odd type.
  for (const auto& [member, ignored] : doc.items()) {
    for (const nlohmann::json& odd : kOddValues) {
      nlohmann::json changed = doc;
      changed[member] = odd;
      files.push_back(changed.dump());
    }
  }
  for (const auto& [key, ignored] : doc["values"].items()) {
    for (const nlohmann::json& odd : kOddValues) {
      nlohmann::json changed = doc;
      changed["values"][key] = odd;
      files.push_back(changed.dump());
    }
  }
  // Bytes flipped, dropped and cut, seeded.
  std::mt19937 random(24);
  for (int i = 0; i < 400; ++i) {
    std::string text = exported;
    std::uniform_int_distribution<size_t> at(0, text.size() - 1);
    switch (i % 3) {
      case 0:
        text[at(random)] ^= static_cast<char>(1 << (i % 7));
        break;
      case 1:
        text.erase(at(random), 1 + i % 5);
        break;
      default:
        text.resize(at(random));
    }
    files.push_back(text);
  }

  engine::SettingsStore store;
  ASSERT_TRUE(store.open(dir / "settings.db"));
  fillPlayer(store);
  const auto before = snapshot(store);
  int refused = 0;
  for (const std::string& text : files) {
    std::ofstream(dir / "progress.json", std::ios::binary | std::ios::trunc) << text;
    if (progress::importFrom(store, dir / "progress.json", problem)) {
      // Only a change the checksum cannot see (white space) may be taken; then it is the export.
      EXPECT_EQ(store.getInt("Gems"), 999) << text;
      store.setInt("Gems", 250);
      continue;
    }
    ++refused;
    ASSERT_EQ(snapshot(store), before) << text;
  }
  EXPECT_GT(refused, static_cast<int>(files.size()) * 9 / 10);
  engine::log::setSink({});
  store.close();
  fs::remove_all(dir);
}

// --- The clock ------------------------------------------------------------------------------

class ClockSweep : public Menus {};

// Runs with the clock set anywhere within a day either way, and time zones changed, between short
// real pauses: the lives gained never exceed what the latest moment seen (and the play itself) give.
TEST_F(ClockSweep, NoClockTrickEarnsMoreThanTheTimeSeen) {
  for (unsigned seed = 1; seed <= 6; ++seed) {
    SCOPED_TRACE(seed);
    std::mt19937 random(seed);
    e.reset();
    store.deleteAll();
    store.setInt("Lauched", 1);
    store.setInt("OnTimeSetPower", 1);
    store.setInt("Lifes", 0);
    platform.clock.set({2027, 1, 2, 12, 0, 0});
    platform.clock.setUtcOffset(0);
    store.setString("DateOfExit", platform.clock.moment().toText());  // the game was left now
    const std::int64_t origin = platform.clock.moment().utcSeconds();
    std::int64_t real = origin, latest = origin;
    double played = 0;
    std::uniform_int_distribution<int> jump(-86400, 86400), pause(1, 30), zone(-12, 14), coin(0, 3);
    for (int run = 0; run < 16; ++run) {
      e.reset();  // the last run ends on its own clock
      real += pause(random);
      const int offset = zone(random) * 3600;
      const std::int64_t shown = coin(random) == 0 ? real : real + jump(random);
      platform.clock.setUtcOffset(offset);
      platform.clock.set(engine::DateTime::fromSeconds(shown + offset));
      latest = std::max(latest, shown);
      start();
      load(run % 2 ? "map" : "menu");
      frames(30);
      played += 32.0 / 60.0;
      real += 1;
      ASSERT_GE(InitScript::Lifes, 0);
      ASSERT_LE(InitScript::Lifes, InitScript::CapOfLife);
      const double seen = static_cast<double>(latest - origin) + played;
      ASSERT_LE(InitScript::Lifes, static_cast<int>(seen / (LIFESAddCounter::kRefillSeconds - 1)) + 1)
          << "run " << run << ", " << seen << " s seen";
    }
  }
}

// --- Level files ----------------------------------------------------------------------------

// Shipped levels with cells, headers and lines mutated, and the unplayable shapes: each is played
// by the built-in player to its end or refused with exit code 1 (a field with no ball among them).
TEST(HardeningSweep, MutatedLevelFilesArePlayedToAnEndOrRefused) {
  engine::log::silence();
  const fs::path dir = freshDir("hexpop_sweep_levels");
  // Refused, each with one line: no ball at all, and malformed headers.
  const std::vector<std::string> refused = {"",
                                            "MODE 0\n",
                                            "MODE 0\nSIZE 11/70\nLIMIT 0/16\n0 0 0 0 0 0 0 0 0 0 0\n",
                                            "MODE 2\nSIZE 11/70\nLIMIT 0/16\n0 0 0 0 0 0 0 0 0 0 0\n",
                                            "MODE 99\nSIZE 11/70\n1 1 1\n",
                                            "MODE 2\nSIZE 71/70\n0\n",
                                            "LIMIT 0/16777217\n1 1 1\n"};
  // Played to an end: a Rounded field with no centre ball, a centre ball alone, animals alone.
  std::vector<std::string> texts = {"MODE 2\nSIZE 11/70\nLIMIT 0/16\n1 2 3 1 2 3 1 2 3 1 2\n",
                                    "MODE 2\nSIZE 11/70\nLIMIT 0/16\n0 0 0 0 0 7 0 0 0 0 0\n",
                                    "MODE 1\nSIZE 11/70\nLIMIT 0/5\n7 7 7\n",
                                    "MODE 0\nSIZE 11/1\nLIMIT 0/0\n1\n"};
  texts.insert(texts.begin(), refused.begin(), refused.end());
  std::mt19937 random(25);
  for (int level : {1, 3, 5, 22}) {
    std::ifstream in(fs::path(HEXPOP_ASSET_DIR) / "Levels" / (std::to_string(level) + ".txt"));
    const std::string shipped{std::istreambuf_iterator<char>(in), {}};
    for (int i = 0; i < 6; ++i) {
      std::string text = shipped;
      std::uniform_int_distribution<size_t> at(0, text.size() - 1);
      for (int n = 0; n <= i; ++n) {
        const size_t p = at(random);
        const char* cells = "0123456789 \nLCH-x";
        text[p] = cells[std::uniform_int_distribution<size_t>(0, 16)(random)];
      }
      texts.push_back(text);
    }
  }
  for (size_t i = 0; i < texts.size(); ++i) {
    SCOPED_TRACE(texts[i].substr(0, 200));
    const fs::path file = dir / ("level" + std::to_string(i) + ".txt");
    std::ofstream(file, std::ios::binary) << texts[i];
    hexpop::Options o;
    o.headless = true;
    o.autoplay = true;
    o.levelFile = file.string();
    o.dataDir = dir / "data";
    o.seed = i;
    o.report = (dir / "report.json").string();
    const int code = hexpop::runApp(o);
    ASSERT_TRUE(code == 0 || code == 1) << code;
    if (i < refused.size()) {
      EXPECT_EQ(code, 1) << "refused";
      continue;
    }
    if (code != 0) continue;
    std::ifstream report(o.report);
    std::string line;
    std::getline(report, line);
    const nlohmann::json r = nlohmann::json::parse(line);
    ASSERT_TRUE(r.value("result", "") == "win" || r.value("result", "") == "lose") << line;
  }
  engine::log::setSink({});
  fs::remove_all(dir);
}

}  // namespace
