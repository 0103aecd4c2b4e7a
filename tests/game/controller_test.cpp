/*
 * Loads small level texts into the game scene, runs it frame by frame and checks how the
 * controller decides wins and losses, scores, combos, ball swaps and sounds. Most tests enter
 * through play(), which takes the scene past its opening popup, then set the controller's fields
 * directly and run frames so that its own checks react. Much of the state is class-wide and
 * outlives a scene, so one test dirties it on purpose and expects a load to reset it. Tests that
 * need several fresh scenes call TearDown and SetUp themselves.
 */
#include "ball/ColorBallScript.h"
#include "ball/DrawLine.h"
#include "ball/ball.h"
#include "game/Button.h"
#include "game/MissionManager.h"
#include "level/LevelData.h"
#include "sound/SoundBase.h"
#include "support/game_scene.h"
#include "ui/FloatingScore.h"
#include "ui/Tutorial.h"

#include "engine/render/text_renderer.h"

#include <algorithm>
#include <set>

namespace {

// Gives the clips in the order they were played and leaves the music out, so that a test can
// compare the whole list of effects.
std::vector<std::string> clipsPlayed(const engine::NullAudioDevice& audio) {
  std::vector<std::string> out;
  for (auto& p : audio.plays())
    if (!p.music) out.push_back(p.clip);
  return out;
}

// Has no cell with 7, the value that counts as a target in this mode, so its total of targets is
// 0.
const char* kAnimalsWithoutAnimals =
    "MODE 1\nSIZE 11/70\nLIMIT 0/20\nCOLOR LIMIT 3\nSTARS 10/20/30\n1 2 3 1 2 3\n";
// The 7 is the only ball on the field, so nothing is left to clear once it has flown away.
const char* kRoundedCentreOnly =
    "MODE 2\nSIZE 11/70\nLIMIT 0/20\nCOLOR LIMIT 3\nSTARS 10/20/30\n0 0 0 0 0 7\n";

}  // namespace

// Only play() sets m, to the controller of the scene it has just loaded. Tests that call load()
// directly use mainscript::Instance or the class-wide fields.
class Controller : public GameScene {
 protected:
  void play(const char* level) {
    load(level);
    ASSERT_TRUE(runUntil(GameState::PreTutorial));
    // The popup is hidden and the state set by hand, so no frame has run in the Playing state when
    // a test takes over. The first frames(1) is then the first one in which the end checks can
    // act.
    popup("PreTutorial")->setActive(false);
    GamePlay::Instance->setGameStatus(GameState::Playing);
    m = mainscript::Instance;
  }
  mainscript* m = nullptr;
};

TEST_F(Controller, EndChecksFireInTheirOrderOncePerFrame) {
  play(kVerticalLevel);
  // A win condition met in the frame the moves run out wins.
  m->TargetCounter = 6;
  LevelData::LimitAmount(0);
  frames(1);
  EXPECT_EQ(state(), GameState::Win);
}

TEST_F(Controller, NoMovesLeftLosesOnlyOnceTheShotHasEnded) {
  play(kVerticalLevel);
  LevelData::LimitAmount(0);
  // Any live object will do here: the controller only has to see that a shot is still under way.
  // The loss is held back for as long as this is set, here for three frames, and comes in the
  // first frame after it is cleared.
  m->newBall = e.find("boxCatapult");
  frames(3);
  EXPECT_EQ(state(), GameState::Playing);
  m->newBall = nullptr;
  frames(1);
  EXPECT_EQ(state(), GameState::GameOver);
}

TEST_F(Controller, VerticalNeedsSixTargets) {
  play(kVerticalLevel);
  m->TargetCounter = 5;
  frames(2);
  EXPECT_EQ(state(), GameState::Playing);
  m->TargetCounter = 6;
  frames(1);
  EXPECT_EQ(state(), GameState::Win);
}

TEST_F(Controller, AnimalsLevelWithoutAnimalsIsWonInItsFirstPlayingFrame) {
  play(kAnimalsWithoutAnimals);
  EXPECT_EQ(m->TotalTargets, 0);
  frames(1);
  EXPECT_EQ(state(), GameState::Win);
}

TEST_F(Controller, AnimalsAreCountedIntoTotalTargets) {
  // Two cells with 7 in the first row and one in the second make 3. One frame after loading is
  // enough, with no need to reach the Playing state.
  load("MODE 1\nSIZE 11/70\nLIMIT 0/20\nCOLOR LIMIT 3\nSTARS 10/20/30\n1 7 3 7 2 3\n0 7\n");
  frames(1);
  EXPECT_EQ(mainscript::Instance->TotalTargets, 3);
}

TEST_F(Controller, FreedCentreBallFliesAwayAndWinsTheRoundedLevel) {
  play(kRoundedCentreOnly);
  engine::GameObject* centre = e.findWithTag("centerball");
  ASSERT_NE(centre, nullptr);
  // The Ref turns false once the object is destroyed, which a plain pointer could not tell.
  engine::Ref<engine::GameObject> ref(centre);
  m->CheckFreeChicken();
  frames(2);
  EXPECT_EQ(state(), GameState::WaitForTarget2);
  // Three seconds at 60 frames a second, with ten frames to spare. The target is counted and the
  // level won by then; the ball itself may take a little longer to be destroyed.
  frames(60 * 3 + 10);
  EXPECT_EQ(m->TargetCounter, 1);
  EXPECT_EQ(state(), GameState::Win);
  frames(40);
  EXPECT_FALSE(ref);
}

TEST_F(Controller, RoundedFieldClearedWithoutACentreBallIsWonNotHeld) {
  play("MODE 2\nSIZE 11/70\nLIMIT 0/20\nCOLOR LIMIT 3\nSTARS 10/20/30\n0 0 0 0 0 1\n");
  // With no 7 on the field, no centre ball can ever be counted, so the win has to come from the
  // field being empty.
  m->destroyAllballs();
  frames(60 * 3 + 10);
  EXPECT_EQ(state(), GameState::Win);
}

TEST_F(Controller, StarsFollowTheThresholdsAndNeverDrop) {
  play(kVerticalLevel);
  struct Case {
    // The rows run in order on the same scene. The last one puts the score back to 0 after 300 and
    // still expects three stars.
    int score, stars;
  } cases[] = {{0, 0}, {99, 0}, {100, 1}, {200, 2}, {299, 2}, {300, 3}, {0, 3}};
  for (const Case& c : cases) {
    mainscript::setScore(c.score);
    m->UpdateStars();
    EXPECT_EQ(m->stars, c.stars) << c.score;
  }
}

TEST_F(Controller, ComboPlaysRisingSoundsAndDoublesScoresFromSix) {
  play(kVerticalLevel);
  audio().clearPlays();
  // Each count plays the clip one below it, so 1 plays combo0 and 5 plays combo4, and doubling is
  // still off at 5.
  for (int v = 1; v <= 5; ++v) m->setComboCount(v);
  EXPECT_EQ(clipsPlayed(audio()),
            (std::vector<std::string>{"combo0", "combo1", "combo2", "combo3", "combo4"}));
  EXPECT_EQ(mainscript::doubleScore, 1);
  EXPECT_FALSE(m->FireEffect->activeSelf());

  audio().clearPlays();
  // One call with 7 plays combo5 twice. It is the last of the six clips, so higher counts stay on
  // it.
  m->setComboCount(7);
  EXPECT_EQ(clipsPlayed(audio()), (std::vector<std::string>{"combo5", "combo5"}));
  EXPECT_EQ(mainscript::doubleScore, 2);
  EXPECT_TRUE(m->FireEffect->activeSelf());

  audio().clearPlays();
  m->setComboCount(0);
  EXPECT_TRUE(clipsPlayed(audio()).empty());
  EXPECT_EQ(mainscript::doubleScore, 1);
  EXPECT_FALSE(m->FireEffect->activeSelf());
}

TEST_F(Controller, PopupScoreAddsAndFloatsUnderCanvasScore) {
  play(kVerticalLevel);
  mainscript::setScore(40);
  m->PopupScore(60, {1, 2});
  EXPECT_EQ(mainscript::Score(), 100);
  engine::GameObject* holder = e.find("CanvasScore");
  ASSERT_EQ(holder->children().size(), 1u);
  // The text sits somewhere below the holder's child, so it is searched for through the children.
  EXPECT_EQ(holder->children()[0]->getComponentInChildren<engine::TextRenderer>()->text, "60");
  frames(70);
  EXPECT_TRUE(holder->children().empty());
}

TEST_F(Controller, ScoresLandingTogetherShowAsOneNumberThatFades) {
  play(kVerticalLevel);
  // The floating scores on screen: their texts, and the lowest opacity among them.
  auto shown = [&](float& faintest) {
    // A multiset, because two numbers with the same text can be on screen at once.
    std::multiset<std::string> texts;
    faintest = 1;
    for (auto* t : e.findComponents<engine::TextRenderer>()) {
      engine::GameObject* root = t->gameObject().parent();
      // Only a text whose direct parent carries FloatingScore counts, which keeps the scene's
      // other texts out.
      if (!t->enabled() || !root || !root->getComponent<FloatingScore>()) continue;
      texts.insert(t->text);
      faintest = std::min(faintest, t->color.a);
    }
    return texts;
  };
  // A pot catching three balls at once, and a burst far away a few frames later.
  for (int i = 0; i < 3; ++i) m->PopupScore(50, {-1.5f, -5.3f});
  frames(3);
  // Only 0.2 from the pot's number, so it joins that one: 3 * 50 + 20 = 170. The 30 lands far away
  // and gets a number of its own.
  m->PopupScore(20, {-1.7f, -5.3f});
  m->PopupScore(30, {2, 3});
  frames(1);
  float faintest = 0;
  EXPECT_EQ(shown(faintest), (std::multiset<std::string>{"170", "30"}));
  EXPECT_EQ(mainscript::Score(), 200);
  // A third of a second on, the pot's total still counts; the burst's does not. The burst's
  // number has risen; the pot's stays on its rim, under the buttons beside the launcher.
  frames(20);
  // Finds the first enabled text with this value. Without one it returns -100, which fails both
  // height checks below.
  auto heightOf = [&](const std::string& value) {
    for (auto* t : e.findComponents<engine::TextRenderer>())
      if (t->enabled() && t->text == value) return t->transform().position().y;
    return -100.0f;
  };
  EXPECT_GT(heightOf("30"), 3.4f);
  EXPECT_NEAR(heightOf("170"), -5.3f - FloatingScore::kPotDrop + FloatingScore::kPotRise, 0.02f);
  // The pot's number takes the 50 and becomes 220. The burst's number no longer takes any, so the
  // same spot now shows a second 30 beside the old one.
  m->PopupScore(50, {-1.5f, -5.3f});
  m->PopupScore(30, {2, 3});
  frames(1);
  EXPECT_EQ(shown(faintest), (std::multiset<std::string>{"220", "30", "30"}));
  // Fully faded before it goes.
  frames(35);
  // shown() starts faintest at 1 again, so a value below 0.2 also proves that a number is still on
  // screen.
  shown(faintest);
  EXPECT_LT(faintest, 0.2f);
}

TEST_F(Controller, AFloatingScorePopsInAFewSizesOnly) {
  // A text is drawn (and kept) for each size it is shown at: a smooth pop would make one a frame.
  play(kVerticalLevel);
  m->PopupScore(60, {1, 2});
  // Collects each distinct height scale seen over 50 frames. The floats are compared exactly, so a
  // smooth change would add a size with nearly every frame.
  std::set<float> sizes;
  for (int i = 0; i < 50; ++i) {
    frames(1);
    for (auto* t : e.findComponents<engine::TextRenderer>())
      if (t->enabled() && t->text == "60") sizes.insert(t->transform().lossyScale().y);
  }
  EXPECT_GE(sizes.size(), 2u) << "it pops";
  EXPECT_LE(sizes.size(), 3u);
}

TEST_F(Controller, CatapultBallTakesAColourStillOnTheField) {
  play("MODE 0\nSIZE 11/70\nLIMIT 0/20\nCOLOR LIMIT 3\nSTARS 10/20/30\n3 1 3 1 3 1\n");
  Grid* slot = mainscript::catapult();
  // The field holds just red and blue balls, so a yellow one in the catapult has to change colour.
  engine::GameObject* b = creatorBall::Instance->createBall({0, -4.6f}, BallColor::yellow, true, 1);
  b->getComponent<ColorBallScript>()->SetColor(BallColor::yellow);
  // The slot's old ball is destroyed before the slot is given the new one, so that it is not left
  // behind without a slot.
  if (engine::GameObject* old = slot->Busy()) e.destroy(old);
  slot->setBusy(b);
  frames(1);
  EXPECT_TRUE(b->compareTag("red") || b->compareTag("blue")) << b->tag();

  // A boost ball keeps its look and locks the swap.
  b->setTag("Ball");
  frames(1);
  EXPECT_EQ(b->tag(), "Ball");
  EXPECT_TRUE(Button::goChange);
}

TEST_F(Controller, SwapTappedTwiceDuringItsMoveSwapsOnce) {
  play(kVerticalLevel);
  Grid* catapult = mainscript::catapult();
  Grid* second = m->boxSecond->getComponent<Grid>();
  // Both slots must be filled before the front ball is looked at, or a null would be followed. The
  // loop below gives the balls up to 180 frames to arrive.
  auto ready = [&] {
    return catapult->Busy() && second->Busy() && catapult->Busy()->getComponent<ball>()->newBall;
  };
  for (int i = 0; i < 180 && !ready(); ++i) frames(1);
  // Taken before the swap, since the slots' occupants are what changes.
  engine::Ref<engine::GameObject> front = catapult->Busy(), back = second->Busy();
  ASSERT_TRUE(front && back);
  m->ChangeBoost();
  frames(3);
  // Three frames on, the balls are still moving. If this tap counted too, they would change back
  // and the slots would end up as they began.
  m->ChangeBoost();
  frames(30);
  EXPECT_EQ(catapult->Busy(), back.get());
  EXPECT_EQ(second->Busy(), front.get());
  EXPECT_TRUE(back->getComponent<ball>()->newBall);
  EXPECT_FALSE(front->getComponent<ball>()->newBall);
}

TEST_F(Controller, ColoursOnTheFieldSkipSpecialBallsInOrderOfDiscovery) {
  play("MODE 0\nSIZE 11/70\nLIMIT 0/20\nCOLOR LIMIT 3\nSTARS 10/20/30\n3 7 1 3 1 5\n");
  m->GetColorsInGame();
  // Reading 3 7 1 3 1 5: red gets 0, the 7 is passed over, blue gets 1, the repeated red and blue
  // add nothing, and yellow gets 2.
  EXPECT_EQ(mainscript::colorsDict,
            (std::map<int, BallColor>{{0, BallColor::red}, {1, BallColor::blue}, {2, BallColor::yellow}}));
}

TEST_F(Controller, SettledShotSpendsAMove) {
  play(kVerticalLevel);
  float before = LevelData::LimitAmount();
  // Any ball can stand in for the settled shot. The controller takes off one move and clears the
  // field, so the same shot is not charged again in the next frame.
  m->checkBall = e.find("-Meshes/-Ball")->children().front();
  frames(1);
  EXPECT_EQ(LevelData::LimitAmount(), before - 1);
  EXPECT_FALSE(m->checkBall);
}

TEST_F(Controller, BadLevelFilesStopTheFieldWithOneLineNamingTheFileAndLine) {
  struct Case {
    std::string text;
    // The first text has a letter among the cells, the second only two star thresholds where three
    // belong. Both errors are on the third line.
    std::string expect;
  } cases[] = {{"MODE 0\nSIZE 11/70\n1 2 x 3\n", "line 3"}, {"MODE 0\nSIZE 11/70\nSTARS 1/2\n", "line 3"}};
  for (const Case& c : cases) {
    std::vector<std::string> lines;
    engine::log::ScopedSink sink(
        [&](engine::log::Level, std::string_view, std::string_view msg) { lines.emplace_back(msg); });
    // Gives each case a new scene. The calls stay paired with the framework's own SetUp before the
    // test and TearDown after it.
    TearDown();
    SetUp();
    // Set again after SetUp, so that the lines logged by load() are collected whatever sink SetUp
    // has put in place.
    engine::log::setSink(
        [&](engine::log::Level, std::string_view, std::string_view msg) { lines.emplace_back(msg); });
    load(c.text);
    frames(2);
    EXPECT_TRUE(gameSceneFailed());
    EXPECT_NE(gameSceneError().find("level.txt"), std::string::npos) << gameSceneError();
    EXPECT_NE(gameSceneError().find(c.expect), std::string::npos) << gameSceneError();
    // Two frames have run, so an error logged again in each frame would be counted twice.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](auto& l) { return l.find("level.txt") != std::string::npos; }),
              1);
    EXPECT_TRUE(creatorBall::Instance->squares.empty());
  }
}

TEST_F(Controller, MissingLevelResourceFailsTheScene) {
  load("", 999);
  frames(2);
  EXPECT_TRUE(gameSceneFailed());
  EXPECT_NE(gameSceneError().find("Levels/999"), std::string::npos);
  // A good level after the bad one shows that the failure does not stick to later scenes.
  load(kVerticalLevel);
  frames(1);
  EXPECT_FALSE(gameSceneFailed());
}

TEST(MissionManagerTest, WinsWhenEveryRequestedGoalIsReached) {
  LevelData::requestMissions = {Mission(100, MissionType::Stars), Mission(2, MissionType::Entity)};
  MissionManager manager;
  EXPECT_EQ(MissionManager::Instance, &manager);
  manager.InitScore(LevelData::requestMissions);
  // The first goal is met in full here, and the manager must still wait for the second.
  manager.AddScore(100, MissionType::Stars);
  EXPECT_FALSE(manager.IsWin());
  manager.AddScore(2, MissionType::Entity);
  EXPECT_TRUE(manager.IsWin());
  EXPECT_EQ(manager.GetMission(MissionType::Stars)->amount, 100);
  EXPECT_FALSE(manager.GetMission(MissionType::CircleEntity));
  // The list is class-wide and would otherwise be carried into later tests.
  LevelData::requestMissions.clear();
}

TEST(TutorialTest, EntriesForTheTeachingLevels) {
  // The round-field page on the first Rounded level, the stars page on a Vertical one, the special
  // balls' pages where each first appears; level 26 (Animals) shows no round-field page.
  const std::pair<int, int> cases[] = {{1, 0},   {3, 11},  {4, 4},   {5, 3},  {8, 7},   {9, -1},
                                       {11, 8},  {15, 9},  {17, 10}, {20, 2}, {22, 13}, {26, -1},
                                       {32, 14}, {41, 12}, {43, 15}, {42, -1}};
  // -1 means that the level has no page. Level 42 lies between two levels that have one, so the
  // lookup must match single levels and not ranges.
  for (auto [level, entry] : cases) EXPECT_EQ(Tutorial::entryForLevel(level), entry) << level;
}

TEST_F(Controller, SoundHolderCarriesEveryClipAndTheMusicLoops) {
  play(kVerticalLevel);
  SoundBase* s = SoundBase::Instance;
  ASSERT_NE(s, nullptr);
  // The names count from 0, so six clips end at combo5, and combo6 must give null below.
  EXPECT_EQ(s->combo.size(), 6u);
  EXPECT_EQ(s->swish.size(), 2u);
  for (const char* name : {"click",          "bug",      "pops",         "hit",        "spark",
                           "black_hole",     "winSound", "aplauds",      "OutOfMoves", "gameOver",
                           "scoringStar",    "alert",    "coins",        "GoodSound",  "PerfectSound",
                           "WonderfulSound", "power2",   "bugDissapier", "boiling",    "kreakWheel",
                           "scoring",        "Boom",     "power3",       "combo5",     "swish1"}) {
    ASSERT_NE(s->clipNamed(name), nullptr) << name;
    EXPECT_FALSE(s->clipNamed(name)->empty()) << name;
  }
  EXPECT_EQ(s->clipNamed("combo6"), nullptr);
  auto music = std::find_if(audio().plays().begin(), audio().plays().end(), [](auto& p) { return p.music; });
  ASSERT_NE(music, audio().plays().end());
  EXPECT_TRUE(music->loop);
}

TEST_F(Controller, ClassWideFieldsStartFreshInEachScene) {
  // What a scene left behind when it ended mid-combo with a score, the liana lit, a boost ball
  // ready, a swap running, the aim drawn and the field's load failed.
  mainscript::setScore(900);
  mainscript::doubleScore = 2;
  mainscript::ElectricBoost = true;
  mainscript::StopControl = true;
  mainscript::stage = 3;
  mainscript::lastBall = {1, 2};
  mainscript::colorsDict = {{0, BallColor::violet}};
  Button::goChange = true;
  Grid::waitForAnim = true;
  DrawLine::waypoints = {engine::Vec2{1, 1}, engine::Vec2{2, 2}, engine::Vec2{3, 3}};
  ball::shots = 5;
  creatorBall::loadError = "while loading 'x': no such level file";
  load(kVerticalLevel);
  // Before the new scene's first frame: nothing of the last play is left.
  EXPECT_EQ(mainscript::Score(), 0);
  EXPECT_EQ(mainscript::doubleScore, 1);
  EXPECT_FALSE(mainscript::ElectricBoost);
  EXPECT_FALSE(mainscript::StopControl);
  EXPECT_EQ(mainscript::stage, 1);
  EXPECT_EQ(mainscript::lastBall, (engine::Vec2{}));
  EXPECT_TRUE(mainscript::colorsDict.empty());
  EXPECT_FALSE(Button::goChange);
  EXPECT_FALSE(Grid::waitForAnim);
  EXPECT_EQ(DrawLine::waypoints, (std::array<engine::Vec2, 3>{}));
  EXPECT_EQ(ball::shots, 0);
  EXPECT_FALSE(gameSceneFailed());
  // The frames up to the popup must not bring the old values back either.
  ASSERT_TRUE(runUntil(GameState::PreTutorial));
  EXPECT_EQ(mainscript::doubleScore, 1);
  EXPECT_FALSE(mainscript::ElectricBoost);
}

TEST_F(Controller, OneShotsOverlapAndTheSoundSwitchMutesThemButNotTheMusic) {
  struct Case {
    int sound;
    float volume;
  } cases[] = {{1, 1.0f}, {0, 0.0f}};
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    // Written before play() loads the scene, so that its sounds start out with these settings.
    store.setInt("Sound", c.sound);
    store.setInt("Music", 1);
    play(kVerticalLevel);
    audio().clearPlays();
    SoundBase* s = SoundBase::Instance;
    s->PlayOneShot(s->pops);
    s->PlayOneShot(s->hit);
    s->PlayOneShot(s->pops);
    // A muted shot is still played, at volume 0, so the count is 3 in both cases.
    ASSERT_EQ(audio().plays().size(), 3u) << c.sound;
    for (auto& p : audio().plays()) EXPECT_FLOAT_EQ(p.volume, c.volume) << p.clip;
    // The three clips sound together, over the music.
    if (c.volume > 0) {
      // Two pops, one hit and the music: the second pop must not cut off the first.
      EXPECT_GE(audio().playingCount(), 4);
    }
    EXPECT_FLOAT_EQ(audio().musicVolume(), 1.0f) << c.sound;
  }
}

TEST_F(Controller, TheArcadeDropStepsEveryBallDownARowAndAddsANewTopRow) {
  play(kVerticalLevel);
  // Lets the balls come to rest, so that the heights noted below are final ones.
  frames(60);
  std::vector<std::pair<engine::Ref<engine::GameObject>, float>> before;
  for (auto* child : m->Balls->children()) before.push_back({child, child->transform().position().y});
  ASSERT_EQ(before.size(), 32u);
  m->dropDown();
  frames(60);
  // Compares each ball with its own earlier height. The Refs also show that no ball was destroyed
  // and replaced on the way.
  for (auto& [b, y] : before) {
    ASSERT_TRUE(b);
    EXPECT_NEAR(b->transform().position().y, y - 0.58f, 0.02f) << b->name();
  }
  // The 11 extra children are the new top row; the old balls are all still there.
  EXPECT_EQ(m->Balls->children().size(), before.size() + 11);
}
