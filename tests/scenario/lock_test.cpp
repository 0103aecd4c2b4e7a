#include "ball/ball_physics.h"
#include "board/BugHandle.h"
#include "board/creatorBall.h"
#include "level/LevelData.h"
#include "recorded_run.h"

#include <cmath>
#include <set>

namespace {

// Where the recordings shoot from: straight up, and up the clear lane of the tall field.
constexpr engine::Vec2 kStraightUp{270, 600};
constexpr engine::Vec2 kUpTheLane{200, 600};
// No field ball of a Rounded level may settle below this line.
constexpr float kRoundedFloorY = -2.5f;

float lowestFieldBall(engine::Engine& e) {
  float y = 1e9f;
  for (engine::GameObject* o : e.findAllOnLayer(ballLayers::Ball))
    if (auto* b = o->getComponent<ball>(); b && !b->Destroyed()) y = std::min(y, o->transform().position().y);
  return y;
}

// The Rounded levels 3 and 9 as they were shipped when the recordings were made (30 moves each);
// the shipped files are retuned from time to time.
std::string level3AsRecorded() {
  return scenarioFile("rounded_level3_as_recorded.txt");
}
std::string level9AsRecorded() {
  return scenarioFile("rounded_level9_as_recorded.txt");
}

void expectDecided(const hexpop::GameResult& r) {
  EXPECT_FALSE(r.stalled);
  EXPECT_TRUE(r.result == "win" || r.result == "lose") << "ended with '" << r.result << "'";
}

TEST(PlayNeverLocks, StraightShotsIntoARoundedFieldAreAllTakenAndTheLevelEnds) {
  RecordedRun run(3, 9, level9AsRecorded());
  ASSERT_TRUE(run.loaded);
  ASSERT_TRUE(run.replay(scenarioFile("rounded_level9_seed3_straight_up_shots.jsonl"), 240));
  hexpop::GameResult r = hexpop::readGameResult(run.e);
  EXPECT_EQ(r.shots, 25) << "every release of the recording shoots";
  EXPECT_EQ(r.moves_left, 30 - 25);
  EXPECT_FALSE(r.stalled);
  EXPECT_GT(lowestFieldBall(run.e), kRoundedFloorY) << "the field grew past its line";
  expectDecided(run.keepTapping(kStraightUp));
  EXPECT_EQ(hexpop::readGameResult(run.e).moves_left, 0);
}

TEST(PlayNeverLocks, AShotUpTheClearLaneOfATallFieldStopsAtTheTop) {
  RecordedRun run(1, 0, scenarioFile("tall_field_clear_left_lane.txt"));
  ASSERT_TRUE(run.loaded);
  ASSERT_TRUE(run.replay(scenarioFile("tall_field_shots_up_the_clear_lane.jsonl"), 240));
  // The side walls of the first version ended at y = 7.5.
  EXPECT_GT(mainscript::Instance->TopBorder->transform().position().y, 7.5f) << "the field is not tall";
  hexpop::GameResult r = hexpop::readGameResult(run.e);
  EXPECT_EQ(r.shots, 3);
  EXPECT_EQ(r.moves_left, 20 - 3) << "every shot settled and spent its move";
  expectDecided(run.keepTapping(kUpTheLane));
}

TEST(PlayNeverLocks, TheBuiltInPlayerFinishesTheRoundedRunThatOnceLocked) {
  {
    RecordedRun run(21, 9, level9AsRecorded());
    ASSERT_TRUE(run.loaded);
    expectDecided(run.playOn());
  }
  // Its recording, played back on today's game, also leaves a launcher that plays on.
  RecordedRun run(21, 9, level9AsRecorded());
  ASSERT_TRUE(run.replay(scenarioFile("rounded_level9_seed21_bot_run_that_locked.jsonl")));
  EXPECT_FALSE(hexpop::stalled(run.e));
  expectDecided(run.playOn());
}

}  // namespace

namespace {

TEST(PlayNeverCheats, RoundedShotsThatMissTheDiscEarnNothingInThePotsAndTheLevelStillEnds) {
  RecordedRun run(1, 3, level3AsRecorded());
  ASSERT_TRUE(run.loaded);
  // Every shot of the recording misses the disc and comes back down off the top. A pot shows what
  // it pays just above itself, well below the field, the launcher and any bonus.
  ASSERT_TRUE(run.player.load(scenarioFile("rounded_level3_missed_shots_into_pots.jsonl")));
  run.player.attach(run.e);
  std::set<const engine::GameObject*> potPayouts;
  for (long f = 0, after = 0; f < 60 * 60 && after < 120; ++f) {
    run.frames(1);
    if (run.player.finished()) ++after;
    for (auto& o : run.e.objects())
      if (o->name() == "PopupScore" && o->transform().position().y < -4.5f) potPayouts.insert(o.get());
  }
  hexpop::GameResult r = hexpop::readGameResult(run.e);
  EXPECT_EQ(r.shots, 20) << "every release shoots: a missed shot frees the launcher at once";
  EXPECT_EQ(r.moves_left, 30 - 20) << "a missed shot is still a move";
  EXPECT_TRUE(potPayouts.empty()) << potPayouts.size() << " missed shots were paid by a pot";
  EXPECT_FALSE(r.stalled);
  expectDecided(run.playOn());
}

}  // namespace

namespace {

// On level 3 a shot that hits a spider beside the disc is knocked up past the field, turns at the
// top and bursts at the bottom border. Such shots once spent no move and counted as no miss, so a
// player could farm the spider for ever (the reporter's recording, seed 11, made 4,110 points with
// 8 moves left after 68 shots). This is that recording with its seventh and later shots aimed at the
// spider, less two taps low by the launcher that shot nothing then: every shot now costs a move,
// and three misses in a row send the spider away.
TEST(PlayNeverCheats, EveryShotSpendsAMoveEvenOneASpiderKnocksOffTheField) {
  RecordedRun run(11, 3, scenarioFile("rounded_level3_15_moves.txt"));
  ASSERT_TRUE(run.loaded);
  ASSERT_TRUE(run.player.load(scenarioFile("rounded_level3_seed11_spider_knocks_shots_off.jsonl")));
  run.player.attach(run.e);
  const int moves = 15;  // the level file's
  int shots = 0, knockedOff = 0;
  size_t spidersAtFirstKnock = 0;
  engine::Ref<engine::GameObject> spiderHit;
  constexpr float kBelowTheLauncher = -5;
  // Stops once the level is decided: later taps of the recording would land on its popup.
  for (long f = 0; f < 60L * 60 * 5 && !run.player.finished() && !run.decided(); ++f) {
    run.frames(1);
    mainscript& ms = *mainscript::Instance;
    if (ball::shots != shots) {
      shots = ball::shots;
      EXPECT_EQ(LevelData::LimitAmount(), moves - (shots - 1))
          << "shot " << shots << " went before the last one's move";
    }
    if (ball* flying = ms.newBall2 ? ms.newBall2->getComponent<ball>() : nullptr;
        flying && flying->HitBug1() > 0)
      spiderHit = ms.newBall2;
    if (spiderHit && spiderHit->transform().position().y < kBelowTheLauncher) {
      if (knockedOff++ == 0) spidersAtFirstKnock = ms.creatorBall->PlacedBugs().size();
      spiderHit = nullptr;
    }
  }
  run.frames(120);
  ASSERT_GE(knockedOff, 3) << "the recording no longer knocks shots off the field off a spider";
  EXPECT_LT(mainscript::Instance->creatorBall->PlacedBugs().size(), spidersAtFirstKnock)
      << "the spider stayed";
  hexpop::GameResult r = hexpop::readGameResult(run.e);
  EXPECT_EQ(r.shots, moves);
  EXPECT_EQ(r.moves_left, 0);
  EXPECT_EQ(r.result, "lose");
}

}  // namespace
