/*
 * Fills the sprite library with the game scene's pictures and switches the colour balls and goal
 * scenes between plain and symbol versions. Most pictures are registered once, while the switched
 * ones are registered again on every call, according to the stored setting. Both versions go into
 * the library under the plain name, so code that looks a picture up does not need to know the
 * setting. Changing the setting stores it, refreshes the library, then walks the live objects and
 * replaces the pictures they already hold.
 */
#include "scenes/game_art.h"

#include "art/ball_art.h"
#include "ball/ColorBallScript.h"
#include "ball/DrawLine.h"
#include "game/PreTutorial.h"
#include "scenes/menu_tutorial.h"
#include "ui/Tutorial.h"
#include "widgets/pictures.h"

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "engine/store/settings_store.h"
#include "engine/ui/ui_image.h"

#include <map>
#include <string>
#include <string_view>

namespace {

using engine::Vec2;

constexpr std::string_view kSymbol = "_symbol";
const char* const kGoalPictures[] = {"pre_vertical", "pre_animals", "pre_rounded"};

// Registration and switchedName both build names here, so a ball registered under a name is
// recognised by the same name when the switch changes.
std::string ballSpriteName(art::BallLook look) {
  if (look == art::BallLook::Rainbow) return "boost_rainbow";
  if (look == art::BallLook::Fire) return "boost_fire";
  return "ball_" + std::string(art::ballTag(look));
}

float ballWorld(art::BallLook look) {
  if (look == art::BallLook::Animal) return kAnimalWorld;
  if (look == art::BallLook::CenterBall) return kCenterBallWorld;
  return kBallWorld;
}

// A picture under another name, drawn when it is first shown and kept for every engine. The
// symbol balls answer to the plain balls' names, so whatever finds a ball by its name
// (ColorBallScript) does not notice the switch.
engine::SpritePtr renamed(const engine::SpritePtr& picture, const std::string& name) {
  // Keyed by the source picture's id, so asking again for the same picture returns the same
  // renamed sprite, under the name given the first time. The drawing function captures the source
  // and so keeps it alive until its pixels are needed.
  static std::map<uint64_t, engine::SpritePtr> kept;
  engine::SpritePtr& sprite = kept[picture->id];
  if (!sprite)
    sprite = engine::Sprite::makeLazy(
        picture->pixelWidth(), picture->pixelHeight(), [picture] { return picture->pixels(); },
        picture->pixelsPerUnit, name, picture->pivot);
  return sprite;
}

// The pictures that change with the colour-blind switch: the colour balls and the goal scenes.
void registerSwitchedPictures(engine::Engine& engine, bool symbols) {
  auto& lib = engine.service<engine::SpriteLibrary>();
  std::string suffix(symbols ? kSymbol : "");
  for (art::BallLook look : art::allBallLooks()) {
    if (!art::hasSymbol(look)) continue;
    std::string name = ballSpriteName(look);
    lib.add(name, renamed(widgets::worldPicture(engine, name + suffix, {kBallWorld, kBallWorld}), name));
  }
  // Unlike the balls, the goal scenes are added without renaming, so a sprite may still carry the
  // suffix in its own name; switchedName strips it for that reason.
  for (const char* goal : kGoalPictures) lib.add(goal, widgets::uiPicture(engine, goal + suffix, {320, 200}));
}

// The library's name for a picture that the switch changes, or empty.
std::string switchedName(const engine::SpritePtr& sprite) {
  if (!sprite) return {};
  std::string_view name = sprite->name;
  // With the suffix gone, both versions lead to one library name: "pre_vertical_symbol" and
  // "pre_vertical" both give "pre_vertical". A name that matches no goal or symbol ball gives an
  // empty string, and swapPicture then leaves the sprite alone.
  if (name.ends_with(kSymbol)) name.remove_suffix(kSymbol.size());
  for (const char* goal : kGoalPictures)
    if (name == goal) return std::string(name);
  for (art::BallLook look : art::allBallLooks())
    if (art::hasSymbol(look) && name == ballSpriteName(look)) return std::string(name);
  return {};
}

void swapPicture(engine::SpritePtr& sprite, const engine::SpriteLibrary& lib) {
  if (std::string name = switchedName(sprite); !name.empty()) sprite = lib.get(name);
}

}  // namespace

void registerGameSprites(engine::Engine& engine) {
  auto& lib = engine.service<engine::SpriteLibrary>();
  // "ball_blue" stands for the whole set: once it is there, the block is skipped. If
  // ballSpriteName stopped producing that name, everything would be registered again on each call.
  if (!lib.has("ball_blue")) {
    // Each picture is drawn the first time a frame shows it, at the screen's real pixels.
    auto world = [&](const std::string& name, Vec2 size) {
      lib.add(name, widgets::worldPicture(engine, name, size));
    };
    auto canvas = [&](const std::string& name, Vec2 size) {
      lib.add(name, widgets::uiPicture(engine, name, size));
    };
    // This covers every look in its plain form; those with a symbol are added again by
    // registerSwitchedPictures, which therefore has to come after this block.
    for (art::BallLook look : art::allBallLooks()) {
      float size = ballWorld(look);
      world(ballSpriteName(look), {size, size});
    }
    world("target_star", {kBallWorld, kBallWorld});
    for (const char* particle : {"explosion", "flame", "soft"}) world(particle, {0.32f, 0.32f});
    world("aim_dot", {0.27f, 0.27f});
    world("fire_glow", {1.6f, 1.6f});
    world("wall", layout::kWall);
    world("top_bar", layout::kTopBar);
    world("top_border", layout::kTopBorder);
    world("shelf", layout::kShelf);
    world("launcher_base", layout::kLauncherBase);
    world("launcher_arrow", layout::kLauncherArrow);
    world("slot_change", layout::kSlot);
    world("launcher_ring", {0.6f, 0.6f});
    for (int i = 0; i < 5; ++i) world("pot" + std::to_string(i), layout::kPot);
    for (const char* praise : {"praise_good", "praise_perfect", "praise_wonderful"})
      canvas(praise, layout::kRibbon);
  }
  registerSwitchedPictures(engine, ballSymbolsOn(engine));
}

// Without a store, or with nothing stored, the symbols are off; any stored value other than 0
// turns them on.
bool ballSymbolsOn(engine::Engine& engine) {
  return engine.store() && engine.store()->getInt(kColourBlindKey, 0) != 0;
}

void setBallSymbols(engine::Engine& engine, bool on) {
  // The choice must be stored before registerGameSprites runs, because that function reads it back
  // through ballSymbolsOn. The library must in turn be refreshed before the loop, which takes its
  // replacements from there.
  if (engine::SettingsStore* store = engine.store()) {
    store->setInt(kColourBlindKey, on ? 1 : 0);
    store->flush();
  }
  registerGameSprites(engine);
  const auto& lib = engine.service<engine::SpriteLibrary>();
  for (const auto& object : engine.objects()) {
    if (auto* sr = object->getComponent<engine::SpriteRenderer>()) swapPicture(sr->sprite, lib);
    if (auto* image = object->getComponent<engine::UIImage>()) swapPicture(image->sprite, lib);
    // A ball keeps a list of looks besides the picture its renderer shows, so both are switched;
    // otherwise the list would still hold the old versions.
    if (auto* look = object->getComponent<ColorBallScript>())
      for (engine::SpritePtr& s : look->sprites) swapPicture(s, lib);
    if (auto* pre = object->getComponent<PreTutorial>())
      for (engine::SpritePtr& s : pre->pictures) swapPicture(s, lib);
    if (auto* help = object->getComponent<Tutorial>()) {
      // The new pictures alone do not touch the page on show, so the current page is shown again.
      help->pictures = menu::tutorialPictures(engine);
      help->showPage(help->page());
    }
    if (auto* line = object->getComponent<DrawLine>()) line->symbolDots = on;
  }
}
