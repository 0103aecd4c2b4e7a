/*
 * Lays the picture catalogue out as a grid, six cells to a row, and saves it as one image. The
 * layout is worked out in pixels from each cell's top left corner, then scaled by `unit` into
 * canvas units, so positions, sizes and fonts must all carry that factor. The scene lives in an
 * engine of its own, made and dropped inside the call.
 */
#include "app/art_sheet.h"

#include "art/pictures.h"
#include "widgets/pictures.h"

#include "engine/engine.h"
#include "engine/headless/headless_backend.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"

#include <algorithm>
#include <cmath>

namespace hexpop {

namespace {

constexpr int kColumns = 6;
constexpr int kCellW = 200, kCellH = 210;
constexpr int kBoxW = 176, kBoxH = 150;
constexpr int kMargin = 20;

}  // namespace

bool writeArtSheet(const std::string& path) {
  const auto& catalogue = art::pictureCatalogue();
  // Rounds up so that a part-filled last row still gets its height: 13 pictures give (13 + 5) / 6
  // = 3 rows.
  int rows = (static_cast<int>(catalogue.size()) + kColumns - 1) / kColumns;
  int width = kColumns * kCellW + 2 * kMargin, height = rows * kCellH + 2 * kMargin;
  engine::Engine e;
  e.setScreenSize({static_cast<float>(width), static_cast<float>(height)});
  e.createObject("Camera").addComponent<engine::Camera>().background = engine::Color::fromHex(0x4a5068);
  engine::GameObject& canvas = e.createObject("Canvas");
  canvas.addComponent<engine::Canvas>();
  // Canvas units per pixel on this screen.
  float unit = 1.0f / engine::Canvas::scaleFor(e.screenSize());
  for (size_t i = 0; i < catalogue.size(); ++i) {
    const art::NamedPicture& picture = catalogue[i];
    int column = static_cast<int>(i) % kColumns, row = static_cast<int>(i) / kColumns;
    float cx = kMargin + (column + 0.5f) * kCellW, top = kMargin + row * kCellH;
    // The picture keeps its proportions inside its box.
    float boxW = kBoxW, boxH = kBoxH;
    // The box is 176 / 150, about 1.17: an aspect of 2 keeps the width and gets height 88, an
    // aspect of 0.5 keeps the height and gets width 75.
    if (picture.aspect > boxW / boxH)
      boxH = std::round(boxW / picture.aspect);
    else
      boxW = std::round(boxH * picture.aspect);
    engine::GameObject& cell = e.createObject(picture.name, &canvas);
    // Rows count downwards while y grows upwards from the top left anchor, hence the minus.
    cell.transform().setLocalPosition({cx * unit, -(top + 8 + kBoxH * 0.5f) * unit});
    auto& image =
        cell.addComponent<engine::UIImage>(widgets::uiPicture(e, picture.name, {boxW * unit, boxH * unit}));
    image.setAnchor({0, 1});
    image.size = {boxW * unit, boxH * unit};
    engine::GameObject& name = e.createObject("Name", &canvas);
    name.transform().setLocalPosition({cx * unit, -(top + kCellH - 26) * unit});
    auto& text = name.addComponent<engine::UIText>(picture.name);
    text.setAnchor({0, 1});
    text.size = {kCellW * unit, 24 * unit};
    text.fontSize = 17 * unit;
    text.color = engine::Color::fromHex(0xf4f1ea);
  }
  e.frame(1.0f / 60);
  return engine::headless::saveScreenshot(e, e.resources().assetDir() + "/fonts", path);
}

}  // namespace hexpop
