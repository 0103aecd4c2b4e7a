/*
 * Builds the advert widgets once, all hidden, and then each frame copies the ad service's state
 * onto them. The service decides what is showing and for how long; AdScreen::update() advances it,
 * reads showing() and writes only the differences. Buttons never hide an interstitial or video
 * themselves: they call closeShowing(), and the widgets follow when update() sees the new state.
 * The "No reward" popup is apart from this, opened through WatchCompleteApp and closed by its own
 * button.
 */
#include "ads/AdScreen.h"

#include "ads/AdNetworkController.h"
#include "ads/AdsEvents.h"
#include "ads/LevelEditorBase.h"
#include "ads/WatchCompleteApp.h"
#include "game/GamePlay.h"
#include "widgets/BackKey.h"
#include "widgets/pictures.h"
#include "widgets/widgets.h"

#include "engine/engine.h"
#include "engine/language/translation.h"
#include "engine/platform/platform_services.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_element.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"

#include <fmt/format.h>

#include <cmath>
#include <string>

using engine::AdShowing;
using engine::GameObject;
using engine::Vec2;

namespace {

constexpr int kAdCanvasOrder = 100;                       // above every popup of every scene
constexpr float kBannerHeight = AdScreen::kBannerHeight;  // below the pots' rims in no scene

engine::AdNetwork* network(engine::Engine& e) {
  engine::PlatformServices* p = e.platform();
  return p ? p->adNetwork.get() : nullptr;
}

// Used as a plain button callback with nothing captured, so it finds the service through the
// current engine and does nothing if there is none. It leaves the widgets alone; update() hides
// them once showing() has changed.
void closeShowing() {
  if (!engine::Engine::hasCurrent()) return;
  if (engine::AdNetwork* n = network(engine::current())) n->closeShowing();
}

// Leaves in `screen` the pointers that update() needs: the root to switch on and off, the
// countdown text and the two closing buttons.
void buildInterstitial(engine::Engine& e, GameObject& canvas, AdScreen& screen) {
  GameObject& root = e.createObject("Interstitial", &canvas);
  root.addComponent<engine::UIElement>().stretchToParent();
  widgets::dimmer(e, root).getComponent<engine::UIImage>()->color =
      art::palette::color(art::palette::kDim, 0.92f);
  GameObject& card = widgets::panel(e, root, "Panel", {480, 720});
  widgets::label(e, card, "Title", "hexpop", {0, 270}, widgets::TextRole::Title);
  widgets::label(e, card, "Tag", N_("More from your favourite bubble shooter"), {0, 215},
                 widgets::TextRole::Caption);
  struct Feature {
    const char* picture;
    const char* line;
  };
  const Feature features[] = {{"boost_rainbow", N_("Rainbow balls fit any colour")},
                              {"boost_fire", N_("Fire balls burn to the top")},
                              {"boost_plus_five", N_("Five more moves in a pinch")},
                              {"ball_violet", N_("Free animals and stars")}};
  // The four rows sit 75 units apart at 120, 45, -30 and -105, which leaves room above the button
  // at -230. A fifth row would land at -180 and crowd it.
  float y = 120;
  for (const Feature& f : features) {
    GameObject& picture = e.createObject("Picture", &card);
    picture.transform().setLocalPosition({-180, y});
    auto& image = picture.addComponent<engine::UIImage>(widgets::uiPicture(e, f.picture, {56, 56}));
    image.size = {56, 56};
    image.raycastTarget = false;
    widgets::label(e, card, "Feature", f.line, {35, y}, widgets::TextRole::Body, 340);
    y -= 75;
  }
  // Both this and the round close button end the advert; update() hides them until the service
  // says it can be closed.
  screen.playOn =
      &widgets::button(e, card, "Play", N_("Play on"), {0, -230}, art::ButtonStyle::Primary, closeShowing);
  screen.countdown = &widgets::label(e, card, "Countdown", "", {0, -305}, widgets::TextRole::Caption);
  screen.closeButton = &widgets::roundButton(e, card, "Close", engine::Icon::Close, {200, 320},
                                             art::ButtonStyle::Danger, closeShowing);
  widgets::backKeyPresses(root, *screen.closeButton);
  screen.interstitial = &root;
  root.setActive(false);
}

void buildVideo(engine::Engine& e, GameObject& canvas, AdScreen& screen) {
  GameObject& root = e.createObject("RewardedVideo", &canvas);
  root.addComponent<engine::UIElement>().stretchToParent();
  widgets::dimmer(e, root).getComponent<engine::UIImage>()->color =
      art::palette::color(art::palette::kDim, 0.92f);
  GameObject& card = widgets::panel(e, root, "Panel", {480, 440});
  screen.videoTitle = &widgets::label(e, card, "Title", N_("Video"), {0, 150}, widgets::TextRole::Title);
  screen.videoText = &widgets::label(e, card, "Text", "", {0, 80}, widgets::TextRole::Body);
  // The track is 16 wider than the full bar (376 against 360) and 40 high against 24, which leaves
  // a margin of 8 on each side of the fill.
  widgets::plate(e, card, "Track", {screen.progressWidth + 16, 40}, {0, 0});
  GameObject& fill = e.createObject("Fill", &card);
  // With its pivot on the left edge and its position at -180, half of the 360 width, the bar grows
  // rightwards only, as update() changes nothing but its width. A centred pivot would make it
  // spread both ways.
  fill.transform().setLocalPosition({-screen.progressWidth / 2, 0});
  auto& image = fill.addComponent<engine::UIImage>();
  image.color = art::palette::color(art::palette::kGold);
  image.pivot = {0, 0.5f};
  image.size = {0, 24};
  image.raycastTarget = false;
  screen.progressFill = &image;
  screen.videoSeconds = &widgets::label(e, card, "Seconds", "", {0, -55}, widgets::TextRole::Caption);
  // Skip stays available for the whole video; leaving early is what costs the reward.
  widgets::backKeyPresses(
      root, widgets::button(e, card, "Skip", N_("Skip"), {0, -140}, art::ButtonStyle::Danger, closeShowing));
  screen.video = &root;
  root.setActive(false);
}

void buildBanner(engine::Engine& e, GameObject& canvas, AdScreen& screen) {
  // The position is the strip's centre: -480 + 32 gives -448, so a strip 64 high reaches from the
  // bottom edge at -480 up to -416.
  GameObject& strip =
      widgets::plate(e, canvas, "Banner", {540, kBannerHeight}, {0, -480 + kBannerHeight / 2});
  widgets::label(e, strip, "Text", N_("hexpop: new levels every week"), {0, 0}, widgets::TextRole::OnScene,
                 500);
  screen.banner = &strip;
  strip.setActive(false);
}

// The root goes to WatchCompleteApp rather than AdScreen, because this popup follows an unfinished
// video and isn't part of the service's showing state.
void buildNotCompleteWatch(engine::Engine& e, GameObject& canvas, WatchCompleteApp& holder) {
  GameObject& root = e.createObject("NotCompleteWatch", &canvas);
  root.addComponent<engine::UIElement>().stretchToParent();
  widgets::dimmer(e, root);
  GameObject& card = widgets::panel(e, root, "Panel", {440, 340});
  widgets::label(e, card, "Title", N_("No reward"), {0, 100}, widgets::TextRole::Title);
  engine::UIText& text = widgets::label(e, card, "Text", N_("Watch a video to the end to get its reward"),
                                        {0, 20}, widgets::TextRole::Body, 380);
  text.wrap = true;
  text.size.y = 90;
  // The button's callback holds a checked reference, so a press does nothing if the popup has been
  // destroyed.
  engine::Ref<GameObject> ref(&root);
  widgets::backKeyPresses(
      root, widgets::button(e, card, "Ok", N_("OK"), {0, -100}, art::ButtonStyle::Primary, [ref] {
        if (ref) ref->setActive(false);
      }));
  holder.NotCompleteWatch = &root;
  root.setActive(false);
}

}  // namespace

// Starts with the words for the ad network's own video and replaces them for a zone video. An
// empty rewardPromise() marks a zone without a reward and selects the "Advert" wording. Runs once
// as a video appears, so AdsEvents must have set currentReward before it shows the zone.
void AdScreen::showVideoWords(const AdShowing& s) {
  // A video promises only what it grants: the rules' zone videos grant nothing.
  std::string title = N_("Free gems");
  std::string text = trnf("Watch to the end: +{} gem", "Watch to the end: +{} gems",
                          AdNetworkController::kRewardGems, engine::number(AdNetworkController::kRewardGems));
  if (s.what == AdShowing::What::ZoneVideo) {
    text = AdsEvents::THIS ? AdsEvents::THIS->rewardPromise(s.zone) : std::string();
    title = text.empty() ? N_("Advert") : N_("Bonus video");
    if (text.empty()) text = N_("A short advert, then play on");
  }
  if (videoTitle) videoTitle->text = title;
  if (videoText) videoText->text = text;
}

// The service is advanced before its state is read, so the widgets show this frame's state and not
// the last one's.
void AdScreen::update() {
  engine::AdNetwork* n = network(engine());
  if (!n) return;
  // The banner would cover the pots and the launcher of a level, and the map's bottom nodes.
  if (engine().sceneName() == "game" || engine().sceneName() == "map") n->hideBanner();
  n->update(engine().time().deltaTime);
  const AdShowing& s = n->showing();
  const bool isInterstitial = s.what == AdShowing::What::Interstitial;
  const bool isVideo = s.what == AdShowing::What::RewardedVideo || s.what == AdShowing::What::ZoneVideo;
  // A change of advert resets the remembered values to -1, which neither the seconds nor the bar
  // width can be, so the new advert's first frame writes its texts even if its numbers equal the
  // previous advert's.
  if (s.what != shown_) {
    shown_ = s.what;
    shownSeconds_ = -1;
    shownProgress_ = -1;
    if (interstitial) interstitial->setActive(isInterstitial);
    if (video) video->setActive(isVideo);
    if (isVideo) showVideoWords(s);
  }
  // Rounded up, so 4.2 seconds left reads as 5 and 0 appears only when the time has run out. The
  // clamp keeps an overrun from giving a negative number.
  const int seconds = static_cast<int>(std::ceil(std::max(0.0f, s.length - s.elapsed)));
  // Closability is compared as well as the seconds, since it can change while the rounded number
  // stays the same. At that moment the countdown empties and both buttons appear.
  if (isInterstitial && (seconds != shownSeconds_ || s.closable() != shownClosable_)) {
    shownSeconds_ = seconds;
    shownClosable_ = s.closable();
    if (countdown)
      countdown->text = s.closable() ? "" : trf("You can close this in {}", engine::number(seconds));
    if (closeButton) closeButton->setActive(s.closable());
    if (playOn) playOn->setActive(s.closable());
  }
  if (isVideo) {
    // A 360-unit bar moves a pixel at a time at most; finer steps would redraw for nothing.
    const float width = std::round(s.progress() * progressWidth);
    // At progress 0.501 the width is 180.36, rounded to 180, the same as at 0.5, so nothing is
    // written; at 0.503 it becomes 181 and the bar is redrawn.
    if (progressFill && width != shownProgress_) progressFill->size.x = shownProgress_ = width;
    if (videoSeconds && seconds != shownSeconds_) {
      shownSeconds_ = seconds;
      videoSeconds->text = trf("{} s", engine::number(seconds));
    }
  }
  // A full-screen advert hides the strip without telling the service, so the strip returns by
  // itself when the advert ends if the service still has it visible.
  const bool bannerOn = n->bannerVisible() && !s.fullScreen();
  if (bannerOn != shownBanner_ && banner) banner->setActive(shownBanner_ = bannerOn);
}

// Finding the object by name is what keeps it single: it survives scene loads, so later calls
// return here before building anything or setting the hook again.
GameObject& ensureAdsObject(engine::Engine& e) {
  if (GameObject* existing = e.find("AdsEvents")) return *existing;
  // Has to come before the components below: AdNetworkController::awake() copies its identifiers
  // from LevelEditorBase.
  LevelEditorBase::ensureLoaded(e);
  GameObject& root = e.createObject("AdsEvents");
  root.dontDestroyOnLoad();
  GameObject& canvasObject = e.createObject("AdsCanvas", &root);
  canvasObject.addComponent<engine::Canvas>().sortOrder = kAdCanvasOrder;
  auto& screen = root.addComponent<AdScreen>();
  buildBanner(e, canvasObject, screen);
  buildInterstitial(e, canvasObject, screen);
  buildVideo(e, canvasObject, screen);
  auto& watch = root.addComponent<WatchCompleteApp>();
  buildNotCompleteWatch(e, canvasObject, watch);
  root.addComponent<AdNetworkController>();
  root.addComponent<AdsEvents>();
  // The hook captures nothing and looks up AdsEvents::THIS at each call, so it can stay installed
  // after that component is destroyed.
  GamePlay::onStateReported = [](GameState state) {
    if (AdsEvents::THIS) AdsEvents::THIS->CheckAdsEvents(state);
  };
  return root;
}
