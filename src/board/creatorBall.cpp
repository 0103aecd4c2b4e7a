/*
 * Builds the playing field in one pass of start(): the level is read, cells are created into
 * squares, and balls are placed at the cells' world positions. The order matters, because LoadMap
 * finds cells by their index in squares, and linking neighbours and marking busy cells need the
 * balls. A failed load sets loadError and builds nothing. During play the same object makes
 * further balls, adds rows and scrolls "-Meshes"; the scroll routine also requests the next game
 * state when it ends.
 */
#include "board/creatorBall.h"

#include "ball/ColorBallScript.h"
#include "ball/Grid.h"
#include "ball/PlayField.h"
#include "ball/PlayStatus.h"
#include "ball/ball.h"
#include "ball/ball_physics.h"
#include "board/LockLevelRounded.h"
#include "board/PlayedLevel.h"
#include "level/LevelData.h"
#include "level/LevelFileFields.h"
#include "level/main_level_reader.h"

#include "engine/engine.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/log.h"
#include "engine/platform/regular_file.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "engine/store/settings_store.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

namespace {

constexpr std::string_view kTag = "board";

// The drawn number is used directly as a key, so a dictionary must be keyed 0 to size − 1 without
// gaps; operator[] on a missing key would insert a default colour. Four colours need keys 0 to 3.
int drawKey(engine::Random& random, const std::map<int, BallColor>& dict) {
  return random.range(0, static_cast<int>(dict.size()));
}

}  // namespace

void creatorBall::start() {
  Instance = this;
  GridColliders::Instance = this;
  ball = ball_hd;
  bug = bug_hd;
  loadError.clear();
  Meshes = engine::find("-Ball");
  engine::GameObject* meshes = meshesObject();
  if (!Meshes || !meshes) {
    loadError = "the game scene has no '-Ball' or '-Meshes'";
    engine::log::error(kTag, "{}", loadError);
    return;
  }
  if (!LoadLevel()) return;
  // The pre-level popup opens at once, its button waiting until the field is in place: a tap
  // during the start scroll then visibly does nothing instead of vanishing.
  PlayStatus::showPreTutorial();

  if (LevelData::mode == ModeGame::Rounded) {
    if (engine::GameObject* top = engine::find("TopBorder")) {
      top->setParent(nullptr, true);
      if (auto* sr = top->getComponent<engine::SpriteRenderer>()) sr->visible = false;
    }
    // Shifted before any cell or ball exists: LoadMap reads the cells' world positions, so the
    // balls follow the shift. The border was detached first and stays where it was.
    meshes->transform().translate({0, 3});
    meshes->addComponent<LockLevelRounded>();
    PlayStatus::request(GameState::PreTutorial);
  } else {
    // Started before the field exists, which works because the routine first waits 0.1 s; by the
    // time it measures the balls, the rest of start() has created them.
    startRoutine(MoveUpDownCor(false));
  }
  createMesh();
  LoadMap(LevelData::map);
  PlaceStartBugs(LevelData::spiders);
  if (PlayField::Instance) PlayField::Instance->connectNearBallsGlobal();
  startRoutine(getBallsForMesh());
}

void creatorBall::onDestroy() {
  // Cleared only while they still point here, so a builder that has started since keeps its
  // registration.
  if (Instance == this) Instance = nullptr;
  if (GridColliders::Instance == this) GridColliders::Instance = nullptr;
}

engine::GameObject* creatorBall::meshesObject() const {
  return engine::find("-Meshes");
}

// --- Reading the level ------------------------------------------------------------

bool creatorBall::LoadLevel() {
  // The controller woke first and set its currentLevel from the same accessor.
  int level = PlayedLevel::number();
  // A level named outside the map is played without becoming the stored choice.
  if (levelFile.empty()) return LoadDataFromLocal(level);

  std::string problem;
  std::optional<std::string> text = engine::readRegularFile(levelFile, LevelData::maxFileBytes, problem);
  if (!text) {
    loadError = fmt::format("while loading '{}': cannot read the level file: {}", levelFile, problem);
    engine::log::error(kTag, "{}", loadError);
    return false;
  }
  return ProcessGameDataFromString(*text, levelFile);
}

bool creatorBall::LoadDataFromLocal(int currentLevel) {
  std::string name = LevelData::ResourceName(currentLevel);
  std::optional<std::string> text = engine().resources().loadText(name);
  if (!text) {
    // The resource loader has already logged the missing file.
    loadError = fmt::format("while loading '{}': no such level file", name);
    return false;
  }
  return ProcessGameDataFromString(*text, name);
}

bool creatorBall::ProcessGameDataFromString(std::string_view mapText, std::string_view resourceName) {
  LevelFileFields fields;
  fields.maxCols = maxCols;
  fields.maxRows = maxRows;
  fields.limitType = limitType;
  fields.counter = counter;
  std::string error;
  // The fields go in with their current values and are copied back even when reading fails.
  bool ok = readMainLevel(mapText, resourceName, fields, error,
                          [](std::string_view line) { engine::log::warn("level", "{}", line); });
  maxCols = fields.maxCols;
  maxRows = fields.maxRows;
  limitType = fields.limitType;
  counter = fields.counter;
  if (PlayField::Instance && LevelData::mode == ModeGame::Animals)
    PlayField::Instance->TotalTargets = counter;
  if (ok) {
    if (std::string why = LevelData::Unplayable(); !why.empty()) {
      error = fmt::format("while loading '{}': {}", resourceName, why);
      ok = false;
    }
  }
  if (!ok) {
    loadError = error;
    engine::log::error(kTag, "{}", error);
  }
  return ok;
}

// --- Building -------------------------------------------------------------------------

engine::Vec2 creatorBall::cellPosition(int j, int i) const {
  engine::Vec2 origin = transform().position();
  // Odd rows sit about half a cell to the right, which makes the honeycomb. Row 1, column 2 lies
  // 0.67 × 2 + 0.33 = 1.67 right of the origin and 0.58 below it.
  return {origin.x + cellScale.x * static_cast<float>(i) + (j % 2 == 1 ? offsetStep : 0.0f),
          origin.y - cellScale.y * static_cast<float>(j)};
}

engine::GameObject* creatorBall::newCell(int j, int i) {
  engine::GameObject* cell = engine().instantiate(thePrefab, transform().position());
  if (!cell) return nullptr;
  cell->setTag("Mesh");
  cell->setName(fmt::format("{}{}", cell->name(), squares.size() + 1));
  if (auto* g = cell->getComponent<Grid>()) g->offset = j % 2 == 1 ? offsetStep : 0.0f;
  // GetSquare computes indices from this order, so cells must be appended row by row, left to
  // right, and none may be removed.
  squares.emplace_back(cell);
  (void)i;
  return cell;
}

void creatorBall::createMesh() {
  engine::GameObject* meshes = meshesObject();
  // With 70 rows and 11 columns this makes rows 0 to 70, 781 cells, and leaves lastRow at 70.
  for (int j = 0; j <= rows; ++j) {
    for (int i = 0; i < columns; ++i) {
      engine::GameObject* cell = newCell(j, i);
      if (!cell) return;
      cell->setParent(meshes, false);
      cell->transform().setLocalScale(cellScale);
      cell->transform().setLocalPosition(cellPosition(j, i));
      cell->transform().setLocalZ(transform().localZ());
    }
    lastRow = j;
  }
  OffGridColliders();
}

void creatorBall::AddMesh() {
  engine::GameObject* meshes = meshesObject();
  // After createMesh the first added row is 71: odd, so shifted by offsetStep, with its cells at
  // indices 781 to 791.
  int j = lastRow + 1;
  for (int i = 0; i < columns; ++i) {
    engine::GameObject* cell = newCell(j, i);
    if (!cell) return;
    // Added rows follow the scrolled field, so they sit under the rows above them.
    cell->setParent(meshes, false);
    cell->transform().setLocalScale({0.85f, 0.85f});
    cell->transform().setLocalPosition(cellPosition(j, i));
    if (auto* box = cell->getComponent<engine::BoxCollider>()) box->setEnabled(false);
  }
  lastRow = j;
}

engine::GameObject* creatorBall::GetSquare(int row, int col) const {
  long index = static_cast<long>(col) + static_cast<long>(row) * columns;
  // The signs are tested apart from the index because a negative column can still give a valid
  // one: row 1, column −1 would be index 10. Columns of 11 or more run on into the next row, so
  // col must stay below columns.
  if (row < 0 || col < 0 || index >= static_cast<long>(squares.size())) {
    engine::log::error(kTag, "no cell at row {}, column {}", row, col);
    return nullptr;
  }
  return squares[static_cast<size_t>(index)].get();
}

void creatorBall::LoadMap(std::span<const int> pMap) {
  // Only a view is kept, so the level's numbers must outlive this builder's use of map.
  map = pMap;
  bool rounded = LevelData::mode == ModeGame::Rounded;
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) {
      size_t index = static_cast<size_t>(c + r * columns);
      if (index >= map.size()) return;
      int v = map[index];
      if (v >= 1) {
        // A Rounded level starts six rows down. The cells still end at row 70, so a ball code in
        // map row 65 or later finds no cell and is skipped with a log line.
        if (engine::GameObject* cell = GetSquare(rounded ? r + 6 : r, c))
          createBall(cell->transform().position(), static_cast<BallColor>(v), false, r);
      } else if (v == 0 && LevelData::mode == ModeGame::Vertical && r == 0) {
        if (engine::GameObject* cell = GetSquare(0, c))
          engine().instantiate("Prefabs/TargetStar", cell->transform().position());
      }
    }
  }
}

engine::GameObject* creatorBall::createBall(engine::Vec2 vec, BallColor color, bool newball, int row) {
  engine::Random& random = engine().random();
  if (color == BallColor::random && !LevelData::colorsDict.empty())
    color = LevelData::colorsDict[drawKey(random, LevelData::colorsDict)];
  // For a new ball the argument is only a fallback. If PlayField has colours, one is drawn from
  // them while Playing, and from the level's palette in other states. The dictionary is tested
  // again after GetColorsInGame, since drawing from an empty one would insert a default entry.
  if (newball && !PlayField::colorsDict.empty()) {
    if (PlayStatus::state() == GameState::Playing) {
      if (PlayField::Instance) PlayField::Instance->GetColorsInGame();
      if (!PlayField::colorsDict.empty())
        color = PlayField::colorsDict[drawKey(random, PlayField::colorsDict)];
    } else if (!LevelData::colorsDict.empty()) {
      color = LevelData::colorsDict[drawKey(random, LevelData::colorsDict)];
    }
  }

  engine::GameObject* b = engine().instantiate(ball, transform().position());
  if (!b) {
    engine::log::error(kTag, "no ball template '{}'", ball);
    return nullptr;
  }
  float z = b->transform().localZ();
  b->transform().setPosition(vec);
  b->transform().setLocalZ(z);
  if (auto* look = b->getComponent<ColorBallScript>()) {
    look->SetColor(color);
    // An animal to be freed wears its own picture; it still counts as the "centerball".
    if (color == BallColor::centerball && LevelData::mode == ModeGame::Animals)
      if (auto* sr = b->getComponent<engine::SpriteRenderer>())
        sr->sprite = engine().service<engine::SpriteLibrary>().get("ball_animal");
  }
  b->setParent(Meshes.get(), true);
  std::string_view colorName = ballColorName(color);
  // Codes 8 and 9 name no colour (the reader said so once): the ball looks as empty as its tag says.
  if (colorName.empty())
    if (auto* sr = b->getComponent<engine::SpriteRenderer>())
      sr->sprite = engine().service<engine::SpriteLibrary>().get("ball_empty");
  b->setTag(colorName.empty() ? std::string("empty") : std::string(colorName));
  b->setName(fmt::format("{}{}", b->name(), engine().objectCount()));

  if (newball) {
    b->setLayer(ballLayers::Flying);
    // Taken out of "-Ball" when there is a main camera, so MoveUpDownCor does not count this ball
    // among the field's heights.
    if (auto* cam = engine::Camera::main(engine())) b->setParent(&cam->gameObject(), true);
    auto* body = b->getComponent<engine::Rigidbody>();
    if (!body) body = &b->addComponent<engine::Rigidbody>();
    body->setGravityScale(0);
    if (auto* circle = b->getComponent<engine::CircleCollider>()) circle->setEnabled(false);
  } else {
    // The leading :: picks the component class, since ball alone is this builder's template path.
    if (auto* bc = b->getComponent<::ball>()) {
      bc->setEnabled(false);
      if (LevelData::mode == ModeGame::Vertical && row == 0) bc->isTarget = true;
    }
    if (auto* box = b->getComponent<engine::BoxCollider>()) {
      box->setOffset({0, 0});
      box->setSize({0.5f, 0.5f});
    }
  }
  return b;
}

void creatorBall::createRow(int j) {
  // Row 1 is passed whatever j is, so createBall marks none of these as a Vertical level's target.
  for (int i = 0; i < columns; ++i) createBall(cellPosition(j, i), BallColor::random, false, 1);
}

engine::GameObject* creatorBall::CreateEmptyBall(engine::Vec2 vec) {
  engine::GameObject* b = engine().instantiate(ball, transform().position());
  if (!b) return nullptr;
  float z = b->transform().localZ();
  if (auto* look = b->getComponent<ColorBallScript>()) look->SetColor(11);
  b->setTag("empty");
  if (auto* bc = b->getComponent<::ball>()) bc->setEnabled(false);
  b->setLayer(ballLayers::Ball);
  if (auto* sr = b->getComponent<engine::SpriteRenderer>()) sr->sortingOrder = 20;
  if (auto* box = b->getComponent<engine::BoxCollider>()) {
    box->setOffset({0, 0});
    box->setSize({0.5f, 0.5f});
  }
  b->setParent(Meshes.get(), true);
  b->transform().setPosition(vec);
  b->transform().setLocalZ(z);
  return b;
}

// --- During play ------------------------------------------------------------------------

void creatorBall::MoveLevelUp() {
  startRoutine(MoveUpDownCor(false));
}

void creatorBall::MoveLevelDown() {
  startRoutine(MoveUpDownCor(true));
}

// Scrolls "-Meshes" until its lowest counted ball reaches a set height. At the start only balls
// below −1.3 count; in play the border's height decides. When none counts, the scroll is skipped
// but the state handling at the end still runs.
engine::Routine creatorBall::MoveUpDownCor(bool inGameCheck) {
  co_await engine::wait::seconds(0.1);
  if (!inGameCheck) PlayStatus::request(GameState::BlockedGame);

  engine::GameObject* top = PlayField::Instance ? PlayField::Instance->TopBorder.get() : nullptr;
  if (!top) top = engine::find("TopBorder");
  std::vector<float> heights;
  bool tooLow = false;
  if (Meshes) {
    for (engine::GameObject* child : Meshes->children()) {
      float y = child->transform().position().y;
      if (!inGameCheck) {
        if (y < -1.3f) heights.push_back(y);
        continue;
      }
      if (auto* bc = child->getComponent<::ball>(); bc && bc->Destroyed()) continue;
      // With the border above 5, balls over −1.3 count and the field can come down. Otherwise a
      // ball below −0.3 is too low: the field goes up and a row of cells is added beneath it.
      if (top && top->transform().position().y > 5) {
        if (y > -1.3f) heights.push_back(y);
      } else if (y < -0.3f) {
        heights.push_back(y);
        tooLow = true;
      }
    }
  }

  engine::GameObject* meshes = meshesObject();
  if (!heights.empty() && meshes) {
    if (tooLow) AddMesh();
    std::sort(heights.begin(), heights.end());
    // After sorting, front() is the lowest ball. At the start a ball at −10 gives 8.7 + 2.5 = 11.2
    // and ends at 1.2. In play one at −1 gives −0.3 + 1.5 = 1.2 and ends at 0.2, while one at 2
    // gives −3.3 + 1.5 = −1.8, a move down to 0.2.
    float d = (-1.3f - heights.front()) + (inGameCheck ? 1.5f : 2.5f);
    engine::Ref<engine::GameObject> field(meshes);
    engine::Ref<engine::GameObject> border(top);
    engine::Vec2 from = meshes->transform().position();
    engine::Vec2 to = from + engine::Vec2{0, d};
    double started = engine().time().time;
    float speed = 0.5f;
    for (;;) {
      co_await engine::wait::nextFrame();
      if (!field) break;
      // The divisor grows with time, so the move slows towards its end and lasts about 1.5 s
      // whatever the distance: progress reaches 1 when t = 0.5 + t / 1.5.
      speed += engine().time().deltaTime / 1.5f;
      float progress = static_cast<float>(engine().time().time - started) / speed;
      field->transform().setPosition(engine::lerp(from, to, std::min(progress, 1.0f)));
      if (progress >= 1) break;
      // On the way down the border rules: once it is at 5.5 or lower, the field stops short of its
      // target.
      if (inGameCheck && d < 0 && border && border->transform().position().y <= 5.5f) break;
    }
  }

  // Read after the scroll, so a game won or lost meanwhile keeps its state.
  GameState s = PlayStatus::state();
  if (s == GameState::BlockedGame) {
    PlayStatus::request(GameState::PreTutorial);
  } else if (s != GameState::GameOver && s != GameState::Win) {
    PlayStatus::request(GameState::Playing);
  }
}

engine::Routine creatorBall::getBallsForMesh() {
  uint32_t mask = ballLayers::mask(ballLayers::Ball);
  for (auto& ref : squares) {
    engine::GameObject* cell = ref.get();
    if (!cell) continue;
    Grid* g = cell->getComponent<Grid>();
    if (!g) continue;
    // The radius 0.2 is below half the 0.58 row spacing, so the circle stays within its own cell.
    for (engine::Collider* c : engine().physics().overlapCircleAll(cell->transform().position(), 0.2f, mask))
      g->setBusy(&c->gameObject());
  }
  co_await engine::wait::seconds(0.5);
}

void creatorBall::EnableGridColliders() {
  // Destroyed cells leave empty references in squares, which keeps the other indices valid; they
  // are skipped here.
  for (auto& ref : squares)
    if (ref)
      if (auto* box = ref->getComponent<engine::BoxCollider>()) box->setEnabled(true);
}

void creatorBall::OffGridColliders() {
  for (auto& ref : squares)
    if (ref)
      if (auto* box = ref->getComponent<engine::BoxCollider>()) box->setEnabled(false);
}
