/*
 * Tests what the pots do with balls that fall into them, and also the praise banner and the splash
 * sounds. The pot tests let a ball made from the prefab fall from just above a pot, run frames
 * until something changes, and compare the score, the target counter, the launcher's ball and the
 * recorded sounds with what was there before. Frames stand for time at 60 a second, and the checks
 * sit a few frames on either side of a limit.
 */
#include "ball/Perfect.h"
#include "ball/Pot.h"
#include "ball/SoundParticle.h"
#include "scenes/pots_content.h"
#include "sound/SoundBase.h"
#include "support/played_scene.h"

#include "engine/render/text_renderer.h"
#include "engine/ui/ui_image.h"

namespace {

using engine::GameObject;
using engine::Vec2;
using Pots = PlayedScene;

const std::string kField = verticalLevel(" 1 3 1 3 1 3 1 3 1 3 1\n");

class PotCatch : public PlayedScene {
 protected:
  std::vector<Pot*> pots() { return e.findComponents<Pot>(); }
  // Looks a pot up by its base score, which the multiplier does not change: the pot of 20 is still
  // found as 20 while its label reads 40. The throw makes a wrong value fail the test instead of
  // handing back no pot.
  Pot& potWorth(int score) {
    for (Pot* p : pots())
      if (p->score == score) return *p;
    throw std::runtime_error("no such pot");
  }
  /// A ball made like a field ball, let go as a falling ball just above the pot.
  GameObject* dropAbove(Pot& pot, float dx = 0, const char* tag = nullptr) {
    GameObject* o = e.instantiate("Prefabs/Ball", pot.transform().position() + Vec2{dx, 1.2f});
    if (tag) o->setTag(tag);
    // This call gives the ball its sideways push, so the velocity can be zeroed only after it. In
    // the other order the push would remain and the ball could miss the pot.
    o->getComponent<ball>()->StartFall();
    // Straight down, without the fall's random sideways push.
    o->getComponent<engine::Rigidbody>()->setVelocity({0, 0});
    return o;
  }
};

TEST_F(PotCatch, TheRowOfPotsStandsUnderTheFieldWithItsValues) {
  load(kField);
  GameObject* group = e.find("PotGroup");
  ASSERT_NE(group, nullptr);
  auto row = group->getComponentsInChildren<Pot>();
  ASSERT_EQ(row.size(), std::size(kPotValues));
  frames(1);
  for (size_t i = 0; i < row.size(); ++i) {
    EXPECT_EQ(row[i]->score, kPotValues[i]);
    EXPECT_EQ(row[i]->label->text, std::to_string(kPotValues[i]));
    EXPECT_LT(row[i]->transform().position().y, -6);
    if (i > 0) {
      EXPECT_GT(row[i]->transform().position().x, row[i - 1]->transform().position().x);
    }
  }
}

TEST_F(PotCatch, APotShowsAndAwardsItsValueTimesTheMultiplier) {
  load(kField);
  Pot& pot = potWorth(20);
  mainscript::doubleScore = 2;
  frames(1);
  EXPECT_EQ(pot.label->text, "40");
  int before = mainscript::Score();
  engine::Ref<GameObject> b = dropAbove(pot);
  ASSERT_TRUE(runUntil([&] { return !b; }, 120));
  EXPECT_EQ(mainscript::Score() - before, 40);
  bool shown = false;
  // The pot's own label reads 40 too, so texts whose parent is a pot are left out of the search.
  for (auto* t : e.findComponents<engine::TextRenderer>())
    shown |= t->text == "40" && !t->gameObject().parent()->getComponent<Pot>();
  EXPECT_TRUE(shown) << "a floating 40";
}

TEST_F(PotCatch, TenBallsAtOnceScoreTenTimesButPopAtMostThrice) {
  load(kField);
  int before = mainscript::Score();
  audio().clearPlays();
  int expected = 0;
  std::vector<engine::Ref<GameObject>> balls;
  for (Pot* p : pots())
    for (float dx : {-0.35f, 0.35f}) {
      balls.emplace_back(dropAbove(*p, dx));
      // Adding up base scores is enough because this test leaves the multiplier as it is after
      // loading, where a pot awards its plain score.
      expected += p->score;
    }
  ASSERT_EQ(balls.size(), 10u);
  // They land together, well within 0.2 s.
  ASSERT_TRUE(runUntil(
      [&] { return std::none_of(balls.begin(), balls.end(), [](auto& r) { return bool(r); }); }, 120));
  EXPECT_EQ(mainscript::Score() - before, expected);
  EXPECT_GE(clipCount("pops"), 1);
  EXPECT_LE(clipCount("pops"), 3);
  // 15 frames are 0.25 s, just past the window of 0.2 s.
  frames(15);
  EXPECT_EQ(ms().potSounds, 0) << "the sound window closes after 0.2 s";
}

TEST_F(PotCatch, ACaughtBallStillMarkedAsFlyingFreesTheLauncherButScoresNothing) {
  load(kField);
  for (bool flying : {true, false}) {
    SCOPED_TRACE(flying);
    GameObject& other = e.createObject("ballElsewhere");
    Pot& pot = potWorth(100);
    engine::Ref<GameObject> b = dropAbove(pot);
    b->getComponent<ball>()->setTarget = flying;
    // In the first round the caught ball itself holds the launcher's place, which has to be
    // emptied. In the second another object holds it and must stay there, so a pot may not clear
    // the place for every ball it takes.
    ms().newBall2 = flying ? b.get() : &other;
    int score = mainscript::Score();
    ASSERT_TRUE(runUntil([&] { return !b; }, 120));
    EXPECT_EQ(ms().newBall2.get(), flying ? nullptr : &other);
    EXPECT_EQ(mainscript::Score() - score, flying ? 0 : pot.value()) << "a shot that attached to nothing";
    e.destroy(&other);
    frames(1);
  }
}

TEST_F(PotCatch, ACentreBallAddsATargetAndGoesAfterItsFarewell) {
  load(kField);
  int targets = ms().TargetCounter;
  int score = mainscript::Score();
  engine::Ref<GameObject> centre = dropAbove(*pots()[2], 0, "centerball");
  // The counter goes up at the catch, while the ball is still there. It stays through the 1.8 s
  // below and is gone after 116 frames, about 1.93 s.
  ASSERT_TRUE(runUntil([&] { return ms().TargetCounter != targets; }, 120));
  EXPECT_EQ(ms().TargetCounter, targets + 1);
  EXPECT_EQ(mainscript::Score(), score) << "a centre ball is not scored";
  frames(108);  // 1.8 s
  ASSERT_TRUE(centre);
  EXPECT_EQ(ms().TargetCounter, targets + 1) << "counted once";
  frames(8);
  EXPECT_FALSE(centre);
}

TEST_F(Pots, ThePraiseBannerShowsOnePictureWithItsSoundForTwoSeconds) {
  load(kField);
  GameObject* banner = ms().perfect.get();
  ASSERT_NE(banner, nullptr);
  EXPECT_FALSE(banner->activeSelf());
  auto& perfect = *banner->getComponent<Perfect>();
  const char* sounds[] = {"GoodSound", "PerfectSound", "WonderfulSound"};
  std::set<int> seen;
  for (int i = 0; i < 8; ++i) {
    audio().clearPlays();
    banner->setActive(true);
    // One index chooses both the picture and its sound, so `images` and the names in `sounds` have
    // to keep the same order.
    int k = perfect.shown;
    ASSERT_GE(k, 0);
    ASSERT_LT(k, 3);
    seen.insert(k);
    EXPECT_EQ(banner->getComponent<engine::UIImage>()->sprite, perfect.images[k]);
    EXPECT_EQ(clipCount(sounds[k]), 1);
    banner->setActive(true);
    EXPECT_EQ(audio().plays().size(), 1u) << "switching it on again while shown changes nothing";
    // 119 frames are 1.98 s, still inside the two seconds, and the two frames that follow bring it
    // to 2.02 s.
    frames(119);
    EXPECT_TRUE(banner->activeSelf());
    frames(2);
    EXPECT_FALSE(banner->activeSelf());
  }
  EXPECT_GT(seen.size(), 1u);
}

TEST_F(Pots, ABannerWithoutPicturesStillSwitchesItselfOff) {
  load(kField);
  GameObject* banner = ms().perfect.get();
  ASSERT_NE(banner, nullptr);
  // With no pictures there is no index to choose, yet the timer that hides the banner must run all
  // the same, or it would stay on the screen.
  banner->getComponent<Perfect>()->images.clear();
  banner->setActive(true);
  frames(121);
  EXPECT_FALSE(banner->activeSelf());
}

TEST_F(Pots, SoundParticlePlaysASwishAndAHit) {
  load(kField);
  auto& sp = e.createObject("Splash").addComponent<SoundParticle>();
  audio().clearPlays();
  sp.Stop();
  sp.Hit();
  ASSERT_EQ(audio().plays().size(), 2u);
  // The swish comes from `Stop` and the hit from `Hit`, recorded in the order of the calls.
  EXPECT_EQ(audio().plays()[0].clip, SoundBase::Instance->swish.front().name());
  EXPECT_EQ(audio().plays()[1].clip, "hit");
}

}  // namespace
