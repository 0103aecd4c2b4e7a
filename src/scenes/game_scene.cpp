#include "scenes/game_scene.h"

#include "ads/AdScreen.h"
#include "ads/ChangePOT_PosInPLAYScr.h"
#include "ball/ColliderOnDemand.h"
#include "ball/Grid.h"
#include "ball/ball.h"
#include "ball/ball_physics.h"
#include "ball/boost_effects.h"
#include "board/PlayedLevel.h"
#include "board/creatorBall.h"
#include "game/Button.h"
#include "game/GamePlay.h"
#include "game/PreTutorial.h"
#include "game/mainscript.h"
#include "level/LevelData.h"
#include "level/LevelServices.h"
#include "profile/InitScript.h"
#include "scenes/creatures_content.h"
#include "scenes/game_art.h"
#include "scenes/game_hud.h"
#include "scenes/handedness.h"
#include "scenes/menu_popups.h"
#include "scenes/pots_content.h"
#include "scenes/scene_music.h"
#include "scenes/scene_state.h"
#include "sound/SoundBase.h"
#include "ui/HandedPlacement.h"
#include "ui/LauncherAim.h"
#include "ui/ModeBackdrop.h"
#include "widgets/pictures.h"
#include "widgets/widgets.h"

#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/language/translation.h"
#include "engine/physics/box_collider.h"
#include "engine/platform/log.h"
#include "engine/render/camera.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "engine/store/settings_store.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"

#include <fmt/format.h>

#include <optional>

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

// Where things stand in the world (units; the camera shows ±7 high).
constexpr Vec2 kCreator{-3.5f, 5.15f};
constexpr float kTopBorderY = 5.5f;
constexpr float kWallX = 4.1f;
constexpr float kWallY = -0.5f;
constexpr float kWallBottom = -8.5f;
constexpr float kWallTop = 7.5f;
// A 70-row field scrolled in at the start has its "TopBorder" near y = 41.8; the walls above the
// screen reach past it so no ball can leave the field beside them.
constexpr float kHighWallTop = 50.0f;
// How far below the top of the low wall a rising shot switches the high one on: several steps of
// a ball at full speed.
constexpr float kWallAhead = 2.0f;
// A Rounded field must stay above the lowest point a release can shoot from; balls that settle
// below this line burst after the shot (CheckBallCrossedBorder), so the field never reaches the
// launcher.
constexpr float kRoundedFloorY = -2.5f;
constexpr float kRoundedFloorDepth = 3.0f;
// CheckBallCrossedBorder finds the line within this distance of a ball's centre.
constexpr float kBorderReach = 0.1f;
constexpr float kFieldWidth = 7.7f;
// Between the waiting ball (y = -4.9) and the pots (top edge at -5.85).
constexpr float kBottomBorderY = -5.6f;
constexpr Vec2 kCatapult{0, -4.6f};
constexpr Vec2 kSecond{-1.2f, -4.9f};
constexpr Vec2 kFirst{1.2f, -4.9f};
constexpr float kPotsY = -6.3f;

engine::SpritePtr sprite(engine::Engine& e, std::string_view name) {
  return e.service<engine::SpriteLibrary>().get(name);
}

GameObject& spriteObject(engine::Engine& e, std::string name, std::string_view look, Vec2 pos, Vec2 size,
                         std::string layer, int order = 0, GameObject* parent = nullptr) {
  GameObject& o = e.createObject(std::move(name), parent);
  o.transform().setPosition(pos);
  auto& sr = o.addComponent<engine::SpriteRenderer>(sprite(e, look));
  sr.size = size;
  sr.sortingLayer = std::move(layer);
  sr.sortingOrder = order;
  return o;
}

void buildBackground(engine::Engine& e) {
  // The scene of the level's mode is drawn once the level is read.
  GameObject& scene = e.createObject("Background");
  auto& renderer = scene.addComponent<engine::SpriteRenderer>();
  renderer.sortingLayer = "Background";
  scene.addComponent<ModeBackdrop>().size = layout::kBackground;
  spriteObject(e, "TopBar", "top_bar", {0, 6.45f}, layout::kTopBar, "Front", 0);
}

void buildWalls(engine::Engine& e) {
  for (float side : {-1.0f, 1.0f}) {
    GameObject& wall = spriteObject(e, side < 0 ? "LeftBorder" : "RightBorder", "wall",
                                    {side * kWallX, kWallY}, layout::kWall, "Front", -1);
    wall.setLayer(ballLayers::Border);
    wall.addComponent<engine::BoxCollider>().setSize({0.5f, kWallTop - kWallBottom});
    GameObject& high = e.createObject(side < 0 ? "LeftBorderHigh" : "RightBorderHigh");
    high.setLayer(ballLayers::Border);
    high.transform().setPosition({side * kWallX, (kWallTop + kHighWallTop) / 2});
    auto& box = high.addComponent<engine::BoxCollider>();
    box.setSize({0.5f, kHighWallTop - kWallTop});
    box.setEnabled(false);
    // On once a shot rises toward the top of the wall below in a field standing above it.
    high.addComponent<ColliderOnDemand>().needed = [](const ball& shot) {
      engine::GameObject* top = mainscript::Instance ? mainscript::Instance->TopBorder.get() : nullptr;
      return shot.setTarget && top && top->transform().position().y > kWallTop &&
             shot.transform().position().y > kWallTop - kWallAhead;
    };
  }
}

// Below the launcher: a shot that comes back down (off a Rounded level's top) bursts here instead
// of dropping into a pot. Falling balls do not meet it.
void buildBottomBorder(engine::Engine& e) {
  GameObject& border = e.createObject("BottomBorder");
  border.setLayer(ballLayers::BottomBorder);
  border.transform().setPosition({0, kBottomBorderY});
  auto& box = border.addComponent<engine::BoxCollider>();
  // A trigger deep enough that no step of a ball at full speed (0.4) jumps it; a fire ball flies
  // through to its own end further down.
  box.setSize({kFieldWidth, 0.8f});
  box.setTrigger(true);
  box.setEnabled(false);
  // On once a shot has turned at the top of a Rounded field: only such a shot comes back down.
  border.addComponent<ColliderOnDemand>().needed = [](const ball& shot) { return shot.touchedTop; };
}

// The line a Rounded field must not cross: a band from kRoundedFloorY down past the launcher,
// on its own layer, which nothing collides with.
void buildRoundedFloor(engine::Engine& e) {
  GameObject& line = e.createObject("RoundedFieldLine");
  line.setLayer(ballLayers::CrossBorder);
  line.transform().setPosition({0, kRoundedFloorY - kRoundedFloorDepth / 2});
  auto& box = line.addComponent<engine::BoxCollider>();
  box.setSize({kFieldWidth, kRoundedFloorDepth});
  box.setEnabled(false);
  // On once a shot of a Rounded level comes to rest where the line reaches it (or stops at the
  // launcher): the clean-up after that shot, at least 0.6 s later, bursts it.
  line.addComponent<ColliderOnDemand>().needed = [](const ball& shot) {
    return LevelData::mode == ModeGame::Rounded && shot.launched && !shot.setTarget &&
           shot.transform().position().y < kRoundedFloorY + kBorderReach;
  };
}

void buildField(engine::Engine& e) {
  GameObject& meshes = e.createObject("-Meshes");
  e.createObject("-Ball", &meshes);
  // Drawn behind the balls so the top row seems to hang from it.
  GameObject& top =
      spriteObject(e, "TopBorder", "top_border", {0, kTopBorderY}, layout::kTopBorder, "Default", 5, &meshes);
  top.setLayer(ballLayers::Border);
  auto& box = top.addComponent<engine::BoxCollider>();
  box.setSize({7.7f, 0.3f});
  box.setOffset({0, 0.1f});
  GameObject& creator = e.createObject("Creator");
  creator.transform().setPosition(kCreator);
  creator.addComponent<creatorBall>();
}

void buildLauncher(engine::Engine& e) {
  spriteObject(e, "LauncherBase", "launcher_base", kCatapult, layout::kLauncherBase, "Default");
  GameObject& arrow = e.createObject("LauncherArrow");
  arrow.transform().setPosition(kCatapult);
  arrow.addComponent<LauncherAim>();
  spriteObject(e, "Pointer", "launcher_arrow", kCatapult + Vec2{0, layout::kLauncherArrowLift},
               layout::kLauncherArrow, "Default", 1, &arrow);
  // The waiting slot is the "Change" control: a cradle ringed by two turning arrows.
  spriteObject(e, "WaitingBase", "slot_change", kSecond, layout::kSlot, "Default");
  GameObject& catapult = e.createObject("boxCatapult");
  catapult.transform().setPosition(kCatapult);
  GameObject& second = e.createObject("boxSecond");
  second.transform().setPosition(kSecond);
  GameObject& first = e.createObject("boxFirst");
  first.transform().setPosition(kFirst);
  for (GameObject* slot : {&catapult, &second, &first}) {
    auto& g = slot->addComponent<Grid>();
    g.boxSecond = &second;
    g.boxFirst = &first;
  }
  GameObject& change = e.createObject("Change");
  change.transform().setPosition(kSecond);
  change.addComponent<Button>();
  // The waiting ball and its swap button change sides for a left-handed player; the catapult stays.
  for (const char* name : {"WaitingBase", "boxSecond", "boxFirst", "Change"})
    e.find(name)->addComponent<HandedPlacement>().launcher = true;
  change.addComponent<LauncherSide>();
  spriteObject(e, "FireEffect", "fire_glow", kCatapult, {1.6f, 1.6f}, "Effects");
}

// The shelf and the five pot pictures; buildPots (pots_content.h) makes them pots.
void buildPotsShelf(engine::Engine& e) {
  GameObject& pots = e.createObject("CanvasPots");
  pots.transform().setPosition({0, kPotsY});
  spriteObject(e, "Shelf", "shelf", {0, kPotsY + 0.1f}, layout::kShelf, "Default", -1, &pots);
  for (int i = 0; i < 5; ++i)
    spriteObject(e, "Pot" + std::to_string(i + 1), "pot" + std::to_string(i), {-3.0f + 1.5f * i, kPotsY},
                 layout::kPot, "Default", 0, &pots);
}

GameObject& uiObject(engine::Engine& e, std::string name, GameObject& parent) {
  return e.createObject(std::move(name), &parent);
}

// A popup in the house style: a dimmed screen, a panel, a title and a line of text; hidden.
GameObject& popup(engine::Engine& e, GameObject& canvas, std::string name, std::string title,
                  std::string body) {
  GameObject& root = uiObject(e, std::move(name), canvas);
  auto& dim = root.addComponent<engine::UIImage>();
  dim.color = art::palette::color(art::palette::kDim, 0.6f);
  dim.stretchToParent();
  GameObject& panel = widgets::panel(e, root, "Panel", {440, 300});
  widgets::label(e, panel, "Title", std::move(title), {0, 80}, widgets::TextRole::Title);
  widgets::label(e, panel, "Text", std::move(body), {0, -10}, widgets::TextRole::Body);
  root.setActive(false);
  return root;
}

void buildPreTutorial(engine::Engine& e, GameObject& canvas) {
  GameObject& root = uiObject(e, "PreTutorial", canvas);
  constexpr Vec2 kPanel{460, 560};
  auto& panel = root.addComponent<engine::UIImage>(widgets::uiPicture(e, "panel", kPanel));
  panel.size = kPanel;
  GameObject& picture = uiObject(e, "Picture", root);
  picture.transform().setLocalPosition({0, 40});
  picture.addComponent<engine::UIImage>(sprite(e, "pre_vertical")).setNativeSize();
  widgets::label(e, root, "Title", N_("Ready?"), {0, 220}, widgets::TextRole::Title);
  // The goal, on up to two lines.
  engine::UIText& goal = widgets::label(e, root, "Text", "", {0, -110}, widgets::TextRole::Body, 380);
  goal.wrap = true;
  goal.size.y *= 2;
  auto& pre = root.addComponent<PreTutorial>();
  pre.pictures = {sprite(e, "pre_vertical"), sprite(e, "pre_animals"), sprite(e, "pre_rounded")};
  engine::Ref<PreTutorial> ref(&pre);
  widgets::button(e, root, "Play", N_("Play"), {0, -200}, art::ButtonStyle::Primary, [ref] {
    if (ref) ref->Stop();
  });
  root.setActive(false);
}

void buildCanvas(engine::Engine& e) {
  GameObject& canvas = e.createObject("Canvas");
  canvas.addComponent<engine::Canvas>().sortOrder = 10;
  popup(e, canvas, "LevelCleared", N_("Level cleared!"), N_("Bonus shots for the moves left"));
  popup(e, canvas, "OutOfMoves", N_("Out of moves"), N_("So close!"));
  menu::buildGameHud(e, canvas);
  menu::buildSettings(e, canvas);
  buildPreTutorial(e, canvas);
  for (const char* name : {"MenuComplete", "MenuPreGameOver", "MenuGameOver", "BoostShop", "GemsShop",
                           "LiveShop", "ExitGame", "Notice"})
    menu::buildPopup(e, canvas, name);
  e.createObject("CanvasScore");
}

void buildSound(engine::Engine& e) {
  GameObject& sounds = e.createObject("SoundBase");
  sounds.addComponent<engine::AudioSource>();
  sounds.addComponent<SoundBase>().loadSynthesisedClips();
  GameObject& music = e.createObject("Music");
  music.addComponent<engine::AudioSource>(scenes::musicClip(), 1.0f, true, true);
  e.createObject("InitScript").addComponent<InitScript>();
}

void buildCamera(engine::Engine& e) {
  GameObject& cam = e.createObject("Main Camera");
  cam.setTag("MainCamera");
  auto& camera = cam.addComponent<engine::Camera>();
  camera.orthographicSize = 7;
  camera.background = Color::fromHex(0x1a1630);
  cam.addComponent<engine::AudioSource>();
  GameObject& arrows = spriteObject(e, "arrows", "launcher_ring", {0, -3.4f}, {0.6f, 0.6f}, "Effects");
  arrows.setActive(false);

  // Added last: the controller looks up the objects above when it wakes.
  auto& m = cam.addComponent<mainscript>();
  m.boxCatapult = e.find("boxCatapult");
  m.boxSecond = e.find("boxSecond");
  m.boxFirst = e.find("boxFirst");
  m.TopBorder = e.find("TopBorder");
  // Below the line where a ball counts as gone (y >= 5), so a Rounded level's fire ball turns first.
  m.topBorder = 4.8f;
  m.Balls = e.find("-Meshes/-Ball");
  m.FireEffect = e.find("FireEffect");
  if (m.FireEffect) m.FireEffect->setActive(false);
  m.arrows = &arrows;
  // The HUD's star marks and boost buttons (hidden ones too, so no path lookup through find).
  if (GameObject* canvas = e.find("Canvas")) {
    for (size_t i = 0; i < m.starsObject.size(); ++i)
      m.starsObject[i] = canvas->findChild(fmt::format("Hud/ScorePlate/Bar/Mark{}/Star/Lit", i + 1));
    m.five_Power = canvas->findChild("Boosts/FiveBallsBoost");
    m.Color_Power = canvas->findChild("Boosts/ColorBallBoost");
    m.fireBust_Power = canvas->findChild("Boosts/FireBallBoost");
  }
}

// The adverts above every scene, and the online check that lifts the pots when online.
void buildAds(engine::Engine& e) {
  ensureAdsObject(e);
  auto& check = e.createObject("OnlineCheck").addComponent<ChangePOT_PosInPLAYScr>();
  check.PotGroup = e.find("CanvasPots/PotGroup");
}

void buildGameScene(engine::Engine& e) {
  resetSceneState();
  creatorBall::levelFile = PlayedLevel::file;
  registerGameTemplates(e);
  setupBallPhysics(e);
  e.service<engine::SortingLayers>().setLayers(
      {"Background", "Default", "Balls", "Effects", "UI layer", "Front", "UI"});
  e.setStartOrder<GamePlay>(-30);
  e.setStartOrder<mainscript>(-20);
  e.setStartOrder<creatorBall>(-10);

  buildBackground(e);
  buildWalls(e);
  buildRoundedFloor(e);
  buildBottomBorder(e);
  buildField(e);
  buildLauncher(e);
  buildPotsShelf(e);
  buildCanvas(e);
  buildSound(e);
  e.createObject("GamePlay").addComponent<GamePlay>();
  buildCamera(e);
  buildPots(e);
  buildAimingLine(e);
  registerBoostTemplates(e);
  buildCreatures(e);
  buildAds(e);
}

}  // namespace

void connectLevelServices() {
  LevelServices::SetTextLoader([](std::string_view name) -> std::optional<std::string> {
    if (!engine::Engine::hasCurrent()) return std::nullopt;
    return engine::current().resources().loadText(std::string(name));
  });
  // --seed then reaches a drawn default palette too.
  LevelServices::SetRandom(
      [](int lo, int hi) { return engine::Engine::hasCurrent() ? engine::random().range(lo, hi) : lo; });
  LevelServices::SetLog([](std::string_view line) { engine::log::warn("level", "{}", line); });
}

void registerGameScene(engine::Engine& engine, GameSceneOptions options) {
  connectLevelServices();
  PlayedLevel::chosenOutside = options.level;
  PlayedLevel::file = options.levelFile;
  PlayedLevel::storesProgress = options.storesProgress;
  engine.registerScene("game", buildGameScene);
}

bool gameSceneFailed() {
  return !creatorBall::loadError.empty();
}

const std::string& gameSceneError() {
  return creatorBall::loadError;
}
