#include "engine/platform/desktop_ad_network.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// Records every event as one word, in order.
struct Recorder {
  std::vector<std::string> events;
  // The callbacks hold a pointer to this recorder, so it must stay where it is for as long as the
  // network may call them.
  AdListener listener() {
    AdListener l;
    l.loaded = [this](AdKind k) { events.push_back(std::string("loaded ") + adKindName(k)); };
    l.failedToLoad = [this](AdKind k, const std::string&) {
      events.push_back(std::string("failed ") + adKindName(k));
    };
    l.opened = [this](AdKind k) { events.push_back(std::string("opened ") + adKindName(k)); };
    l.started = [this](AdKind) { events.push_back("started"); };
    l.closed = [this](AdKind k) { events.push_back(std::string("closed ") + adKindName(k)); };
    l.rewarded = [this](AdKind, int, const std::string&) { events.push_back("rewarded"); };
    return l;
  }
};

void run(DesktopAdNetwork& n, float seconds) {
  // Frames of 1/60 second run until the time is used up, so the total can overshoot by about a
  // frame. The tests leave a margin around each deadline for this.
  for (float t = 0; t < seconds; t += 1 / 60.f) n.update(1 / 60.f);
}

}  // namespace

TEST(DesktopAdNetwork, LoadsAnswerLaterByMode) {
  struct Case {
    AdsMode mode;
    const char* first;
    bool zoneReady;
  };
  for (const Case& c :
       {Case{AdsMode::On, "loaded interstitial", true}, Case{AdsMode::Fail, "failed interstitial", false},
        Case{AdsMode::Off, "failed interstitial", false}}) {
    DesktopAdNetwork n(c.mode);
    Recorder r;
    n.setListener(r.listener());
    n.load(AdKind::Interstitial);
    EXPECT_TRUE(r.events.empty()) << "answers come from update, never inside the request";
    run(n, 1);
    ASSERT_EQ(r.events.size(), 1u);
    EXPECT_EQ(r.events[0], c.first);
    EXPECT_EQ(n.isLoaded(AdKind::Interstitial), c.mode == AdsMode::On);
    // No one asked for this zone: its video loads without a request, and fails under the same
    // modes.
    EXPECT_EQ(n.isZoneReady("rewardedVideo"), c.zoneReady);
    EXPECT_EQ(n.show(AdKind::Interstitial), c.mode == AdsMode::On);
  }
}

TEST(DesktopAdNetwork, InterstitialClosesOnlyAfterItsCountdown) {
  // The timings are the load delay, the interstitial's countdown and the video's length, in
  // seconds.
  DesktopAdNetwork n(AdsMode::On, {0.1f, 3, 4});
  Recorder r;
  n.setListener(r.listener());
  n.load(AdKind::Interstitial);
  run(n, 0.2f);
  ASSERT_TRUE(n.show(AdKind::Interstitial));
  EXPECT_FALSE(n.isLoaded(AdKind::Interstitial)) << "shown once; the game loads the next";
  run(n, 1);
  n.closeShowing();
  EXPECT_EQ(n.showing().what, AdShowing::What::Interstitial) << "closed before its countdown ran out";
  // With the second already run this makes 3.1, just past the countdown of 3.
  run(n, 2.1f);
  EXPECT_TRUE(n.showing().closable());
  n.closeShowing();
  // An update of no length lets the network handle the close without moving its timers on.
  n.update(0);
  EXPECT_FALSE(n.showing().fullScreen());
  EXPECT_EQ(r.events,
            (std::vector<std::string>{"loaded interstitial", "opened interstitial", "closed interstitial"}));
}

TEST(DesktopAdNetwork, RewardedVideoRewardsOnlyWhenWatchedToTheEnd) {
  for (bool skip : {false, true}) {
    DesktopAdNetwork n(AdsMode::On, {0.1f, 3, 4});
    Recorder r;
    n.setListener(r.listener());
    n.load(AdKind::Rewarded);
    run(n, 0.2f);
    // Drops the loaded event, so the expected list starts at the show.
    r.events.clear();
    ASSERT_TRUE(n.show(AdKind::Rewarded));
    run(n, 2);
    // Two of the video's four seconds have run; the tolerance of 0.02 is 0.08 seconds, nearly five
    // frames.
    EXPECT_NEAR(n.showing().progress(), 0.5f, 0.02f);
    if (skip) n.closeShowing();
    run(n, 2.1f);
    EXPECT_FALSE(n.showing().fullScreen());
    std::vector<std::string> expected{"started", "opened rewarded video"};
    // The reward comes before the close, and a skipped video differs only in lacking it.
    if (!skip) expected.push_back("rewarded");
    expected.push_back("closed rewarded video");
    EXPECT_EQ(r.events, expected) << (skip ? "skipped" : "watched");
  }
}

TEST(DesktopAdNetwork, ZoneVideoTellsHowItEndedAndLoadsAgain) {
  DesktopAdNetwork n(AdsMode::On, {0.1f, 3, 1});
  run(n, 0.2f);
  std::vector<ZoneVideoResult> results;
  auto done = [&](ZoneVideoResult result) { results.push_back(result); };
  ASSERT_TRUE(n.showZone("rewardedVideo", done));
  EXPECT_FALSE(n.isZoneReady("rewardedVideo")) << "its next one is not loaded yet";
  EXPECT_TRUE(n.isZoneReady("video")) << "another zone keeps its video";
  EXPECT_FALSE(n.showZone("video", done)) << "one video on screen at a time";
  run(n, 1.1f);
  EXPECT_FALSE(n.showZone("rewardedVideo", done)) << "not loaded again yet";
  run(n, 0.2f);
  ASSERT_TRUE(n.showZone("video", done));
  n.closeShowing();
  n.update(0);
  // One result for each video that was accepted; the two shows refused before this point called
  // nothing back.
  EXPECT_EQ(results, (std::vector<ZoneVideoResult>{ZoneVideoResult::Finished, ZoneVideoResult::Skipped}));
  EXPECT_FALSE(n.showZone("", done));
}

TEST(DesktopAdNetwork, BannerShowsOnceLoadedAndHides) {
  DesktopAdNetwork n;
  n.load(AdKind::Banner);
  // Refused for now, yet the request is remembered: the banner appears by itself once loaded.
  EXPECT_FALSE(n.show(AdKind::Banner));
  run(n, 1);
  EXPECT_TRUE(n.bannerVisible());
  n.hideBanner();
  EXPECT_FALSE(n.bannerVisible());
  // Hiding keeps the loaded banner, so it shows again without another load.
  EXPECT_TRUE(n.show(AdKind::Banner));
  EXPECT_TRUE(n.bannerVisible());
}

TEST(DesktopAdNetwork, ModesByName) {
  EXPECT_EQ(parseAdsMode("on"), AdsMode::On);
  EXPECT_EQ(parseAdsMode("off"), AdsMode::Off);
  EXPECT_EQ(parseAdsMode("fail"), AdsMode::Fail);
  EXPECT_EQ(parseAdsMode("ON"), std::nullopt);
}
