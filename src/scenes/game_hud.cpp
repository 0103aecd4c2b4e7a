#include "scenes/game_hud.h"

#include "art/ball_art.h"
#include "art/effects_art.h"
#include "scenes/menu_popup_parts.h"
#include "scenes/menu_tutorial.h"
#include "scenes/menu_widgets.h"
#include "ui/Counter.h"
#include "ui/HandedPlacement.h"
#include "ui/ProgressBarScript.h"
#include "ui/ProgressStarMarks.h"
#include "ui/TargetIcon.h"

#include "engine/engine.h"
#include "engine/language/translation.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_slider.h"
#include "engine/ui/ui_text.h"

#include <fmt/format.h>

namespace menu {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

constexpr float kBarWidth = 170;

// A counter over the scene: a small caption above a big number, on a plate.
engine::UIText& counterPlate(engine::Engine& e, GameObject& parent, std::string name, std::string caption,
                             Vec2 pos, float width) {
  // The plate takes the counter's name plus "Plate", so "Moves" gives "MovesPlate" with a "Moves"
  // label inside. The name is copied here and moved only into that label, so the order matters.
  engine::UIImage& back = plate(e, parent, name + "Plate", {width, 76}, pos);
  // The counters only show: a shot aimed through them still goes.
  back.raycastTarget = false;
  GameObject& p = back.gameObject();
  label(e, p, "Caption", std::move(caption), {0, 22}, kSmallSize, Palette::light(), true, width);
  engine::UIText& value =
      label(e, p, std::move(name), "", {0, -8}, kButtonTextSize, Palette::light(), true, width);
  value.gameObject().addComponent<Counter>();
  return value;
}

void buildScoreBar(engine::Engine& e, GameObject& scorePlate) {
  GameObject& bar = node(e, scorePlate, "Bar", {0, -26});
  auto& track = bar.addComponent<engine::UIImage>();
  track.color = Color::fromHex(0x000000, 0.45f);
  track.size = {kBarWidth, 12};
  track.raycastTarget = false;
  GameObject& fillObject = node(e, bar, "Fill");
  auto& fill = fillObject.addComponent<engine::UIImage>();
  fill.color = Palette::gold();
  fill.anchorMin = {0, 0};
  fill.anchorMax = {1, 1};
  fill.pivot = {0, 0.5f};
  fill.size = {0, 0};
  fill.raycastTarget = false;
  auto& slider = bar.addComponent<engine::UISlider>();
  slider.interactable = false;
  slider.fill = &fill;
  slider.setValue(1, false);
  bar.addComponent<ProgressBarScript>();
  auto& marks = bar.addComponent<ProgressStarMarks>();
  for (int i = 0; i < 3; ++i) {
    // The tick across the bar is where the fill earns the star; the star over it may stand aside.
    GameObject& mark = node(e, bar, fmt::format("Mark{}", i + 1));
    GameObject& star = node(e, mark, "Star");
    picture(e, star, "Dim", starSprite(e, false, 24), {}, {24, 24});
    picture(e, star, "Lit", starSprite(e, true, 24), {}, {24, 24}).gameObject().setActive(false);
    marks.marks[static_cast<size_t>(i)] = &mark;
    marks.stars[static_cast<size_t>(i)] = &star;
  }
  // After the stars, so a star standing aside never hides another's tick: a light line with dark
  // edges, seen over the track, the fill and a star alike.
  for (int i = 0; i < 3; ++i) {
    GameObject& tick = node(e, bar, fmt::format("Tick{}", i + 1));
    for (auto [color, width] : {std::pair{Palette::outline(), 5.0f}, std::pair{Palette::light(), 2.0f}}) {
      auto& line = node(e, tick, "Line").addComponent<engine::UIImage>();
      line.color = color;
      line.size = {width, 20};
      line.raycastTarget = false;
    }
    marks.ticks[static_cast<size_t>(i)] = &tick;
  }
}

// A boost button by the launcher, with its count (or "+") on a badge.
GameObject& boostButton(engine::Engine& e, GameObject& row, const char* name, const char* counterName,
                        BoostType type, Vec2 pos, void (AnimationManager::*use)()) {
  // The play icon and empty callback are placeholders, replaced below once the picture and the
  // AnimationManager exist.
  GameObject& b = iconButton(e, row, name, engine::Icon::Play, pos, 66, ButtonKind::Orange, {});
  // Both lookups are used directly, so iconButton has to supply an "Icon" child that carries a
  // UIImage.
  GameObject* icon = b.findChild("Icon");
  auto* image = icon->getComponent<engine::UIImage>();
  image->sprite = boostPicture(e, type);
  image->size = {48, 48};
  auto& m = b.addComponent<AnimationManager>(false);
  b.getComponent<engine::UIButton>()->onClick = call(m, use);
  b.addComponent<HandedPlacement>();
  GameObject& badge = plate(e, b, "Badge", {44, 36}, {24, -28}).gameObject();
  // The badge overlaps the button's corner, so it must not take presses meant for the button.
  badge.getComponent<engine::UIImage>()->raycastTarget = false;
  // The label may share its button's name, as "ColorBallBoost" does, so look these objects up by
  // path rather than by bare name.
  label(e, badge, counterName, "", {0, 0}, kSmallSize, Palette::light(), true, 44)
      .gameObject()
      .addComponent<Counter>();
  return b;
}

}  // namespace

void buildGameHud(engine::Engine& e, GameObject& canvas) {
  GameObject& top = node(e, canvas, "Hud");
  auto& place = top.addComponent<engine::UIElement>();
  place.setAnchor({0.5f, 1});
  place.size = {540, 0};
  counterPlate(e, top, "Moves", N_("Moves"), {-202, -46}, 116);
  engine::UIText& score = counterPlate(e, top, "Score", N_("Score"), {-40, -46}, 190);
  score.transform().setLocalPosition({0, -2});
  score.fontSize = kTextSize;
  buildScoreBar(e, *score.gameObject().parent());
  engine::UIImage& targetBack = plate(e, top, "TargetPlate", {114, 76}, {118, -46});
  targetBack.raycastTarget = false;
  GameObject& target = targetBack.gameObject();
  auto& icon = picture(e, target, "TargetIcon", nullptr, {-28, 0}, {40, 40});
  auto& goal = icon.gameObject().addComponent<TargetIcon>();
  goal.targets = {e.service<engine::SpriteLibrary>().get("target_star"),
                  e.service<engine::SpriteLibrary>().get("ball_animal"),
                  e.service<engine::SpriteLibrary>().get("ball_centerball")};
  label(e, target, "Target", "", {18, 0}, kTextSize, Palette::light(), true, 70)
      .gameObject()
      .addComponent<Counter>();
  // The counters make way when the settings button changes sides.
  for (GameObject* plateObject : top.children()) plateObject->addComponent<HandedPlacement>();

  // The boosts stand in a row right of the launcher, clear of its drum.
  GameObject& row = node(e, canvas, "Boosts");
  auto& rowPlace = row.addComponent<engine::UIElement>();
  rowPlace.setAnchor({0.5f, 0});
  rowPlace.size = {0, 0};
  boostButton(e, row, "FiveBallsBoost", "5BallsBoost", BoostType::FiveBallsBoost, {84, 186},
              &AnimationManager::FiveBallsBoost);
  boostButton(e, row, "ColorBallBoost", "ColorBallBoost", BoostType::ColorBallBoost, {150, 198},
              &AnimationManager::ColorBallBoost);
  boostButton(e, row, "FireBallBoost", "FireBallBoost", BoostType::FireBallBoost, {216, 186},
              &AnimationManager::FireBallBoost);
}

}  // namespace menu
