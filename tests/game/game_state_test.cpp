/*
 * Drives the game's state setter and checks what follows: which popup shows, which sound plays,
 * what reaches the settings store and which state comes next. Each test loads the small Vertical
 * level and steps frames until PreTutorial before it starts its own part. Some effects are there
 * as soon as a state is requested, others only after frames have run, so the frame counts are part
 * of what is tested.
 */
#include "level/LevelData.h"
#include "support/game_scene.h"

#include <algorithm>

namespace {

// Counts over the whole list the device keeps, so a sound played earlier in the same test counts
// too.
int playsOf(const engine::NullAudioDevice& audio, std::string_view clip) {
  return static_cast<int>(
      std::count_if(audio.plays().begin(), audio.plays().end(), [&](auto& p) { return p.clip == clip; }));
}

}  // namespace

TEST_F(GameScene, StartGoesFromBlockedGameToPreTutorialAndThePopupLeadsToPlaying) {
  load(kVerticalLevel);
  frames(1);
  EXPECT_EQ(state(), GameState::BlockedGame);
  ASSERT_TRUE(runUntil(GameState::PreTutorial, 60));
  EXPECT_TRUE(popupShown("PreTutorial"));
  popup("PreTutorial")->getComponent<PreTutorial>()->Stop();
  EXPECT_EQ(state(), GameState::Playing);
  EXPECT_FALSE(popupShown("PreTutorial"));
}

TEST_F(GameScene, WinRequestedTwiceStartsItsSequenceOnce) {
  load(kVerticalLevel);
  ASSERT_TRUE(runUntil(GameState::PreTutorial));
  GamePlay::Instance->setGameStatus(GameState::Playing);
  GamePlay::Instance->setGameStatus(GameState::Win);
  // Pause in between makes the second Win a real change of state; a second Win straight after the
  // first would only repeat the current state.
  GamePlay::Instance->setGameStatus(GameState::Pause);
  GamePlay::Instance->setGameStatus(GameState::Win);
  frames(2);
  EXPECT_TRUE(GamePlay::Instance->winStarted);
  EXPECT_TRUE(popupShown("LevelCleared"));
  EXPECT_EQ(playsOf(audio(), "winSound"), 1);
}

TEST_F(GameScene, WaitAfterCloseRequestedAgainRestartsTheOneSecondDelay) {
  load(kVerticalLevel);
  ASSERT_TRUE(runUntil(GameState::PreTutorial));
  GamePlay::Instance->setGameStatus(GameState::WaitAfterClose);
  frames(36);  // 0.6 s
  GamePlay::Instance->setGameStatus(GameState::WaitAfterClose);
  // 36 + 48 frames are 1.4 s after the first request, so a delay that had not restarted would
  // already have ended. The 18 frames further down bring the second delay to 1.1 s, just past its
  // end.
  frames(48);  // 0.8 s after the restart
  EXPECT_EQ(state(), GameState::WaitAfterClose);
  frames(18);
  EXPECT_EQ(state(), GameState::Playing);
}

TEST_F(GameScene, ResumingAfterACloseKeepsAStateReachedMeanwhile) {
  load(kVerticalLevel);
  ASSERT_TRUE(runUntil(GameState::PreTutorial));
  popup("PreTutorial")->setActive(false);
  for (GameState reached : {GameState::GameOver, GameState::Win, GameState::Pause}) {
    // Written to the field, not through the setter, so each round starts from Playing whatever
    // state the last one ended in.
    GamePlay::Instance->gameStatus = GameState::Playing;
    GamePlay::Instance->setGameStatus(GameState::WaitAfterClose);
    frames(30);
    GamePlay::Instance->setGameStatus(reached);
    // 30 + 45 frames are 1.25 s after WaitAfterClose began, past the one second after which it
    // would resume to Playing. The state reached in between must still stand.
    frames(45);
    EXPECT_EQ(state(), reached) << static_cast<int>(reached);
  }
  // The loop enters GameOver once, so a second play would mean that its sequence had started
  // again.
  EXPECT_EQ(playsOf(audio(), "OutOfMoves"), 1);
}

TEST_F(GameScene, StateSetterRules) {
  load(kVerticalLevel);
  ASSERT_TRUE(runUntil(GameState::PreTutorial));
  popup("PreTutorial")->setActive(false);
  // PreTutorial is taken from both states, but its popup shows only when coming from Pause.
  // Tutorial stays Tutorial only from Playing; from Pause or WaitForTarget2 the same request ends
  // in Playing.
  struct Case {
    GameState from, request, expected;
    bool popup;
  } cases[] = {
      {GameState::Playing, GameState::PreTutorial, GameState::PreTutorial, false},
      {GameState::Pause, GameState::PreTutorial, GameState::PreTutorial, true},
      {GameState::Playing, GameState::Tutorial, GameState::Tutorial, false},
      {GameState::Pause, GameState::Tutorial, GameState::Playing, false},
      {GameState::WaitForTarget2, GameState::Tutorial, GameState::Playing, false},
      {GameState::Pause, GameState::Pause, GameState::Pause, false},
  };
  for (const Case& c : cases) {
    GamePlay::Instance->gameStatus = c.from;
    GamePlay::Instance->setGameStatus(c.request);
    EXPECT_EQ(state(), c.expected) << static_cast<int>(c.from) << " -> " << static_cast<int>(c.request);
    EXPECT_EQ(popupShown("PreTutorial"), c.popup) << static_cast<int>(c.from);
    // Hidden again so that the next case sees only a popup that its own request has shown.
    popup("PreTutorial")->setActive(false);
  }
}

TEST_F(GameScene, StateChangesAreReportedBeforeTheyTakeEffect) {
  load(kVerticalLevel);
  ASSERT_TRUE(runUntil(GameState::PreTutorial));
  std::vector<GameState> seen;
  GamePlay::onStateReported = [&](GameState s) { seen.push_back(s); };
  GamePlay::Instance->setGameStatus(GameState::Playing);
  // A repeat of the current state is not reported: three requests leave two entries in seen.
  GamePlay::Instance->setGameStatus(GameState::Playing);
  GamePlay::Instance->setGameStatus(GameState::Pause);
  // The callback is static and holds a reference to the local vector, so it must be cleared before
  // this test returns.
  GamePlay::onStateReported = {};
  EXPECT_EQ(seen, (std::vector<GameState>{GameState::Playing, GameState::Pause}));
}

TEST_F(GameScene, LoseShowsOutOfMovesThenTheOfferToContinue) {
  load(kVerticalLevel);
  ASSERT_TRUE(runUntil(GameState::PreTutorial));
  GamePlay::Instance->setGameStatus(GameState::Playing);
  // Running out of moves while Playing is enough: the next frame turns the state to GameOver
  // without a request from the test.
  LevelData::LimitAmount(0);
  frames(1);
  EXPECT_EQ(state(), GameState::GameOver);
  EXPECT_TRUE(popupShown("OutOfMoves"));
  EXPECT_EQ(playsOf(audio(), "OutOfMoves"), 1);
  frames(95);
  EXPECT_FALSE(popupShown("OutOfMoves"));
  EXPECT_TRUE(popupShown("MenuPreGameOver"));
}

TEST_F(GameScene, QuittingDuringTheWinSequenceKeepsWhatTheLevelEarned) {
  std::filesystem::path file = dir / "settings.db";
  ASSERT_TRUE(store.open(file));
  load(kVerticalLevel, 4);
  ASSERT_TRUE(runUntil(GameState::PreTutorial));
  GamePlay::Instance->setGameStatus(GameState::Playing);
  // The level's star marks are 100/200/300, so 250 passes two of them and earns 2 stars.
  mainscript::setScore(250);
  frames(1);
  GamePlay::Instance->setGameStatus(GameState::Win);
  frames(30);  // well inside the sequence: nothing stored yet
  EXPECT_FALSE(store.has("Level.004.StarsCount"));
  // Quitting stores the result itself, without waiting for the sequence to get there. The level
  // number is padded to three digits in the stars key but not in the score key.
  e.notifyQuit();
  EXPECT_EQ(store.getInt("Level.004.StarsCount"), 2);
  EXPECT_EQ(store.getInt("Score4"), 250);
}

TEST_F(GameScene, WinStoresStarsAndBestScoreOnlyWhenBetter) {
  std::filesystem::path file = dir / "settings.db";
  ASSERT_TRUE(store.open(file));
  // The stored values are set so that one is beaten and one is not: 2 stars replace 1, while 250
  // leaves the 5000 alone. The two are compared separately.
  store.setInt("Level.012.StarsCount", 1);
  store.setInt("Score12", 5000);
  load(kVerticalLevel, 12);
  ASSERT_TRUE(runUntil(GameState::PreTutorial));
  GamePlay::Instance->setGameStatus(GameState::Playing);
  mainscript::setScore(250);
  frames(1);
  EXPECT_EQ(mainscript::Instance->stars, 2);
  // With no moves left the win has none to turn into bonus shots, which could change the score.
  LevelData::LimitAmount(0);
  // The balls the win drops would score in the pots; keep the score where the test set it.
  if (auto* pots = e.find("PotGroup")) pots->setActive(false);
  GamePlay::Instance->setGameStatus(GameState::Win);
  frames(60 * 8);
  EXPECT_TRUE(popupShown("MenuComplete"));
  EXPECT_FALSE(popupShown("LevelCleared"));
  EXPECT_EQ(playsOf(audio(), "aplauds"), 1);

  // A second store reads the file after the first has closed it, so the values checked come from
  // disk and not from memory.
  engine::SettingsStore reopened;
  store.close();
  reopened.open(file);
  EXPECT_EQ(reopened.getInt("Level.012.StarsCount"), 2);
  EXPECT_EQ(reopened.getInt("Score12"), 5000);
  EXPECT_EQ(starsKey(7), "Level.007.StarsCount");
  EXPECT_EQ(starsKey(123), "Level.123.StarsCount");
  EXPECT_EQ(scoreKey(12), "Score12");
}

TEST_F(GameScene, WinTurnsEveryMoveLeftIntoABonusShotOneAFrame) {
  load(kVerticalLevel);
  ASSERT_TRUE(runUntil(GameState::PreTutorial));
  popup("PreTutorial")->setActive(false);
  GamePlay::Instance->setGameStatus(GameState::Playing);
  Grid* catapult = find("boxCatapult")->getComponent<Grid>();
  // Waits up to two seconds for the catapult to hold a ball, so that the win starts with a shot
  // ready.
  for (int i = 0; i < 120 && !catapult->Busy(); ++i) frames(1);
  ASSERT_NE(catapult->Busy(), nullptr);
  LevelData::LimitAmount(5);
  GamePlay::Instance->setGameStatus(GameState::Win);
  int shots = 0;
  for (int i = 0; i < 60 * 10 && LevelData::LimitAmount() > 0; ++i) {
    float before = LevelData::LimitAmount();
    frames(1);
    float spent = before - LevelData::LimitAmount();
    // Each frame may spend one move at most, so the 5 moves must go in 5 separate frames. The shot
    // count below would come out lower if two went together.
    EXPECT_LE(spent, 1) << "frame " << i;
    if (spent > 0) ++shots;
  }
  EXPECT_EQ(shots, 5);
  EXPECT_EQ(LevelData::LimitAmount(), 0);
  for (int i = 0; i < 60 * 15 && !popupShown("MenuComplete"); ++i) frames(1);
  EXPECT_TRUE(popupShown("MenuComplete"));
}

TEST_F(GameScene, DevelopmentKeysWinLoseAndSetMoves) {
#ifdef NDEBUG
  GTEST_SKIP() << "development keys exist in debug builds only";
#endif
  load(kVerticalLevel);
  ASSERT_TRUE(runUntil(GameState::PreTutorial));
  GamePlay::Instance->setGameStatus(GameState::Playing);
  GamePlay::pressDevelopmentKey('M');
  frames(1);
  EXPECT_EQ(LevelData::LimitAmount(), 1);
  GamePlay::pressDevelopmentKey('L');
  frames(1);
  EXPECT_EQ(state(), GameState::GameOver);
  EXPECT_EQ(LevelData::LimitAmount(), 0);
}
