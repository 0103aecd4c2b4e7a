/*
 * Builds the "map" scene and registers its builder with the engine. One pass derives everything
 * from the shipped level count: maplayout gives the positions, mapart the pictures and colours,
 * and the helpers here turn them into objects. One list of node positions feeds the waypoints, the
 * finish's stretch of road, the scenery's clearance and the nodes themselves, so these stay in
 * step. Order matters: sprites and sorting layers come first, the path precedes the nodes that
 * refer to its waypoints, the menus precede the moving of their wallet, and the map object is
 * switched on last.
 */
#include "scenes/map_scene.h"

#include "ads/AdScreen.h"
#include "board/BoardSizeController.h"
#include "board/CameraSize.h"
#include "map/CharacterClick.h"
#include "map/LevelsMap.h"
#include "map/MapCamera.h"
#include "map/MapLevel.h"
#include "map/MapLevelNumber.h"
#include "map/MapPointer.h"
#include "map/Path.h"
#include "map/SplineCurve.h"
#include "map/WaypointsMover.h"
#include "map/homemap.h"
#include "scenes/map_art.h"
#include "scenes/map_layout.h"
#include "scenes/menu_popups.h"
#include "ui/MapEnding.h"
#include "widgets/widgets.h"

#include "engine/engine.h"
#include "engine/language/translation.h"
#include "engine/physics/circle_collider.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/composed_text.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

constexpr float kWalkSpeed = 4.5f;
// Four columns of this size cover x from -9 to 9, well past the map's sides at -4 and 4.
constexpr float kGroundTile = 4.5f;
constexpr float kZoneFade = 3;
// How far from the middle the finish's banner may stand and still be read whole on a narrow screen.
constexpr float kBannerReach = 1.2f;
// What the banner's line keeps clear of the map's sides.
constexpr float kBannerMargin = 0.2f;

// The result can be tested for null, as buildScenery does before it reads the pixel size.
engine::SpritePtr sprite(engine::Engine& e, std::string_view name) {
  return e.service<engine::SpriteLibrary>().get(name);
}

// The size is in world units and independent of the picture's pixels; the order only ranks things
// within one layer.
engine::SpriteRenderer& look(engine::Engine& e, GameObject& o, std::string_view name, Vec2 size,
                             std::string layer, int order = 0) {
  auto& r = o.addComponent<engine::SpriteRenderer>(sprite(e, name));
  r.size = size;
  r.sortingLayer = std::move(layer);
  r.sortingOrder = order;
  return r;
}

GameObject& spriteObject(engine::Engine& e, std::string name, GameObject* parent, Vec2 localPos,
                         std::string_view pic, Vec2 size, std::string layer, int order = 0) {
  GameObject& o = e.createObject(std::move(name), parent);
  o.transform().setLocalPosition(localPos);
  look(e, o, pic, size, std::move(layer), order);
  return o;
}

// Each zone's ground in its own colour; the lower zone fades softly into the one above.
void buildGround(engine::Engine& e, engine::Rect bounds) {
  GameObject& ground = e.createObject("Ground");
  // The ground runs three units past the map's bounds at both ends: with the lower bound at -7.2
  // the first tile starts at -10.2.
  float bottom = bounds.min.y - 3, top = bounds.max.y + 3;
  for (float y0 = bottom; y0 < top;) {
    // The 0.01 steps off the seam into the zone above. Right on a seam, such as 23.675 between
    // levels 20 and 21, rounding could pick the lower zone again; zoneTop would then return the
    // same height and the loop would never advance.
    int zone = maplayout::zoneAt(y0 + 0.01f);
    float y1 = std::min(maplayout::zoneTop(y0 + 0.01f), top);
    for (float y = y0; y < y1; y += kGroundTile) {
      // The last row of a zone is cut short, so its colour stops at the seam and the next zone
      // starts there.
      float h = std::min(kGroundTile, y1 - y);
      // Columns -2 to 1 have their centres at -6.75, -2.25, 2.25 and 6.75. The extra 0.02 in each
      // tile's size makes neighbours overlap, so no thin gap shows between them.
      for (int col = -2; col < 2; ++col) {
        GameObject& tile = spriteObject(e, "Tile", &ground, {(col + 0.5f) * kGroundTile, y + h / 2},
                                        "map_ground", {kGroundTile + 0.02f, h + 0.02f}, "Background");
        tile.getComponent<engine::SpriteRenderer>()->color = mapart::groundColor(zone);
      }
    }
    // The strip takes the lower zone's colour and spans from 0.15 below the seam to 2.85 above it,
    // over the tiles thanks to order 1. The topmost zone has nothing above to fade into and gets
    // none.
    if (y1 < top) {
      // Reaching a little below the seam hides it.
      GameObject& fade = spriteObject(e, "Fade", &ground, {0, y1 + kZoneFade / 2 - 0.15f}, "map_fade",
                                      {4 * kGroundTile, kZoneFade}, "Background", 1);
      fade.getComponent<engine::SpriteRenderer>()->color = mapart::groundColor(zone);
    }
    // The next pass starts exactly at this seam; when y1 was cut to the top, the loop ends here.
    y0 = y1;
  }
}

// The road, drawn from the path itself: a darker edge under a lighter top, coloured per zone.
void buildRoad(engine::Engine& e, GameObject& pathObject, const std::vector<Vec2>& line) {
  // parts[i] and zones[i] belong together: a run of points and the zone that colours it. Only the
  // last zone is compared, so when the colours come round again after level 100, that stretch
  // becomes a run of its own.
  std::vector<std::vector<Vec2>> parts;
  std::vector<int> zones;
  for (Vec2 p : line) {
    int zone = maplayout::zoneAt(p.y);
    if (zones.empty() || zones.back() != zone) {
      // The first point of the new zone also closes the old run, so the two lines meet. Points A
      // and B in one zone and C in the next give A, B, C and then a run starting at C.
      if (!parts.empty()) parts.back().push_back(p);
      parts.emplace_back();
      zones.push_back(zone);
    }
    parts.back().push_back(p);
  }
  // Pass 0 draws the edge 0.62 wide and pass 1 the top 0.46 wide, which leaves 0.08 of edge on
  // either side. The pass is also the sorting order, so the edge of one run cannot cover the top
  // of its neighbour where they join.
  for (size_t i = 0; i < parts.size(); ++i)
    for (int pass = 0; pass < 2; ++pass) {
      GameObject& o = e.createObject(pass == 0 ? "RoadEdge" : "Road", &pathObject);
      auto& lr = o.addComponent<engine::LineRenderer>();
      lr.points = parts[i];
      lr.width = pass == 0 ? 0.62f : 0.46f;
      lr.color = pass == 0 ? mapart::roadEdgeColor(zones[i]) : mapart::roadColor(zones[i]);
      lr.sortingLayer = "Path";
      lr.sortingOrder = pass;
    }
}

void buildScenery(engine::Engine& e, const std::vector<Vec2>& road, const std::vector<Vec2>& nodes,
                  engine::Rect bounds) {
  GameObject& holder = e.createObject("Scenery");
  for (const maplayout::SceneryItem& s : maplayout::placeScenery(road, nodes, bounds)) {
    engine::SpritePtr pic = sprite(e, mapart::scenerySprite(s.kind, s.zone));
    // The height follows the picture's proportions: a picture twice as high as wide gets twice the
    // width. Without a picture the size falls back to a square.
    Vec2 size{s.width, pic ? s.width * pic->pixelHeight() / pic->pixelWidth() : s.width};
    // For standing things the order is the height times -20: y = 1 gives -20 and y = 2 gives -40,
    // so the nearer one is drawn later. Order -10 in the "Path" layer keeps flat things under the
    // road's edge and top, which use 0 and 1.
    bool flat = s.kind == mapart::Scenery::Pond || s.kind == mapart::Scenery::Flower;
    // Lower things stand in front; ponds and flowers lie flat under everything that stands.
    GameObject& o =
        spriteObject(e, "Scenery", &holder, s.position, mapart::scenerySprite(s.kind, s.zone), size,
                     flat ? "Path" : "Scenery", flat ? -10 : static_cast<int>(-s.position.y * 20));
    o.getComponent<engine::SpriteRenderer>()->flipX = s.flip;
  }
}

void buildStars(engine::Engine& e, GameObject& node, MapLevel& level) {
  // Both star styles are built for every node, three separate stars and four ready-made pictures;
  // buildNode then has the level choose by type.
  GameObject& separate = e.createObject("StarsHoster", &node);
  const Vec2 at[] = {{-0.36f, 0.5f}, {0, 0.62f}, {0.36f, 0.5f}};
  const float tilt[] = {20, 0, -20};
  // Pointers to the level's own references, so the loop below fills Star1 to Star3 directly.
  engine::Ref<GameObject>* stars[] = {&level.Star1, &level.Star2, &level.Star3};
  for (int i = 0; i < 3; ++i) {
    GameObject& s = spriteObject(e, "Star" + std::to_string(i + 1), &separate, at[i], "map_star",
                                 {0.38f, 0.38f}, "New Layer 1", 6);
    s.transform().setLocalRotation(tilt[i]);
    *stars[i] = &s;
  }
  level.StarsHoster = &separate;

  // One picture for each result from 0 to 3 stars, all at the same spot, so only one is meant to
  // show at a time.
  GameObject& solid = e.createObject("SolidStarsHoster", &node);
  engine::Ref<GameObject>* pictures[] = {&level.SolidStars0, &level.SolidStars1, &level.SolidStars2,
                                         &level.SolidStars3};
  for (int n = 0; n <= 3; ++n)
    *pictures[n] = &spriteObject(e, "SolidStars" + std::to_string(n), &solid, {0, 0.56f},
                                 "map_solid_stars" + std::to_string(n), {0.84f, 0.35f}, "New Layer 1", 6);
  level.SolidStarsHoster = &solid;
}

// The settings are read while the node is built, so the map's star options must be set before this
// is called.
GameObject& buildNode(engine::Engine& e, GameObject& holder, int number, Vec2 at, GameObject& pivot,
                      const LevelsMap& settings) {
  GameObject& node = e.createObject("Level" + std::to_string(number), &holder);
  node.transform().setPosition(at);
  look(e, node, "map_node", {maplayout::kNodeSize, maplayout::kNodeSize}, "Nodes");
  // The radius comes to 0.506 against half a picture's 0.46, a little slack for fingers. Nodes are
  // 1.45 apart in height, so two neighbouring circles cannot overlap.
  node.addComponent<engine::CircleCollider>().setRadius(maplayout::kNodeSize * 0.55f);
  auto& level = node.addComponent<MapLevel>();
  level.Number = number;
  level.PathPivot = &pivot;

  GameObject& label = e.createObject("Label", &node);
  auto& text = label.addComponent<engine::TextRenderer>();
  text.height = 0.4f;
  text.bold = true;
  text.color = art::palette::color(art::palette::kOnDark);
  text.outline = art::palette::color(art::palette::kOutline);
  label.addComponent<MapLevelNumber>();

  GameObject& lock = e.createObject("Lock", &node);
  spriteObject(e, "Cover", &lock, {0, 0}, "map_lock_cover", {maplayout::kNodeSize, maplayout::kNodeSize},
               "Nodes", 1);
  // The layer lies above "Nodes", so the padlock covers both the node and its dark cover; order 5
  // keeps it below the stars at 6.
  spriteObject(e, "Padlock", &lock, {0.3f, -0.3f}, "map_padlock", {0.38f, 0.38f}, "New Layer 1", 5);
  level.Lock = &lock;

  buildStars(e, node, level);
  // Must follow buildStars, which fills the level's star references.
  level.UpdateStarsType(settings.StarsType);
  // Switches both holders off, whichever style was chosen above.
  if (!settings.StarsEnabled) {
    level.StarsHoster->setActive(false);
    level.SolidStarsHoster->setActive(false);
  }
  return node;
}

// The road goes on one step past the last node, bending as the path would, to the finish.
std::vector<Vec2> roadToFinish(const std::vector<Vec2>& nodes, Vec2 finish) {
  // Needs at least one node; buildMapScene ensures it by counting no fewer than one level.
  const Vec2 last = nodes.back();
  // With a single node there is no earlier point, so the last node stands in for it. In the same
  // way the finish is passed twice below, since nothing follows it.
  const Vec2 before = nodes.size() > 1 ? nodes[nodes.size() - 2] : last;
  std::vector<Vec2> line;
  // Samples run from 0.1 to 1.0. Zero is left out so the joint with the path's own line is not
  // doubled, and the last sample takes the road to its end.
  for (int i = 1; i <= 10; ++i)
    line.push_back(SplineCurve::GetPoint(before, last, finish, finish, static_cast<float>(i) / 10));
  return line;
}

// The finish: a grey flag while levels are left; once every level is won a chequered flag with a
// banner over it (MapEnding, which also opens the "Ending" popup the first time).
void buildFinish(engine::Engine& e, Vec2 at, int levels) {
  GameObject& finish = e.createObject("Finish");
  finish.transform().setPosition(at);
  const Vec2 size{1.2f, 1.5f};
  // Both flags share one place and size, so changing from one to the other does not shift the
  // picture.
  GameObject& waiting = spriteObject(e, "Waiting", &finish, {0.12f, 0.5f}, "map_finish", size, "Nodes");
  GameObject& done = spriteObject(e, "Done", &finish, {0.12f, 0.5f}, "map_finish_done", size, "Nodes");
  // A child of the finish, yet placed by world position, because the limit is measured from the
  // map's middle: a finish at x = 2.6 puts the banner at 1.2.
  GameObject& banner = e.createObject("Banner", &finish);
  // Over the flag, but kept in from the map's sides so the whole line is seen.
  banner.transform().setPosition({std::clamp(at.x, -kBannerReach, kBannerReach), at.y + 1.6f});
  auto& text = banner.addComponent<engine::TextRenderer>();
  // The count is captured by value, so the text can be composed again after this function has
  // returned.
  engine::composed(text, [levels] {
    return trnf("Level {} done!", "All {} levels done!", levels, engine::number(levels));
  });
  // The maximum width below comes to 2 * (4 - 1.2 - 0.2) = 5.2. A banner at its furthest, x = 1.2,
  // then ends at 3.8, just inside the side at 4.
  text.height = 0.42f;
  // Kept inside the map's sides wherever the banner stands (longer languages take two lines).
  text.maxWidth = 2 * (maplayout::mapBounds(levels).max.x - kBannerReach - kBannerMargin);
  text.bold = true;
  text.color = art::palette::color(art::palette::kGold);
  text.outline = art::palette::color(art::palette::kOutline);
  text.sortingLayer = "New Layer 1";
  text.sortingOrder = 3;
  auto& ending = finish.addComponent<MapEnding>();
  ending.Waiting = &waiting;
  ending.Done = &done;
  ending.Banner = &banner;
  // Called only after all three references are set, so the first state is worked out with the
  // flags and banner in place.
  ending.refresh();
}

// The object's origin is the point on the road, and the pictures are raised from it: the body's
// centre is 0.74 up, its lower edge 0.37.
GameObject& buildCharacter(engine::Engine& e, Path& path) {
  GameObject& character = e.createObject("Character");
  spriteObject(e, "Shadow", &character, {0, 0.3f}, "map_shadow", {0.62f, 0.2f}, "Character", 0);
  spriteObject(e, "Body", &character, {0, 0.74f}, "map_character", {0.66f, 0.74f}, "Character", 1);
  // The tap circle is centred on the body, not on the origin, so the node underneath stays open to
  // taps.
  auto& hit = character.addComponent<engine::CircleCollider>();
  hit.setRadius(0.34f);
  hit.setOffset({0, 0.74f});
  character.addComponent<CharacterClick>();
  auto& mover = character.addComponent<WaypointsMover>();
  mover.Path = &path;
  mover.Speed = kWalkSpeed;
  return character;
}

void buildCamera(engine::Engine& e, engine::Rect bounds) {
  GameObject& cam = e.createObject("Main Camera");
  cam.setTag("MainCamera");
  auto& camera = cam.addComponent<engine::Camera>();
  // The same colour as the lowest zone's ground, so the start of the map has no visible border.
  camera.background = mapart::groundColor(0);
  cam.addComponent<CameraSize>();
  auto& mapCamera = cam.addComponent<MapCamera>();
  mapCamera.Camera = &camera;
  mapCamera.Bounds = bounds;
}

// The interface over the map: a top bar that fits the screen's width, with the home button
// (the profile's wallet joins it).
void buildCanvas(engine::Engine& e) {
  GameObject& root = e.createObject("Canvas");
  auto& canvas = root.addComponent<engine::Canvas>();
  canvas.sortOrder = 10;

  // Draws nothing: an element of the full reference width that the size controller below takes as
  // its measure for the bar.
  GameObject& reference = e.createObject("TopBarWidth", &root);
  auto& width = reference.addComponent<engine::UIElement>();
  width.setAnchor({0.5f, 1});
  width.size = {engine::Canvas::kReferenceWidth, 1};

  GameObject& bar = e.createObject("TopBar", &root);
  // Anchor and pivot are both the middle of the top edge, so the bar stays attached to the
  // screen's top when its scale changes.
  auto& barRect = bar.addComponent<engine::UIElement>();
  barRect.setAnchor({0.5f, 1});
  barRect.pivot = {0.5f, 1};
  barRect.size = {engine::Canvas::kReferenceWidth, 100};

  // The centre lies 44 from the bar's left edge; half of the button's 72 is 36, which leaves a gap
  // of 8.
  GameObject& home = widgets::roundButton(e, bar, "Home", engine::Icon::Home,
                                          {-engine::Canvas::kReferenceWidth / 2 + 44, -54},
                                          art::ButtonStyle::Secondary, {}, 72);
  auto& onHome = home.addComponent<homemap>();
  // The click handler holds a checked reference instead of a raw pointer, so a click after the
  // component is gone does nothing.
  engine::Ref<homemap> ref(&onHome);
  home.getComponent<engine::UIButton>()->onClick = [ref] {
    if (ref) ref->onhome();
  };

  auto& fit = root.addComponent<BoardSizeController>();
  fit.gameBoardScaler = &width;
  fit.gameBoard = &barRect;
  fit.mainCanvas = &canvas;
}

void buildMapScene(engine::Engine& e) {
  // Must come first, since sprite() looks pictures up by name at once.
  mapart::registerMapSprites(e);
  // Listed from back to front: stars and padlocks lie over the nodes, the character over both, and
  // the interface over everything.
  e.service<engine::SortingLayers>().setLayers(
      {"Background", "Path", "Scenery", "Nodes", "New Layer 1", "Character", "Default", "UI"});

  // With no level files at all the map still gets one node; roadToFinish and the node loop rely on
  // a list that is not empty.
  int levels = std::max(maplayout::shippedLevelCount(e), 1);
  engine::Rect bounds = maplayout::mapBounds(levels);
  buildCamera(e, bounds);
  buildGround(e, bounds);

  // The map is set up before it wakes, so its first refresh sees every node.
  GameObject& mapObject = e.createObject("LevelsMap");
  mapObject.setActive(false);
  // buildNode reads StarsType and StarsEnabled from this component, so they are set here and not
  // after the nodes.
  auto& map = mapObject.addComponent<LevelsMap>();
  map.IsGenerated = true;
  map.TranslationType = TranslationType::Walk;
  map.StarsEnabled = true;
  map.StarsType = StarsType::Separated;
  map.IsClickEnabled = true;
  map.IsConfirmationEnabled = false;
  map.PinkSprite = sprite(e, "map_node_pink");
  mapObject.addComponent<MapPointer>();

  GameObject& pathObject = e.createObject("Path");
  auto& path = pathObject.addComponent<Path>();
  path.IsCurved = true;
  std::vector<Vec2> nodes;
  for (int n = 1; n <= levels; ++n) {
    GameObject& waypoint = e.createObject("Waypoint" + std::to_string(n), &pathObject);
    waypoint.transform().setPosition(maplayout::nodePosition(n));
    path.Waypoints.emplace_back(&waypoint);
    nodes.push_back(maplayout::nodePosition(n));
  }
  const Vec2 finish = maplayout::finishPosition(levels);
  // Asked only when every waypoint has been added, as the line is made from them.
  std::vector<Vec2> road = path.DrawnLine();
  for (Vec2 p : roadToFinish(nodes, finish)) road.push_back(p);
  buildRoad(e, pathObject, road);
  // The finish joins a copy of the list, so scenery keeps clear of the flag while `nodes` still
  // holds exactly one entry per level.
  std::vector<Vec2> standing = nodes;
  standing.push_back(finish);
  buildScenery(e, road, standing, bounds);

  GameObject& holder = e.createObject("Levels");
  // Levels count from 1 and the lists from 0, so level n takes entry n - 1 of both positions and
  // waypoints.
  for (int n = 1; n <= levels; ++n) buildNode(e, holder, n, nodes[n - 1], *path.Waypoints[n - 1], map);
  map.WaypointsMover = buildCharacter(e, path).getComponent<WaypointsMover>();
  buildFinish(e, finish, levels);

  buildCanvas(e);
  // Has to run before the lookups below, which find the wallet by its path. The second lookup uses
  // the wallet's new path under the bar, so it must also stay after the move.
  menu::buildMapMenus(e);
  // The wallet rides in the top bar beside the home button, so a narrow screen shrinks both.
  if (GameObject* wallet = e.find("Canvas/Wallet"))
    if (GameObject* bar = e.find("Canvas/TopBar")) wallet->setParent(bar, false);
  // The wallet's panels hide the view's top: the map centres what it shows below them.
  if (GameObject* panel = e.find("Canvas/TopBar/Wallet/Lives/LivesPanel"))
    if (auto* camera = e.findComponent<MapCamera>()) camera->Cover = panel->getComponent<engine::UIElement>();
  ensureAdsObject(e);
  // By now the nodes, character, finish and interface exist, so whatever the map looks for when it
  // wakes is there.
  mapObject.setActive(true);
}

}  // namespace

void registerMapScene(engine::Engine& engine) {
  engine.registerScene("map", buildMapScene);
}
