/*
 * Builds the menus' standard pieces as child objects of a given parent. Panels, plates and both
 * kinds of button start in imageObject, which pairs a picture from the library with an image of
 * the same size; the buttons then add a label or an icon and a click handler. Text goes through
 * label, which takes its look from the role and, when no width is given, its width from the
 * parent's image. The parent must therefore have its picture and size before text is put on it.
 */
#include "widgets/widgets.h"

#include "widgets/pictures.h"

#include "engine/engine.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"

namespace widgets {

namespace {

using art::palette::color;
using engine::GameObject;
using engine::Vec2;

// The ending of a picture's name: "button_" or "round_" goes in front, so Warm becomes
// "button_warm" or "round_warm". Both pictures must be in the catalogue for each name returned
// here. Styles without a case use the primary face.
const char* faceName(art::ButtonStyle style) {
  switch (style) {
    case art::ButtonStyle::Secondary:
      return "secondary";
    case art::ButtonStyle::Warm:
      return "warm";
    case art::ButtonStyle::Danger:
      return "danger";
    default:
      return "primary";
  }
}

GameObject& imageObject(engine::Engine& e, GameObject& parent, std::string name, std::string_view picture,
                        Vec2 size, Vec2 pos) {
  GameObject& o = e.createObject(std::move(name), &parent);
  o.transform().setLocalPosition(pos);
  auto& image = o.addComponent<engine::UIImage>(uiPicture(e, picture, size));
  // The picture is requested for this size and shown at it; widthOn later reads the same field to
  // fit text on a panel.
  image.size = size;
  return o;
}

// The face of a button stands a little above its thickness, so its word sits higher too.
constexpr float kFaceLift = 0.04f;

}  // namespace

GameObject& dimmer(engine::Engine& e, GameObject& parent, std::string name) {
  GameObject& o = e.createObject(std::move(name), &parent);
  // No picture is given: the veil is a plain colour at 60% opacity, stretched to its parent
  // instead of having a size of its own.
  auto& image = o.addComponent<engine::UIImage>();
  image.color = color(art::palette::kDim, 0.6f);
  image.stretchToParent();
  return o;
}

GameObject& panel(engine::Engine& e, GameObject& parent, std::string name, Vec2 size, Vec2 pos) {
  return imageObject(e, parent, std::move(name), "panel", size, pos);
}

GameObject& plate(engine::Engine& e, GameObject& parent, std::string name, Vec2 size, Vec2 pos) {
  return imageObject(e, parent, std::move(name), "plate", size, pos);
}

GameObject& button(engine::Engine& e, GameObject& parent, std::string name, std::string text, Vec2 pos,
                   art::ButtonStyle style, std::function<void()> onClick, Vec2 size) {
  GameObject& o =
      imageObject(e, parent, std::move(name), std::string("button_") + faceName(style), size, pos);
  // The word is kept clear of the rounded ends by half the height in all: a button of 200 by 60
  // leaves 200 - 30 = 170 for it, raised by 60 * 0.04 = 2.4.
  label(e, o, "Label", std::move(text), {0, size.y * kFaceLift}, TextRole::ButtonLabel,
        size.x - size.y * 0.5f);
  o.addComponent<engine::UIButton>(std::move(onClick));
  return o;
}

GameObject& roundButton(engine::Engine& e, GameObject& parent, std::string name, engine::Icon icon, Vec2 pos,
                        art::ButtonStyle style, std::function<void()> onClick, float diameter) {
  GameObject& o = imageObject(e, parent, std::move(name), std::string("round_") + faceName(style),
                              {diameter, diameter}, pos);
  // A diameter of 80 gives an icon of 40 a side, raised by 3.2.
  float iconSide = diameter * 0.5f;
  GameObject& picture = imageObject(e, o, "Icon", "icon_" + std::string(engine::iconName(icon)),
                                    {iconSide, iconSide}, {0, diameter * kFaceLift});
  // The icon lies over the button's face and must let taps through to the object that holds the
  // UIButton.
  picture.getComponent<engine::UIImage>()->raycastTarget = false;
  o.addComponent<engine::UIButton>(std::move(onClick));
  return o;
}

namespace {

// A text's room on its panel: the panel's paper inside the frame, else a popup's usual width.
float widthOn(const GameObject& parent) {
  constexpr float kFrame = 24, kUsual = 440;
  const auto* image = parent.getComponent<engine::UIImage>();
  // The panel is known by its sprite's name, so renaming that picture would drop its texts to the
  // usual width. A parent with no image, no sprite or another picture, such as a plate, gets 440.
  if (!image || !image->sprite || !image->sprite->name.starts_with("panel")) return kUsual;
  // The frame is taken off both sides: a panel 500 wide leaves 452.
  return image->size.x - 2 * kFrame;
}

}  // namespace

engine::UIText& label(engine::Engine& e, GameObject& parent, std::string name, std::string text, Vec2 pos,
                      TextRole role, float width) {
  GameObject& o = e.createObject(std::move(name), &parent);
  o.transform().setLocalPosition(pos);
  auto& t = o.addComponent<engine::UIText>(std::move(text));
  namespace type = art::type;
  namespace pal = art::palette;
  // Each role sets size and colour; outline and shadow are set only where the text stands on the
  // scene or on a button. A new role needs a case here, or it keeps UIText's own defaults.
  switch (role) {
    case TextRole::Hero:
      t.fontSize = type::kHero;
      t.color = color(pal::kOnDark);
      t.outline = color(pal::kOutline);
      t.shadow = color(0x000000, 0.35f);
      break;
    case TextRole::Title:
      t.fontSize = type::kTitle;
      t.color = color(pal::kTitle);
      break;
    case TextRole::Body:
      t.fontSize = type::kBody;
      t.color = color(pal::kInk);
      break;
    case TextRole::Caption:
      t.fontSize = type::kSmall;
      t.color = color(pal::kInkSoft);
      break;
    case TextRole::OnScene:
      t.fontSize = type::kSmall;
      t.color = color(pal::kOnDark);
      t.outline = color(pal::kOutline);
      break;
    case TextRole::ButtonLabel:
      t.fontSize = type::kButton;
      t.color = engine::Color::white();
      t.shadow = color(0x000000, 0.3f);
      break;
  }
  // Bold for all but running text. The box below grows with the font: at size 20 a Body gets 52
  // units of height, any other role 28, enough for one line.
  t.bold = role != TextRole::Body && role != TextRole::Caption;
  // Sentences may take two lines where a translation is longer than the English.
  t.size = {width > 0 ? width : widthOn(parent), t.fontSize * (role == TextRole::Body ? 2.6f : 1.4f)};
  return t;
}

}  // namespace widgets
