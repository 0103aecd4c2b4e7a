#include "ui/HideCoinText.h"

#include "engine/engine.h"

void HideCoinText::onDestroy() {
  if (instance == this) instance = nullptr;
}

void HideCoinText::update() {
  if (engine().input().backPressed()) engine().loadScene("menu");
}

engine::Routine HideCoinText::hideTextCoin() {
  if (WantToHide) WantToHide->setActive(true);
  co_await engine::wait::seconds(5);
  if (WantToHide) WantToHide->setActive(false);
}
