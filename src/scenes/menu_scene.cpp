/*
 * Builds the start screen and registers it with the engine as the scene "menu". One builder runs
 * top to bottom: first the world objects (camera, sky, decorative balls), then the profile and
 * sound objects, then the UI under one shared canvas. Order matters in the UI half, because later
 * steps look up or rearrange what earlier ones made. Clicks go to AnimationManager components
 * placed on the button itself or on a holder node.
 */
#include "scenes/menu_scene.h"

#include "ads/AdScreen.h"
#include "art/ball_art.h"
#include "scenes/ad_popups.h"
#include "scenes/game_art.h"
#include "scenes/handedness.h"
#include "scenes/menu_popup_parts.h"
#include "scenes/menu_popups.h"
#include "scenes/menu_widgets.h"
#include "scenes/sound_corners.h"
#include "ui/AnimationManager.h"
#include "ui/Exit_first_Page.h"
#include "ui/ModeBackdrop.h"
#include "widgets/pictures.h"

#include "engine/engine.h"
#include "engine/language/translation.h"
#include "engine/render/camera.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"

#include <fmt/format.h>

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using namespace menu;

void buildBackdrop(engine::Engine& e) {
  registerGameSprites(e);
  e.service<engine::SortingLayers>().setLayers({"Background", "Default", "UI"});
  GameObject& cam = e.createObject("Main Camera");
  cam.setTag("MainCamera");
  auto& camera = cam.addComponent<engine::Camera>();
  // Half the view's height in world units: the camera sees y from -7 to 7, so the balls at -5.37
  // and -4.67 land near the bottom.
  camera.orthographicSize = 7;
  camera.background = Color::fromHex(0x0f2a4f);
  GameObject& bg = e.createObject("Background");
  // The Vertical levels' dusk sky, the first scene a new player meets.
  auto& sr = bg.addComponent<engine::SpriteRenderer>(
      widgets::worldPicture(e, "bg_vertical", layout::kBackground, ModeBackdrop::kDetail));
  sr.size = layout::kBackground;
  sr.sortingLayer = "Background";
}

// A loose cluster of balls at the foot of the screen, between the mute and the settings buttons.
void buildBallCluster(engine::Engine& e) {
  const char* looks[] = {"ball_blue", "ball_red", "ball_green", "ball_yellow", "ball_violet"};
  // Row 0 has six balls from x = -2.0 to 2.0; row 1 has five from -1.6 to 1.6, shifted half a step
  // to sit in the gaps.
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 6 - r; ++c) {
      GameObject& b = e.createObject("Decor");
      b.transform().setPosition({-2.0f + 0.8f * c + 0.4f * r, -5.37f + 0.7f * r});
      // The 3 in the index keeps touching balls different: ball c of the upper row takes look (3 +
      // c) % 5, while the two below it take c % 5 and (c + 1) % 5.
      auto& sr = b.addComponent<engine::SpriteRenderer>(
          e.service<engine::SpriteLibrary>().get(looks[(r * 3 + c) % 5]));
      sr.size = {0.76f, 0.76f};
    }
}

void buildMenu(engine::Engine& e) {
  buildBackdrop(e);
  buildBallCluster(e);
  buildProfileObjects(e);
  GameObject& canvas = sceneCanvas(e);
  buildWallet(e, canvas);
  auto& title = label(e, canvas, "Title", "hexpop", {0, 230}, 110, Palette::gold(), true, 520);
  title.outline = Color::fromHex(0x7a3b10);
  title.shadow = Color::fromHex(0x000000, 0.4f);
  label(e, canvas, "Subtitle", N_("Pop the bubbles, free the stars"), {0, 140}, kTextSize, Palette::light(),
        false, 520);

  // Made without a handler, since its manager lives on the button's own object and can only be
  // added once that exists.
  GameObject& play = button(e, canvas, "PlayMain", N_("Play"), {0, 10}, {300, 110}, ButtonKind::Green, {});
  auto& playManager = play.addComponent<AnimationManager>(false);
  play.getComponent<engine::UIButton>()->onClick = call(playManager, &AnimationManager::Play);
  auto* playLabel = play.findChild("Label")->getComponent<engine::UIText>();
  playLabel->fontSize = 52;
  // The height follows the enlarged font, 52 * 1.4 = 72.8.
  playLabel->size.y = 52 * 1.4f;

  GameObject& help = node(e, canvas, "Help", {0, -110});
  auto& helpManager = help.addComponent<AnimationManager>(false);
  button(e, help, "Info", N_("How to play"), {0, 0}, {300, 84}, ButtonKind::Blue,
         call(helpManager, &AnimationManager::Info));

  buildPromotionCard(e, canvas);
  // The start screen shows the banner: its buttons stand above the strip. The settings strip comes
  // after the promotion card, so it opens over the card.
  buildSettings(e, canvas, AdScreen::kBannerHeight);
  buildMuteButton(e, canvas, AdScreen::kBannerHeight);
  for (const char* name : {"Tutorial", "GemsShop", "LiveShop", "ExitGame", "Notice"})
    buildPopup(e, canvas, name);
  GameObject& exit = e.createObject("ExitFirstPage");
  // Found by name, so the loop above must already have built "ExitGame"; dropping or renaming it
  // there leaves this dialog unset.
  exit.addComponent<Exit_first_Page>().Exit_Dialog = canvas.findChild("ExitGame");
  ensureAdsObject(e);
  // The mute button came after the settings button: both change sides together.
  placeForHand(e);
}

}  // namespace

void registerMenuScenes(engine::Engine& engine) {
  engine.registerScene("menu", buildMenu);
}
