/*
 * Builds the menu pieces that thank the player for a reward or point to our other apps, each a
 * small tree of widgets with one component that runs it. The builders make the parts first and
 * then give the component pointers to them. Clicks on the promotions come back through callbacks
 * that play the click sound and then open a store page, call the component or hide the card. Store
 * ids and the gem count come from the ad settings; names, lines and pictures come from the
 * constants below.
 */
#include "scenes/ad_popups.h"

#include "ads/LevelEditorBase.h"
#include "ads/NewPlayerGrace.h"
#include "ads/RewardIcon.h"
#include "ads/promotion.h"
#include "ads/store_links.h"
#include "scenes/menu_popup_parts.h"
#include "scenes/menu_widgets.h"
#include "widgets/BackKey.h"
#include "widgets/pictures.h"
#include "widgets/ui_lookup.h"
#include "widgets/widgets.h"

#include "engine/engine.h"
#include "engine/language/translation.h"
#include "engine/ui/composed_text.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"

#include <fmt/format.h>

#include <string>

namespace menu {

namespace {

using engine::GameObject;
using engine::Icon;
using engine::Vec2;

const LevelEditorBase& adSettings(engine::Engine& e) {
  return LevelEditorBase::ensureLoaded(e);
}

// The pointers refer to string literals, so they stay valid for the whole run. N_ only marks
// `line` for translation; the translated text is looked up where it is shown.
struct Promoted {
  const char* name;
  const char* line;
  const char* picture;
};
// The three apps of ours that the cards show, in the order of their store ids A, B and C.
constexpr Promoted kQuarry{"Quarry", N_("Dig down to the gems"), "ball_green"};
constexpr Promoted kTessel{"Tessel", N_("Fit every tile in"), "ball_violet"};
constexpr Promoted kPebble{"Pebble", N_("Stack the stones"), "ball_yellow"};

// A paper card for one app: its picture, name and line, a button to its store page and a cross.
GameObject& promotionCard(engine::Engine& e, GameObject& parent, const char* name, const Promoted& app,
                          std::function<void()> open) {
  GameObject& card = widgets::panel(e, parent, name, {440, 130});
  GameObject& picture = node(e, card, "Picture", {-168, 0});
  auto& image = picture.addComponent<engine::UIImage>(widgets::uiPicture(e, app.picture, {72, 72}));
  image.size = {72, 72};
  image.raycastTarget = false;
  widgets::label(e, card, "Name", app.name, {-24, 24}, widgets::TextRole::Title, 200).fontSize =
      kButtonTextSize;
  widgets::label(e, card, "Line", app.line, {-24, -20}, widgets::TextRole::Caption, 200);
  widgets::button(e, card, "Look", N_("Look"), {146, 0}, art::ButtonStyle::Secondary, std::move(open),
                  {136, 68});
  // The callback outlives this function, so it holds a Ref and tests it instead of assuming that
  // the card still exists. Closing only deactivates the card, so the pointer NewAdsCustom keeps to
  // it still refers to an object.
  engine::Ref<GameObject> self(&card);
  widgets::roundButton(
      e, card, "Close", Icon::Close, {204, 58}, art::ButtonStyle::Danger,
      [self] {
        widgets::playClick();
        if (self) self->setActive(false);
      },
      64);
  return card;
}

// The id is moved into the callback, which owns its text and needs nothing from the settings
// object when the click comes.
std::function<void()> storePage(std::string id) {
  return [id = std::move(id)] {
    widgets::playClick();
    ads::openStorePage(id);
  };
}

}  // namespace

GameObject& buildRewardPopup(engine::Engine& e, GameObject& canvas) {
  GameObject& p = popup(e, canvas, "Reward", N_("Thank you!"), {440, 440});
  AnimationManager& m = manager(p);
  GameObject& dialog = root(p);
  auto& icon = dialog.addComponent<RewardIcon>();
  // Sprites and captions are parallel lists: entry 0 is the gem with its line, entry 1 the heart
  // with the lives line. A new reward needs an entry in both, at the same index.
  icon.sprites = {iconSprite(e, Icon::Gem, 150, Palette::gem()),
                  iconSprite(e, Icon::Heart, 150, Palette::heart())};
  // Read once while the popup is built, so a later change of rewardedGems does not reach the
  // caption. The wording is chosen when the caption is asked for: in English 1 gives "+1 gem" and
  // 5 gives "+5 gems".
  const int gems = adSettings(e).rewardedGems;
  icon.captions = {[gems] { return trnf("+{} gem", "+{} gems", gems, engine::number(gems)); },
                   [] { return tr("Your lives are full again"); }};
  icon.icon = &picture(e, p, "Icon", icon.sprites[0], {0, 40}, {150, 150});
  icon.caption = &label(e, p, "Text", "", {0, -80}, kTextSize, Palette::text(), true, 400);
  GameObject& ok = button(e, p, "Ok", N_("Great"), {0, -160}, {240, 84}, ButtonKind::Green,
                          call(m, &AnimationManager::CloseMenu));
  widgets::backKeyPresses(dialog, ok);
  return dialog;
}

void buildPromotionCard(engine::Engine& e, GameObject& canvas) {
  const LevelEditorBase& s = adSettings(e);
  GameObject& holder = node(e, canvas, "Promotion", {0, -225});
  holder.addComponent<engine::UIElement>();
  auto& promo = holder.addComponent<NewAdsCustom>();
  // Each card is paired with its store id here: Quarry with A, Tessel with B, Pebble with C. All
  // three fields must be filled before StartCustomAds is called below.
  promo.panelQuarry = &promotionCard(e, holder, "PanelQuarry", kQuarry, storePage(s.promotedAppA));
  promo.panelTessel = &promotionCard(e, holder, "PanelTessel", kTessel, storePage(s.promotedAppB));
  promo.panelPebble = &promotionCard(e, holder, "PanelPebble", kPebble, storePage(s.promotedAppC));
  // The card waits for the second start: a new player meets the game first.
  if (!NewPlayerGrace::holdsBannerAndPromotion()) promo.StartCustomAds();
}

void buildMoreGames(engine::Engine& e, GameObject& panel, Vec2 pos) {
  GameObject& row = node(e, panel, "MoreGames", pos);
  label(e, row, "Caption", N_("More puzzles from us"), {0, 42}, kSmallSize, Palette::text(), true, 400);
  auto& buttons = row.addComponent<ButtonAds>();
  // Both click callbacks share this Ref, so a click that arrives after the component is gone plays
  // its sound and does nothing more.
  engine::Ref<ButtonAds> ref(&buttons);
  buttons.quarrybtn =
      &widgets::button(e, row, "Quarry", kQuarry.name, {-95, -12}, art::ButtonStyle::Secondary,
                       [ref] {
                         widgets::playClick();
                         if (ref) ref->Quarry();
                       },
                       {170, 68});
  buttons.Tesselbtn = &widgets::button(e, row, "Tessel", kTessel.name, {95, -12}, art::ButtonStyle::Secondary,
                                       [ref] {
                                         widgets::playClick();
                                         if (ref) ref->Tessel();
                                       },
                                       {170, 68});
}

void buildPromotionStrip(engine::Engine& e, GameObject& panel, Vec2 pos) {
  GameObject& holder = node(e, panel, "RandomAds", pos);
  auto& strip = holder.addComponent<randomAds>();
  GameObject& shown = node(e, holder, "PanelQuarry");
  // Composed by a function because the app's line must be translated first and then put into a
  // translated pattern; in English it reads "Try Pebble: Stack the stones". The app shown is
  // kPebble, whatever the object and field names say.
  engine::composed(label(e, shown, "Line", "", {0, 30}, kSmallSize, Palette::text(), false, 420),
                   [] { return trf("Try {}: {}", kPebble.name, tr(kPebble.line)); });
  engine::Ref<randomAds> ref(&strip);
  GameObject& look = widgets::button(e, shown, "Look", "", {0, -22}, art::ButtonStyle::Secondary,
                                     [ref] {
                                       widgets::playClick();
                                       if (ref) ref->quarryLink();
                                     },
                                     {250, 68});
  // The button is made with an empty text, then its label gets a composed one. This counts on
  // widgets::button keeping its UIText on a child named "Label".
  engine::composed(*look.findChild("Label")->getComponent<engine::UIText>(),
                   [] { return trf("Get {}", kPebble.name); });
  strip.panelQuarry = &shown;
}

}  // namespace menu
