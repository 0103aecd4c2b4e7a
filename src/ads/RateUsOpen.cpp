/*
 * Builds the rating popup and opens the store pages behind its buttons. buildRateUs puts a
 * RateUsOpen on the popup's root, and the buttons call back into it; both of its links append a
 * store id to the same `url` prefix. LoadDD wraps the same popup in a canvas of its own that
 * outlives the scene.
 */
#include "ads/RateUsOpen.h"

#include "ads/LevelEditorBase.h"
#include "ads/Rate_DontDestroy.h"
#include "ads/store_links.h"
#include "art/style.h"
#include "widgets/BackKey.h"
#include "widgets/widgets.h"

#include "engine/engine.h"
#include "engine/language/translation.h"
#include "engine/platform/platform_services.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_element.h"
#include "engine/ui/ui_text.h"

#include <tuple>

void RateUsOpen::awake() {
  instance = this;
  // A url set beforehand is kept; without a settings object it stays empty.
  if (url.empty() && LevelEditorBase::THIS) url = LevelEditorBase::THIS->storeDetailsUrl;
}

void RateUsOpen::rateLink() {
  engine::PlatformServices* p = engine().platform();
  // Without platform services the engine's default id stands in, so the address still ends in an
  // id.
  const std::string id = p ? p->applicationId : std::string(engine::kDefaultApplicationId);
  ads::openAddress(url + id);
}

void RateUsOpen::quarryLink() {
  if (LevelEditorBase::THIS) ads::openAddress(url + LevelEditorBase::THIS->promotedAppC);
}

void RateDialog::rateCancel(engine::GameObject* popup) {
  if (popup) popup->setActive(false);
}

engine::GameObject& buildRateUs(engine::Engine& e, engine::GameObject& canvas) {
  engine::GameObject& root = e.createObject("RateUs", &canvas);
  root.addComponent<engine::UIElement>().stretchToParent();
  widgets::dimmer(e, root);
  engine::GameObject& card = widgets::panel(e, root, "Panel", {460, 600});
  widgets::label(e, card, "Title", N_("Rate hexpop"), {0, 225}, widgets::TextRole::Title);
  // One sentence on two lines: each keeps to its own line, smaller if it must, so a long
  // translation cannot run into the other half.
  for (auto [name, text, y] : {std::tuple{"Text", N_("A few stars in the store"), 150.0f},
                               std::tuple{"Text2", N_("help us make more levels"), 115.0f}})
    widgets::label(e, card, name, text, {0, y}, widgets::TextRole::Body).size.y = art::type::kBody * 1.3f;
  auto& rate = root.addComponent<RateUsOpen>();
  root.addComponent<RateDialog>();
  // The click handlers capture these Refs, not the C++ references, and cope with an empty one: the
  // links test `ref` first, and rateCancel ignores a null popup.
  engine::Ref<RateUsOpen> ref(&rate);
  engine::Ref<engine::GameObject> self(&root);
  widgets::button(e, card, "Rate", N_("Rate it"), {0, 20}, art::ButtonStyle::Primary, [ref] {
    if (ref) ref->rateLink();
  });
  widgets::button(e, card, "Later", N_("Not now"), {0, -80}, art::ButtonStyle::Secondary,
                  [self] { RateDialog::rateCancel(self.get()); });
  widgets::label(e, card, "Other", N_("Or try another of our puzzles"), {0, -160},
                 widgets::TextRole::Caption);
  // quarryLink opens promoted app C, which is Pebble.
  widgets::button(e, card, "More", "Pebble", {0, -225}, art::ButtonStyle::Warm,
                  [ref] {
                    if (ref) ref->quarryLink();
                  },
                  {200, 64});
  // The back key is tied to the Close button, so both ways out run the same rateCancel.
  widgets::backKeyPresses(
      root, widgets::roundButton(e, card, "Close", engine::Icon::Close, {200, 270}, art::ButtonStyle::Danger,
                                 [self] { RateDialog::rateCancel(self.get()); }));
  // Built hidden; whoever wants the popup must activate it, as LoadDD does.
  root.setActive(false);
  return root;
}

engine::GameObject* Rate_DontDestroy::LoadDD() {
  engine::Engine& e = engine();
  engine::GameObject& holder = e.createObject("RateUsKept");
  holder.addComponent<engine::Canvas>().sortOrder = 50;
  holder.dontDestroyOnLoad();
  engine::GameObject& popup = buildRateUs(e, holder);
  popup.setActive(true);
  // The caller gets the popup, not its holder, so hiding it leaves the kept canvas in place.
  return &popup;
}
