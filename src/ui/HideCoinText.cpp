/*
 * Shows a timed line of text and handles the back key, handing over a fallback that loads the menu
 * scene.
 */
#include "ui/HideCoinText.h"

#include "widgets/BackKey.h"
#include "widgets/ui_lookup.h"

#include "engine/engine.h"
#include "engine/ui/ui_text.h"

void HideCoinText::onDestroy() {
  if (instance == this) instance = nullptr;
}

void HideCoinText::update() {
  if (!engine().input().backPressed()) return;
  engine::Engine* e = &engine();
  widgets::onBackKey(widgets::canvasChild("ExitGame"), [e] { e->loadScene("menu"); });
}

engine::Routine HideCoinText::hideTextCoin() {
  if (WantToHide) WantToHide->setActive(true);
  co_await engine::wait::seconds(5);
  if (WantToHide) WantToHide->setActive(false);
}

void HideCoinText::show(const std::string& text) {
  if (!WantToHide) return;
  if (auto* label = WantToHide->getComponentInChildren<engine::UIText>(true)) label->text = text;
  // Ends the earlier countdown: for texts shown at 0 and 3 seconds, it would hide the second at 5
  // instead of 8.
  stopRoutine(shown_);
  shown_ = startRoutine(hideTextCoin());
}
