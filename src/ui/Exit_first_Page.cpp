/*
 * Opens the quit dialog on the back key and handles its buttons; quitting needs a platform that
 * offers the quit service, otherwise Exit_Yes() only clicks.
 */
#include "ui/Exit_first_Page.h"

#include "widgets/BackKey.h"
#include "widgets/ui_lookup.h"

#include "engine/engine.h"
#include "engine/platform/platform_services.h"

void Exit_first_Page::awake() {
  // An object with a parent is left to its scene.
  if (bg_Sounds && !bg_Sounds->parent()) bg_Sounds->dontDestroyOnLoad();
}

void Exit_first_Page::update() {
  if (engine().input().backPressed()) widgets::onBackKey(Exit_Dialog.get());
}

void Exit_first_Page::Close_Button(engine::GameObject& WantToClose) {
  widgets::playClick();
  WantToClose.setActive(false);
}

void Exit_first_Page::Exit_Yes() {
  widgets::playClick();
  if (engine::PlatformServices* p = engine().platform(); p && p->quit) p->quit->requestQuit();
}
