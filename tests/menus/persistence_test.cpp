/*
 * Proves that progress is on disk however the game ends. A forked child wins a level on the store
 * file, reports over a pipe that it is back on the map, and ends by a quit request, SIGTERM or
 * SIGKILL. The parent then opens the same file, checks the values and starts the game on it once
 * more.
 */
#include "game/mainscript.h"
#include "level/LevelData.h"
#include "support/menus_scene.h"

#include "engine/headless/headless_backend.h"

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

enum class Ending { Quit, Sigterm, Sigkill };

class ProgressSurvives : public Menus, public ::testing::WithParamInterface<Ending> {
 protected:
  /// In the child: wins level 1 from the map with three stars and returns to the map.
  bool winLevelOneAndGoBackToTheMap() {
    load("map");
    chooseLevel(1);
    tap("MenuPlay/Panel/Play");
    untilPlaying();
    mainscript::setScore(1000000);
    LevelData::LimitAmount(0);
    GamePlay::Instance->setGameStatus(GameState::Win);
    if (!runUntil([&] { return shown("MenuComplete/Panel/Next"); }, 60 * 30)) return false;
    frames(30);
    tap("MenuComplete/Panel/Next");
    return scene() == "map";
  }
};

TEST_P(ProgressSurvives, AWonLevelAndTheProfileOutliveTheWayTheGameEnds) {
  const Ending ending = GetParam();
  // Closed before the fork, so that parent and child do not share one open database; the child
  // opens its own.
  store.close();
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::close(ready[0]);
    store.open(dir / "settings.db");
    start();
    // Test assertions in the child do not reach the parent, so its exit code tells where it
    // failed.
    if (!winLevelOneAndGoBackToTheMap()) ::_exit(3);
    if (ending == Ending::Quit) platform.quit.requestQuit();
    char byte = 1;
    if (::write(ready[1], &byte, 1) != 1) ::_exit(4);
    // The program's own loop, as in a run: a close request or SIGTERM ends it.
    engine::headless::run(*e, {0, ""}, {540, 960, ""});
    e.reset();
    store.close();
    ::_exit(0);
  }
  ::close(ready[1]);
  char byte = 0;
  // Blocks until the child reports. With the parent's write end closed, a child that died early
  // gives 0 here instead of a hang.
  ASSERT_EQ(::read(ready[0], &byte, 1), 1) << "the child did not reach the map";
  ::close(ready[0]);
  if (ending != Ending::Quit) {
    ::usleep(200 * 1000);
    ::kill(child, ending == Ending::Sigterm ? SIGTERM : SIGKILL);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  // SIGKILL cannot be caught, while SIGTERM has to end in an orderly exit with code 0.
  if (ending == Ending::Sigkill) {
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
  } else {
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  }

  engine::SettingsStore after;
  ASSERT_TRUE(after.open(dir / "settings.db"));
  EXPECT_EQ(after.getInt("Level.001.StarsCount"), 3);
  EXPECT_EQ(after.getInt("Lifes"), 5) << "the life of the level came back with the win";
  EXPECT_EQ(after.getInt("Gems"), 100);
  for (const char* key : {"FiveBallsBoost", "ColorBallBoost", "FireBallBoost"})
    EXPECT_EQ(after.getInt(key), 3);
  EXPECT_EQ(after.getInt("OpenLevel"), 1);
  // A killed process gets no chance to save on exit, so the values above must already have been
  // written during play.
  if (ending != Ending::Sigkill) {
    EXPECT_FALSE(after.getString("DateOfExit").empty()) << "saved on the way out";
  }
  // The next start shows the same.
  store.open(dir / "settings.db");
  start();
  load("map");
  EXPECT_EQ(InitScript::Lifes, 5);
  EXPECT_EQ(InitScript::Gems, 100);
}

std::string endingName(const ::testing::TestParamInfo<Ending>& info) {
  switch (info.param) {
    case Ending::Quit:
      return "Quit";
    case Ending::Sigterm:
      return "Sigterm";
    case Ending::Sigkill:
      return "Sigkill";
  }
  return "Other";
}

INSTANTIATE_TEST_SUITE_P(Endings, ProgressSurvives,
                         ::testing::Values(Ending::Quit, Ending::Sigterm, Ending::Sigkill), endingName);

}  // namespace
