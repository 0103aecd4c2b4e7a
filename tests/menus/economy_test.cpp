/*
 * Checks lives, gems and boosts through the real menus, from what the store holds at launch to
 * what is stored after each purchase or wait. A test writes the profile to the store, loads a
 * scene so that InitScript reads it, then presses buttons or moves the fake clock and compares the
 * running values with the stored ones. Order matters when a test plays several runs: e.reset()
 * ends the old run, which saves its profile, so the store and clock must be changed after it and
 * before start().
 */
#include "ball/Grid.h"
#include "game/mainscript.h"
#include "level/LevelData.h"
#include "profile/LIFESAddCounter.h"
#include "support/menus_scene.h"

#include "engine/ui/ui_text.h"

#include <limits>

namespace {

std::string textOf(engine::GameObject* o) {
  auto* t = o ? o->getComponentInChildren<engine::UIText>(true) : nullptr;
  return t ? t->text : "<none>";
}

/// A profile that has played before, with these lives and gems.
void returningPlayer(engine::SettingsStore& store, int lives, int gems) {
  store.setInt("Lauched", 1);
  store.setInt("OnTimeSetPower", 1);
  store.setInt("Lifes", lives);
  store.setInt("Gems", gems);
  // A test that wants another count for a boost has to set it after this call, which would
  // otherwise overwrite it.
  for (const char* key : {"FiveBallsBoost", "ColorBallBoost", "FireBallBoost"}) store.setInt(key, 3);
}

class ContinueOffer : public Menus {
 protected:
  /// Plays level 1 until its moves are out and the offer to continue is shown.
  void outOfMoves() {
    load("game");
    untilPlaying();
    // Taking the moves away directly saves playing them; the game itself must then notice and open
    // the offer.
    LevelData::LimitAmount(0);
    ASSERT_TRUE(runUntil([&] { return shown("MenuPreGameOver"); }, 300));
    frames(20);  // the popup's opening
  }
};

TEST_F(ContinueOffer, TwelveGemsBuyTwelveMovesAndPlayGoesOn) {
  // Exactly the price: the purchase must go through and leave 0. The next test has one gem less.
  returningPlayer(store, 4, 12);
  outOfMoves();
  EXPECT_FALSE(shown("MenuPreGameOver/Panel/Image/Video")) << "no video is ready, so none is offered";
  tap("MenuPreGameOver/Panel/Continue");
  EXPECT_EQ(InitScript::Gems, 0);
  EXPECT_EQ(store.getInt("Gems"), 0);
  EXPECT_FLOAT_EQ(LevelData::LimitAmount(), 12);
  EXPECT_FALSE(shown("MenuPreGameOver"));
  EXPECT_TRUE(runUntil([&] { return state() == GameState::Playing; }, 120));
}

TEST_F(ContinueOffer, ElevenGemsOpenTheGemShopAndSpendNothing) {
  returningPlayer(store, 4, 11);
  outOfMoves();
  tap("MenuPreGameOver/Panel/Continue");
  EXPECT_TRUE(shown("GemsShop"));
  EXPECT_EQ(InitScript::Gems, 11);
  EXPECT_FLOAT_EQ(LevelData::LimitAmount(), 0);
  tap("GemsShop/Panel/Close");
  EXPECT_TRUE(shown("MenuPreGameOver")) << "the offer is still there";
}

TEST_F(ContinueOffer, ClosingItLosesTheLevelAndARetryCostsNoLife) {
  // With 4 of 5 lives, a life wrongly taken and a life wrongly given would both show.
  returningPlayer(store, 4, 0);
  outOfMoves();
  tap("MenuPreGameOver/Panel/Close");
  ASSERT_TRUE(shown("MenuGameOver"));
  EXPECT_EQ(playsOf("gameOver"), 1);
  frames(20);
  tap("MenuGameOver/Panel/Retry");
  EXPECT_EQ(scene(), "game");
  EXPECT_EQ(InitScript::Lifes, 4);
  EXPECT_FALSE(shown("MenuGameOver")) << "a new play of the level";
  untilPlaying();
  // The retried level is lost as well, to leave by the other button: going to the map must cost no
  // life either.
  LevelData::LimitAmount(0);
  ASSERT_TRUE(runUntil([&] { return shown("MenuPreGameOver"); }, 300));
  frames(20);
  tap("MenuPreGameOver/Panel/Close");
  frames(20);
  tap("MenuGameOver/Panel/Map");
  EXPECT_EQ(scene(), "map");
  EXPECT_EQ(InitScript::Lifes, 4);
}

// One absence and what the player finds on coming back. `label` is the text of the lives timer:
// the time to the next life, or FULL at five lives.
struct Absence {
  int lives;
  int seconds;
  int livesAfter;
  std::string label;
  /// Seconds left to the next life when the game was left (0: a fresh period).
  float timer = 0;
};

class LifeRefill : public Menus, public ::testing::WithParamInterface<Absence> {};

TEST_P(LifeRefill, CountsTheTimeTheGameWasClosed) {
  const Absence& a = GetParam();
  returningPlayer(store, a.lives, 100);
  store.setFloat("RestLifeTimer", a.timer);
  // The exit is dated back from the fake clock's present, so the absence has an exact length.
  store.setString("DateOfExit", platform.clock.now().plusSeconds(-a.seconds).toText());
  load("menu");
  EXPECT_EQ(InitScript::Lifes, a.livesAfter);
  EXPECT_EQ(store.getInt("Lifes"), a.livesAfter);
  EXPECT_EQ(textOf(ui("Wallet/Lives/LivesPanel/Timer")), a.label);
}

// A life takes 900 s, and the label rounds down once the countdown has started. 901 s from 3 lives
// give one life with 899 s to go, shown as 14:58. With 50 s left on the timer, 1800 s give a life
// at 50 and another at 950; the remaining 850 s leave 50, shown as 00:49.
INSTANTIATE_TEST_SUITE_P(Absences, LifeRefill,
                         ::testing::Values(Absence{4, 901, 5, "FULL"}, Absence{3, 901, 4, "14:58"},
                                           Absence{3, 1801, 5, "FULL"}, Absence{2, 60, 2, "13:59"},
                                           // the rest of an absence counts toward the next life (above: the
                                           // second past the first life)
                                           Absence{3, 1000, 5, "FULL", 100}, Absence{3, 950, 4, "00:49", 100},
                                           Absence{1, 1800, 3, "00:49", 50}));

// The clock set 14 minutes ahead and back again, run after run: only time after the latest moment
// the game has seen counts, so the same 14 minutes never count twice.
TEST_F(Menus, AClockSetAheadAndBackEarnsItsMinutesOnce) {
  // Starting from no lives, a single life earned too early would show.
  returningPlayer(store, 0, 100);
  engine::DateTime real = platform.clock.now();
  store.setString("DateOfExit", platform.clock.moment().toText());
  for (int run = 0; run < 12; ++run) {
    e.reset();                   // the last run ends on its own clock
    real = real.plusSeconds(2);  // between two runs
    // Even runs start with the clock 14 minutes ahead, odd runs with it set back. Counted afresh
    // each time, the six jumps would make 84 minutes, enough for five lives.
    platform.clock.set(run % 2 == 0 ? real.plusSeconds(14 * 60) : real);
    start();
    load("map");
    frames(60);
    real = real.plusSeconds(1);  // the second the run played (the fake clock stands still meanwhile)
  }
  e.reset();
  EXPECT_EQ(store.getInt("Lifes"), 0) << "14 minutes and the 36 s of the runs are not yet 15 minutes";
  // Once the clock passes the latest moment seen, what is new counts.
  platform.clock.set(real.plusSeconds(15 * 60 + 30));
  start();
  load("map");
  // By now 36 + 930 = 966 s have passed since the first moment: one period of 900 s, and well
  // short of a second.
  EXPECT_EQ(InitScript::Lifes, 1);
}

// The refill counts on UTC: a move to another time zone, or in or out of daylight saving time, is no
// time passed, forward or back.
TEST_F(Menus, ATimeZoneOrDaylightSavingChangeIsNoTimePassed) {
  for (int change : {3600, 9 * 3600, -3600, -6 * 3600}) {
    SCOPED_TRACE(change);
    e.reset();  // the last run's profile saves its timer as it ends
    returningPlayer(store, 3, 100);
    store.setFloat("RestLifeTimer", 0);
    // With no exit date and no timer left over from the previous case, the first run begins a
    // fresh period of 900 s.
    store.deleteKey("DateOfExit");
    platform.clock.setUtcOffset(3600);
    start();
    load("map");
    e.reset();  // the game is left; the moment is stored with its offset
    platform.clock.setUtcOffset(3600 + change);
    // One real minute passes whatever the offset does, so 900 − 60 = 840 s must remain. Comparing
    // local times would see an hour and a minute in the first case, enough to fill the lives.
    platform.clock.advance(60);
    start();
    load("map");
    EXPECT_EQ(InitScript::Lifes, 3);
    EXPECT_NEAR(InitScript::RestLifeTimer, 840, 1) << store.getString("DateOfExit");
  }
}

TEST_F(Menus, TheCountdownGivesALifeEveryFifteenMinutesOfPlay) {
  returningPlayer(store, 3, 100);
  load("menu");
  EXPECT_EQ(InitScript::Lifes, 3);
  frames(60 * 10);
  EXPECT_EQ(textOf(ui("Wallet/Lives/LivesPanel/Timer")), "14:49");
  // Brings the next life close instead of playing through the rest of the fifteen minutes.
  InitScript::RestLifeTimer = 1.5f;
  frames(60);
  EXPECT_EQ(InitScript::Lifes, 4);
  EXPECT_EQ(store.getInt("Lifes"), 4);
}

TEST_F(Menus, AnUnreadableOrEmptyExitDateCountsAsNow) {
  // No date at all, a word, a date in year 1 and a day that does not exist. Taken literally, the
  // year 1 would be an absence long enough to fill the lives.
  for (const char* date : {"", "yesterday", "0001-01-01 00:00:00", "2024-02-30 10:00:00"}) {
    returningPlayer(store, 2, 100);
    store.setString("DateOfExit", date);
    start();
    load("menu");
    EXPECT_EQ(InitScript::Lifes, 2) << "'" << date << "'";
    EXPECT_NEAR(InitScript::RestLifeTimer, 900, 1) << "'" << date << "'";
  }
}

TEST_F(Menus, TimeSpentWithFullLivesEarnsNoLaterLife) {
  returningPlayer(store, 5, 100);
  load("map");
  // An hour is four refill periods. The frames after it let the profile see the new time while the
  // lives are still full.
  platform.clock.advance(3600);
  frames(2);
  InitScript::Instance->SpendLife(1);
  // The refill gets its chance to run after the spend; an hour saved up would put the life
  // straight back.
  frames(2);
  EXPECT_EQ(InitScript::Lifes, 4) << "an hour at full lives is not an hour of refill";
}

TEST_F(Menus, ProfileArithmetic) {
  load("menu");
  InitScript& p = *InitScript::Instance;
  // Lives stop at the cap of 5, whatever is added.
  p.AddLife(3);
  EXPECT_EQ(InitScript::Lifes, 5);
  InitScript::Lifes = 0;
  p.SpendLife(1);
  EXPECT_EQ(InitScript::Lifes, 0) << "no life to spend";
  store.setInt("FireBallBoost", 7);
  p.BuyBoost(BoostType::FireBallBoost, 1, 10);
  EXPECT_EQ(store.getInt("FireBallBoost"), 1) << "a purchase sets the count";
  EXPECT_EQ(p.FireBallBoost, 1);
  // The price of 10 is taken from the 100 gems a new profile starts with.
  EXPECT_EQ(InitScript::Gems, 90);
}

TEST_F(Menus, TheGiftOfLevel177IsGivenOncePerInstall) {
  returningPlayer(store, 5, 100);
  store.setInt("OpenLevel", 177);
  // Repeated visits in one run, then a restart: the 100 gems are added on the first visit only, so
  // the total stays at 200.
  for (int visit = 0; visit < 3; ++visit) {
    load("map");
    frames(5);
  }
  EXPECT_EQ(InitScript::Gems, 200);
  start();
  load("map");
  frames(5);
  EXPECT_EQ(InitScript::Gems, 200) << "not again after a restart";
}

// Counters at the ends of int (an edited or imported store) stay there instead of wrapping round:
// the level-177 gift on 2^31 - 1 gems, the gift's own visit counter, a spend from the lowest balance.
TEST_F(Menus, StoredCountersAtTheEndsOfIntDoNotWrap) {
  constexpr int kMost = std::numeric_limits<int>::max(), kLeast = std::numeric_limits<int>::min();
  returningPlayer(store, 5, kMost);
  store.setInt("OpenLevel", 177);
  // This visit counter is already at the top when level 349 is opened below, so one more visit has
  // to leave it there.
  store.setInt("OnLevel_349", kMost);
  load("map");
  frames(5);
  EXPECT_EQ(InitScript::Gems, kMost);
  EXPECT_EQ(store.getInt("Gems"), kMost);
  EXPECT_GT(store.getInt("OnLevel_177"), 0) << "the gift was given";
  store.setInt("OpenLevel", 349);
  load("map");
  frames(5);
  EXPECT_EQ(store.getInt("OnLevel_349"), kMost);
  // Spending 12 from the lowest int would go below its range, so the result has to stop at the
  // minimum, and that is what gets stored.
  InitScript::Gems = kLeast;
  InitScript::Instance->SpendGems(12);
  EXPECT_EQ(store.getInt("Gems"), kLeast);
}

// A damaged or hand-edited store: lives no play can reach are put right when the profile loads
// (in the store too), and nothing else stored is touched.
TEST_F(Menus, StoredLivesOutOfRangeAreRepairedAtLoadAndTheRestIsKept) {
  struct Case {
    int stored, shown;
  };
  // Values below 0 become 0, values above 5 become 5, and a valid 3 is left alone.
  for (Case c : {Case{-3, 0}, Case{-1, 0}, Case{9, 5}, Case{3, 3}}) {
    SCOPED_TRACE(c.stored);
    e.reset();  // the last run's profile saves its lives as it ends
    returningPlayer(store, c.stored, 42);
    store.setInt("Level.001.StarsCount", 2);
    // Far longer than the 900 s of a period: kept as it is, it would hold back the next life for
    // some thirty years.
    store.setFloat("RestLifeTimer", 1e9f);
    start();
    load("menu");
    EXPECT_EQ(InitScript::Lifes, c.shown);
    EXPECT_EQ(store.getInt("Lifes"), c.shown);
    EXPECT_EQ(textOf(ui("Wallet/Lives/LivesPanel/Lifes")), std::to_string(c.shown));
    // At full lives the label shows no time, so only the other cases can check the countdown.
    if (c.shown < InitScript::CapOfLife) {
      EXPECT_EQ(textOf(ui("Wallet/Lives/LivesPanel/Timer")), "14:59")
          << "the refill runs from a fresh period";
    }
    EXPECT_EQ(InitScript::Gems, 42);
    EXPECT_EQ(store.getInt("Level.001.StarsCount"), 2);
  }
}

class Boosts : public Menus {
 protected:
  void play() {
    load("game");
    untilPlaying();
    // Fire and rainbow boosts change the ball waiting in the catapult, so the tests need one there
    // before they press anything.
    ASSERT_TRUE(runUntil([&] { return waitingBall() != nullptr; }, 300));
  }
  engine::GameObject* waitingBall() const {
    auto* slot = mainscript::catapult();
    // Null while there is no catapult slot or no ball in it, which is what play() waits on.
    return slot ? slot->Busy() : nullptr;
  }
};

TEST_F(Boosts, ABoostWithCountsLeftIsSpentOnThePress) {
  returningPlayer(store, 5, 100);
  store.setInt("FireBallBoost", 2);
  play();
  float moves = LevelData::LimitAmount();
  // Extra moves leave the waiting ball as it is, so the fire boost can still be used right after.
  tap("Boosts/FiveBallsBoost");
  EXPECT_FLOAT_EQ(LevelData::LimitAmount(), moves + 5);
  EXPECT_EQ(store.getInt("FiveBallsBoost"), 2);
  tap("Boosts/FireBallBoost");
  EXPECT_EQ(store.getInt("FireBallBoost"), 1);
  // A boosted ball carries the tag "Ball"; the tests below recognise the rainbow ball by it too.
  EXPECT_EQ(waitingBall()->tag(), "Ball") << "the catapult ball is now the fire ball";
  EXPECT_EQ(textOf(ui("Boosts/FireBallBoost/Badge/FireBallBoost")), "1");
  tap("Boosts/FireBallBoost");
  EXPECT_EQ(store.getInt("FireBallBoost"), 1) << "a second boost on the same ball would be lost";
  tap("Boosts/FiveBallsBoost");
  EXPECT_EQ(store.getInt("FiveBallsBoost"), 2) << "no boost while a boost ball waits";
}

TEST_F(Boosts, NoneLeftOpensTheShopWhereAPurchaseIsUsedAtOnce) {
  returningPlayer(store, 5, 100);
  store.setInt("ColorBallBoost", 0);
  play();
  // A boost with none left shows a plus on its badge instead of a 0.
  EXPECT_EQ(textOf(ui("Boosts/ColorBallBoost/Badge/ColorBallBoost")), "+");
  tap("Boosts/ColorBallBoost");
  ASSERT_TRUE(shown("BoostShop"));
  EXPECT_EQ(state(), GameState::Pause);
  EXPECT_EQ(textOf(ui("BoostShop/Panel/Title")), "Rainbow ball");
  EXPECT_EQ(textOf(ui("BoostShop/Panel/Buy/Price")), "30");
  // Gives the popup time to open before its button is pressed.
  frames(20);
  tap("BoostShop/Panel/Buy");
  EXPECT_EQ(InitScript::Gems, 70);
  // The boost bought is spent on the waiting ball in the same step, so the count is back at 0
  // although 30 gems were paid.
  EXPECT_EQ(store.getInt("ColorBallBoost"), 0);
  EXPECT_EQ(waitingBall()->tag(), "Ball");
  EXPECT_FALSE(shown("BoostShop"));
  EXPECT_TRUE(runUntil([&] { return state() == GameState::Playing; }, 120)) << "play resumes";
  EXPECT_EQ(textOf(ui("Boosts/ColorBallBoost/Badge/ColorBallBoost")), "+");
}

TEST_F(Boosts, WhileABoostedBallWaitsABoostWithNoneLeftOpensItsShopWhichSaysWhatToDo) {
  returningPlayer(store, 5, 100);
  store.setInt("FireBallBoost", 1);
  // Both must be at 0: with some left, pressing them while a boosted ball waits does nothing, as
  // the first boost test shows.
  for (const char* none : {"FiveBallsBoost", "ColorBallBoost"}) store.setInt(none, 0);
  play();
  tap("Boosts/FireBallBoost");
  ASSERT_EQ(waitingBall()->tag(), "Ball") << "a fire ball waits";
  struct Case {
    const char* button;
    const char* title;
    bool sold;  // bought and used at once, or the shop says to shoot first
  };
  // The rainbow boost would replace the ball already boosted, so its shop shows no buy button.
  // Extra moves do not touch the ball and can be sold and used at once.
  for (Case c : {Case{"Boosts/ColorBallBoost", "Rainbow ball", false},
                 Case{"Boosts/FiveBallsBoost", "Extra moves", true}}) {
    SCOPED_TRACE(c.button);
    frames(10);
    tap(c.button);
    ASSERT_TRUE(shown("BoostShop")) << "a boost with none left leads to its shop";
    frames(20);
    EXPECT_EQ(textOf(ui("BoostShop/Panel/Title")), c.title);
    EXPECT_EQ(shown("BoostShop/Panel/Buy"), c.sold);
    EXPECT_EQ(textOf(ui("BoostShop/Panel/Description")).starts_with("Shoot the boosted ball"), !c.sold);
    const float moves = LevelData::LimitAmount();
    if (c.sold) {
      tap("BoostShop/Panel/Buy");
      EXPECT_FLOAT_EQ(LevelData::LimitAmount(), moves + 5);
    } else {
      tap("BoostShop/Panel/Close");
      EXPECT_EQ(InitScript::Gems, 100) << "nothing was sold";
    }
    EXPECT_FALSE(shown("BoostShop"));
    ASSERT_TRUE(runUntil([&] { return state() == GameState::Playing; }, 120));
    EXPECT_EQ(waitingBall()->tag(), "Ball") << "the fire ball is still there";
  }
}

TEST_F(Boosts, TooFewGemsOpenTheGemShopAndChangeNothingElse) {
  // Extra moves cost 20 gems, so 5 gems leave the player 15 short.
  returningPlayer(store, 5, 5);
  store.setInt("FiveBallsBoost", 0);
  play();
  float moves = LevelData::LimitAmount();
  tap("Boosts/FiveBallsBoost");
  frames(20);
  ASSERT_TRUE(shown("BoostShop/Panel/Short")) << "the shop says why it cannot sell";
  EXPECT_EQ(textOf(ui("BoostShop/Panel/Short")), "Not enough gems: you need 15 more");
  EXPECT_EQ(textOf(ui("BoostShop/Panel/Buy/Caption")), "Get gems") << "and where its button leads";
  EXPECT_FALSE(shown("BoostShop/Panel/Buy/Price"));
  tap("BoostShop/Panel/Buy");
  EXPECT_TRUE(shown("GemsShop"));
  // The gem shop opens on top, and the boost shop stays underneath to be returned to.
  EXPECT_TRUE(shown("BoostShop"));
  EXPECT_EQ(InitScript::Gems, 5);
  EXPECT_FLOAT_EQ(LevelData::LimitAmount(), moves);
  tap("GemsShop/Panel/Close");
  EXPECT_EQ(state(), GameState::Pause) << "the shop still holds the level";
  // 5 + 20 = 25 gems cover the price of 20. The open shop has to notice this by itself within the
  // next frames, without being reopened.
  InitScript::Instance->AddGems(20);
  frames(2);
  EXPECT_FALSE(shown("BoostShop/Panel/Short")) << "with gems enough the line goes";
  EXPECT_EQ(textOf(ui("BoostShop/Panel/Buy/Caption")), "Buy");
  EXPECT_EQ(textOf(ui("BoostShop/Panel/Buy/Price")), "20");
  tap("BoostShop/Panel/Close");
  EXPECT_TRUE(runUntil([&] { return state() == GameState::Playing; }, 120));
}

}  // namespace
