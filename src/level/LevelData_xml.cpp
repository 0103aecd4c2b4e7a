// The XML encoding: a TMX tile map saved with XML layer data.
#include "level/LevelData.h"
#include "level/LevelServices.h"
#include "level/level_text.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <algorithm>

namespace {

/// The "property" and "tile" elements of the document, each in document order.
struct TileMapNodes : pugi::xml_tree_walker {
  std::vector<pugi::xml_node> properties;
  std::vector<pugi::xml_node> tiles;

  // Returning true keeps the walk going; false would end the traversal early. Text and comment
  // nodes are passed over.
  bool for_each(pugi::xml_node& node) override {
    if (node.type() != pugi::node_element) return true;
    const std::string_view name = node.name();
    if (name == "property") properties.push_back(node);
    if (name == "tile") tiles.push_back(node);
    return true;
  }
};

int lineAt(std::string_view text, ptrdiff_t offset) {
  if (offset < 0) return 1;
  const auto end = text.begin() + std::min<ptrdiff_t>(offset, static_cast<ptrdiff_t>(text.size()));
  return 1 + static_cast<int>(std::count(text.begin(), end, '\n'));
}

bool isLevelProperty(std::string_view name) {
  constexpr std::string_view kNames[] = {"GM", "LMT", "COLORS", "STAR1", "STAR2", "STAR3", "SPIDERS"};
  return std::find(std::begin(kNames), std::end(kNames), name) != std::end(kNames);
}

}  // namespace

bool LevelData::LoadDataFromXML(int currentLevel) {
  requestMissions.clear();
  return ReadResource(currentLevel, &ProcessGameDataFromXML);
}

// Properties come before tiles because FillDefaultPalette, at the end, needs `colors`. Fields are
// written as they are read, so a failure leaves earlier ones changed.
bool LevelData::ProcessGameDataFromXML(std::string_view xmlText, std::string_view resourceName,
                                       std::string& error) {
  using namespace level_text;
  pugi::xml_document document;
  // load_buffer parses a copy, so `xmlText` stays unchanged and can still be searched for line
  // numbers.
  const pugi::xml_parse_result parsed = document.load_buffer(xmlText.data(), xmlText.size());
  if (!parsed) {
    error = errorAt(resourceName, lineAt(xmlText, parsed.offset),
                    fmt::format("bad XML: {}", parsed.description()));
    return false;
  }
  TileMapNodes nodes;
  document.traverse(nodes);
  const auto fail = [&](const pugi::xml_node& node, const std::string& message) {
    error = errorAt(resourceName, lineAt(xmlText, node.offset_debug()), message);
    return false;
  };

  spiders = 0;
  for (const pugi::xml_node& property : nodes.properties) {
    const std::string_view name = property.attribute("name").value();
    // Skipped before the number is parsed, so that other properties may hold text. A missing name
    // reads as an empty string and is skipped too.
    if (!isLevelProperty(name)) continue;
    const std::string_view value = property.attribute("value").value();
    const std::optional<int> number = parseInt(value);
    // A missing value attribute also reads as empty and fails here.
    if (!number)
      return fail(property,
                  fmt::format("property {} value '{}' is not a whole number", excerpt(name), excerpt(value)));
    if (name == "GM") {
      const std::optional<ModeGame> named = ModeFromNumber(*number);
      if (!named) return fail(property, UnknownMode(*number));
      mode = *named;
    }
    if (name == "LMT") {
      if (*number > maxMoves)
        return fail(property, fmt::format("LMT gives {} moves; a level has at most {}", *number, maxMoves));
      limitAmount = static_cast<float>(*number);
    }
    if (name == "STAR1") star1 = *number;
    if (name == "STAR2") star2 = *number;
    if (name == "STAR3") star3 = *number;
    if (name == "SPIDERS") {
      spiders =
          CapSpiders(*number, errorAt(resourceName, lineAt(xmlText, property.offset_debug()), "SPIDERS"));
    }
    if (name == "COLORS") {
      colors = CapColors(*number, errorAt(resourceName, lineAt(xmlText, property.offset_debug()), "COLORS"));
    }
  }

  // Palette and key counter restart together, so that new colours get keys from 0 without gaps.
  colorsDict.clear();
  key = 0;
  for (size_t index = 0; index < map.size(); ++index) {
    // With 769 tiles, the first 769 cells are already stored when this fails; tiles beyond the
    // 770th are not looked at.
    if (index >= nodes.tiles.size()) {
      error = fmt::format("while loading '{}': the tile map has {} tiles, the field needs {}", resourceName,
                          nodes.tiles.size(), map.size());
      return false;
    }
    const pugi::xml_node& tile = nodes.tiles[index];
    // Tiled writes an empty cell as a tile without a gid.
    const pugi::xml_attribute gid = tile.attribute("gid");
    // No gid counts as code 0, whereas a gid that is present but empty is refused.
    const std::optional<int> code = gid ? level_text::cellCode(gid.value()) : 0;
    if (!code)
      return fail(tile,
                  fmt::format("tile gid '{}' is not a whole number (or L, C or H)", excerpt(gid.value())));
    AddToPalette(*code, key);
    // Tiles fill the field row by row: tile 25 is column 3 of row 2.
    map[index] = *code;
  }
  if (colorsDict.empty()) FillDefaultPalette();
  return true;
}
