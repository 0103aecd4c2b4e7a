// The popups of a level (won, lost, continue, boost shop, help) and the parts every popup shares.

#include "art/ball_art.h"
#include "profile/InitScript.h"
#include "scenes/ad_popups.h"
#include "scenes/menu_popup_parts.h"
#include "scenes/menu_tutorial.h"
#include "scenes/menu_widgets.h"
#include "ui/BoostShop.h"
#include "ui/Offlineleadboard.h"
#include "ui/Tutorial.h"
#include "ui/VideoOffer.h"
#include "ui/ad_calls.h"
#include "widgets/BackKey.h"

#include "engine/engine.h"
#include "engine/language/translation.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/composed_text.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"

#include <fmt/format.h>

namespace menu {

namespace {

using engine::GameObject;
using engine::Icon;
using engine::Vec2;

// As in the other builders here, popup() gives the panel that takes the children, while the
// returned object is root(p), the whole popup, which also carries the AnimationManager.
GameObject& buildMenuComplete(engine::Engine& e, GameObject& canvas) {
  GameObject& p = popup(e, canvas, "MenuComplete", N_("Level complete!"), {470, 520});
  AnimationManager& m = manager(p);
  // The score labels are children of the star row, so their offsets count from it: -145 in the row
  // is -45 in the panel.
  GameObject& inner = starRow(e, p, "MenuComplete_in", {0, 100}, 100);
  label(e, inner, "ScoreTitle", N_("Score"), {0, -100}, kSmallSize, Palette::text(), true);
  label(e, inner, "Score", "0", {0, -145}, kTitleSize, Palette::title(), true);
  GameObject& next = button(e, p, "Next", N_("Next"), {0, -190}, {260, 88}, ButtonKind::Green,
                            call(m, &AnimationManager::Next));
  // This popup has no close button, so the back key is tied to Next and goes on the same way.
  widgets::backKeyPresses(root(p), next);
  return root(p);
}

GameObject& buildMenuPreGameOver(engine::Engine& e, GameObject& canvas) {
  GameObject& p = popup(e, canvas, "MenuPreGameOver", N_("Out of moves!"), {470, 520});
  AnimationManager& m = manager(p);
  // The plural form and the number shown both come from kContinueMoves, so a new value changes the
  // sentence and the "+" label together.
  engine::composed(label(e, p, "Text", "", {0, 130}, kSmallSize, Palette::text(), false, 430), [] {
    return trnf("Keep playing with {} more move?", "Keep playing with {} more moves?",
                AnimationManager::kContinueMoves, engine::number(AnimationManager::kContinueMoves));
  });
  // The count is drawn over the ball at the same position; it is created second and outlined to
  // stay readable.
  picture(e, p, "Moves", e.service<engine::SpriteLibrary>().get("ball_blue"), {0, 45}, {110, 110});
  label(e, p, "MovesCount", fmt::format("+{}", AnimationManager::kContinueMoves), {0, 45}, kTitleSize,
        Palette::light(), true, 120)
      .outline = engine::Color::fromHex(0x1f5aa8);
  // The button's own caption is empty because three parts share its 300 units: the text from -128
  // to 38, the gem from 50 to 90 and the price centred at 114.
  GameObject& buy =
      button(e, p, "Continue", "", {0, -60}, {300, 92}, ButtonKind::Green, call(m, &AnimationManager::Play));
  label(e, buy, "Caption", N_("Continue"), {-45, 2}, kButtonTextSize, Palette::light(), true, 166);
  picture(e, buy, "Gem", iconSprite(e, Icon::Gem, 40, Palette::light()), {70, 2}, {40, 40});
  // The price shown is read from kContinuePrice, so the label follows that constant.
  label(e, buy, "Price", std::to_string(AnimationManager::kContinuePrice), {114, 2}, kButtonTextSize,
        Palette::light(), true, 60);
  // The watch-a-video way to continue; shown only when a video is ready.
  GameObject& image = node(e, p, "Image", {0, -165});
  // Kept up to date while the offer is open: after a skipped video the button waits for the next.
  auto& offer = image.addComponent<VideoOffer>();
  // The button hangs under the "Image" node and the offer sits on that node, so the two can be
  // switched separately.
  offer.button = &button(e, image, "Video", N_("Watch a video"), {0, 0}, {300, 84}, ButtonKind::Blue,
                         [] { ui::showRewardedZoneVideo(RewardedAdsType::GetGoOn); });
  // Hands over the function itself, not its result, so the offer can ask again while the popup
  // stays open.
  offer.ready = ui::rewardedVideoReady;
  // Also ties the back key to closing, so there is no separate call for it here.
  closeButton(e, p, m);
  return root(p);
}

GameObject& buildMenuGameOver(engine::Engine& e, GameObject& canvas) {
  GameObject& p = popup(e, canvas, "MenuGameOver", N_("Level failed"), {460, 580});
  AnimationManager& m = manager(p);
  label(e, p, "Text", N_("Try again? A retry costs no life."), {0, 140}, kSmallSize, Palette::text(), false,
        420);
  // Retry and the Continue button of "MenuPreGameOver" both lead to Play, and nothing passed here
  // says which popup it was.
  button(e, p, "Retry", N_("Retry"), {0, 50}, {260, 88}, ButtonKind::Green, call(m, &AnimationManager::Play));
  GameObject& map = button(e, p, "Map", N_("Map"), {0, -55}, {260, 84}, ButtonKind::Orange,
                           call(m, &AnimationManager::CloseMenu));
  buildPromotionStrip(e, p, {0, -185});
  // The back key takes the same way out as the Map button, since there is no close button.
  widgets::backKeyPresses(root(p), map);
  return root(p);
}

GameObject& buildBoostShop(engine::Engine& e, GameObject& canvas) {
  GameObject& p = popup(e, canvas, "BoostShop", N_("Boost"), {470, 600});
  AnimationManager& m = manager(p);
  GameObject& dialog = root(p);
  auto& shop = dialog.addComponent<BoostShop>();
  // Icons, titles, descriptions and prices are parallel lists in one order: extra moves, rainbow
  // ball, fire ball. Entry 1 is the rainbow ball at 30 gems; a new boost needs an entry at the
  // same place in all four.
  shop.icons = {boostPicture(e, BoostType::FiveBallsBoost), boostPicture(e, BoostType::ColorBallBoost),
                boostPicture(e, BoostType::FireBallBoost)};
  shop.titles = {N_("Extra moves"), N_("Rainbow ball"), N_("Fire ball")};
  shop.descriptions = {boostLine(BoostType::FiveBallsBoost), boostLine(BoostType::ColorBallBoost),
                       boostLine(BoostType::FireBallBoost)};
  shop.prices = {20, 30, 40};
  // Starts without a picture, as the boost is not known while the popup is being built; the
  // description and price start empty for the same reason.
  shop.icon = &picture(e, p, "Icon", nullptr, {0, 120}, {150, 150});
  // The panel's title shows the boost's name.
  shop.title = p.findChild("Title")->getComponent<engine::UIText>();
  shop.description = &label(e, p, "Description", "", {0, 10}, kSmallSize, Palette::text(), false, 430);
  // Two lines at full size, between the picture and the balance.
  shop.description->wrap = true;
  // Three text heights of room, so two wrapped lines fit with their spacing.
  shop.description->size.y = kSmallSize * 3;
  GameObject& coins = node(e, p, "Coins", {0, -50});
  picture(e, coins, "Gem", iconSprite(e, Icon::Gem, 40, Palette::gem()), {-70, 0}, {40, 40});
  label(e, coins, "YouHave", N_("You have"), {-150, 0}, kSmallSize, Palette::text(), false, 120);
  shop.usersCoins = &label(e, coins, "UsersCoins", "", {-10, 0}, kTextSize, Palette::text(), true, 100);
  // The handler checks this reference before use, so a press after the shop is gone has no effect.
  engine::Ref<BoostShop> ref(&shop);
  GameObject& buy = button(e, p, "Buy", "", {0, -160}, {300, 92}, ButtonKind::Green, [ref] {
    if (ref) ref->BuyBoost();
  });
  shop.buy = &buy;
  // Position and width come from BoostShop's constants, so a shop that moves the caption can put
  // it back to the same layout.
  shop.buyCaption = &label(e, buy, "Caption", N_("Buy"), {BoostShop::kBuyCaptionX, 2}, kButtonTextSize,
                           Palette::light(), true, BoostShop::kBuyCaptionWidth);
  shop.priceGem =
      &picture(e, buy, "Gem", iconSprite(e, Icon::Gem, 44, Palette::light()), {30, 2}, {44, 44}).gameObject();
  shop.price = &label(e, buy, "Price", "", {85, 2}, kButtonTextSize, Palette::light(), true, 70);
  // Sits between the balance at -50 and the top edge of the Buy button at -114, and stays hidden
  // until it is switched on.
  shop.shortOfGems = &label(e, p, "Short", "", {0, -92}, kSmallSize, Palette::heart(), true, 430);
  shop.shortOfGems->gameObject().setActive(false);
  closeButton(e, p, m);
  return dialog;
}

GameObject& buildTutorial(engine::Engine& e, GameObject& canvas) {
  GameObject& p = popup(e, canvas, "Tutorial", N_("How to play"), {480, 660});
  AnimationManager& m = manager(p);
  GameObject& dialog = root(p);
  // The page's picture and text are the first picture and text below the popup.
  auto& tutorial = dialog.addComponent<Tutorial>();
  picture(e, p, "Picture", nullptr, {0, 100}, {400, 250});
  // Up to four lines between the picture and the page buttons.
  engine::UIText& text = label(e, p, "Text", "", {0, -78}, kSmallSize, Palette::text(), false, 420);
  text.wrap = true;
  text.size.y = 96;
  // Texts and pictures are two lists matched by page, so both need the same order.
  tutorial.labels = tutorialTexts();
  tutorial.pictures = tutorialPictures(e);
  engine::Ref<Tutorial> ref(&tutorial);
  // The two arrows end 108 from the middle and the page label reaches 80 either way, so they do
  // not touch.
  button(e, p, "Previous", "<", {-150, -170}, {84, 84}, ButtonKind::Orange, [ref] {
    if (ref) ref->PreviousPage();
  });
  button(e, p, "Next", ">", {150, -170}, {84, 84}, ButtonKind::Orange, [ref] {
    if (ref) ref->NextPage();
  });
  label(e, p, "Page", "", {0, -170}, kSmallSize, Palette::text(), true, 160);
  engine::Ref<AnimationManager> mref(&m);
  // One press makes two calls in a fixed order, PlayTutorial and then CloseMenu, hence the handler
  // written out here instead of call().
  GameObject& ok = button(e, p, "Ok", N_("Got it"), {0, -265}, {240, 84}, ButtonKind::Green, [mref] {
    if (!mref) return;
    mref->PlayTutorial();
    mref->CloseMenu();
  });
  // The back key presses this button, so leaving that way runs PlayTutorial as well.
  widgets::backKeyPresses(dialog, ok);
  return dialog;
}

}  // namespace

// Finds or creates: the first call adds the component to the popup's root and later calls return
// the same one, so every button of a popup works on one manager.
AnimationManager& manager(GameObject& panel) {
  GameObject& r = root(panel);
  if (auto* m = r.getComponent<AnimationManager>()) return *m;
  return r.addComponent<AnimationManager>();
}

void closeButton(engine::Engine& e, GameObject& panel, AnimationManager& m) {
  auto* image = panel.getComponent<engine::UIImage>();
  // The button's centre lies 20 inside the top right corner: a panel of 470 by 520 puts it at 215,
  // 240. A panel without an image has no size to read and is treated as 400 by 400.
  Vec2 half = image ? image->size * 0.5f : Vec2{200, 200};
  GameObject& close = iconButton(e, panel, "Close", Icon::Close, {half.x - 20, half.y - 20}, 84,
                                 ButtonKind::Red, call(m, &AnimationManager::CloseMenu));
  // A popup that uses this needs no backKeyPresses of its own.
  widgets::backKeyPresses(root(panel), close);
}

// `lit` is how many stars show as won, counted from the left; 0 leaves only the empty ones.
GameObject& starRow(engine::Engine& e, GameObject& parent, std::string name, Vec2 pos, float size, int lit) {
  GameObject& row = node(e, parent, std::move(name), pos);
  // For a size of 100 the stars stand at x = -105, 0 and 105, with the middle one 18 higher.
  const float gap = size * 1.05f;
  for (int i = 1; i <= 3; ++i) {
    // The middle star stands a little higher, as on a podium.
    Vec2 at{(static_cast<float>(i) - 2) * gap, i == 2 ? size * 0.18f : 0};
    picture(e, row, fmt::format("Back{}", i), starSprite(e, false, static_cast<int>(size)), at, {size, size});
    // Each lit star covers its empty one exactly. Those beyond `lit` are created too, only
    // inactive, so they can be switched on later without building anything.
    picture(e, row, fmt::format("Star{}", i), starSprite(e, true, static_cast<int>(size)), at, {size, size})
        .gameObject()
        .setActive(i <= lit);
  }
  return row;
}

void bestScore(engine::Engine& e, GameObject& parent, Vec2 pos) {
  GameObject& board = node(e, parent, "Offlineleadboard", pos);
  label(e, board, "Best", N_("Best"), {-70, 0}, kSmallSize, Palette::text(), true, 120);
  GameObject& slot = node(e, board, "Slot");
  label(e, slot, "Score", "", {50, 0}, kTextSize, Palette::title(), true, 180);
  // Added last, when the "Slot" and "Score" children are already in place.
  board.addComponent<Offlineleadboard>();
}

// Builds a new popup on each matching call and keeps no record of earlier ones. Null means the
// name is not a level popup, so the caller has to check the result.
GameObject* buildLevelPopup(engine::Engine& e, GameObject& canvas, std::string_view name) {
  if (name == "MenuComplete") return &buildMenuComplete(e, canvas);
  if (name == "MenuPreGameOver") return &buildMenuPreGameOver(e, canvas);
  if (name == "MenuGameOver") return &buildMenuGameOver(e, canvas);
  if (name == "BoostShop") return &buildBoostShop(e, canvas);
  if (name == "Tutorial") return &buildTutorial(e, canvas);
  return nullptr;
}

}  // namespace menu
