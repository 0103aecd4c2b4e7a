#pragma once
// The board builder on "Creator": reads the level, lays out the honeycomb of cells, creates the
// balls of the level, marks the occupied cells and scrolls the field into view.

#include "ball/GridColliders.h"
#include "level/BallColor.h"
#include "level/LIMIT.h"

#include "engine/component.h"
#include "engine/math.h"
#include "engine/ref.h"

#include <span>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}
class BugHandle;

class creatorBall : public engine::Component, public GridColliders {
 public:
  static inline creatorBall* Instance = nullptr;
  static inline int columns = 11;
  /// Rows of the level grid; the cell grid has one more.
  static inline int rows = 70;

  /// Why the field could not be built ("" when it was): names the level file and the line.
  static inline std::string loadError;
  /// A level file read instead of the resource "Levels/<n>" (for people who make levels).
  static inline std::string levelFile;

  // Templates by resource path.
  std::string ball_hd = "Prefabs/Ball";
  std::string ball_ld = "Prefabs/Ball";
  std::string bug_hd = "Prefabs/Bug";
  std::string bug_ld = "Prefabs/Bug";
  std::string thePrefab = "Prefabs/Mesh";
  std::string ball;
  std::string bug;
  /// The cell spacing (the cell template's scale).
  engine::Vec2 cellScale{0.67f, 0.58f};

  int lastRow = 0;
  float offsetStep = 0.33f;
  /// The "-Ball" object, parent of all balls.
  engine::Ref<engine::GameObject> Meshes;
  /// All cells, row after row (index = column + row × 11).
  std::vector<engine::Ref<engine::GameObject>> squares;

  // File side.
  std::span<const int> map;
  int maxCols = 11;
  int maxRows = 70;
  LIMIT limitType = LIMIT::MOVES;
  int counter = 0;

  void start() override;
  void onDestroy() override;

  // --- Reading the level ------------------------------------------------------
  /// Reads the level to play (PlayedLevel: one named outside the map, else "OpenLevel", else 1) into
  /// the controller and loads it.
  bool LoadLevel();
  bool LoadDataFromLocal(int currentLevel);
  /// The main encoding; false (and loadError) on a malformed line.
  bool ProcessGameDataFromString(std::string_view mapText, std::string_view resourceName = "level");

  // --- Building ---------------------------------------------------------------
  void createMesh();
  void LoadMap(std::span<const int> pMap);
  /// squares[col + row × 11]; nullptr with a log line past the end.
  engine::GameObject* GetSquare(int row, int col) const;
  engine::GameObject* createBall(engine::Vec2 vec, BallColor color, bool newball, int row);
  void createRow(int j);
  void AddMesh();
  engine::GameObject* CreateEmptyBall(engine::Vec2 vec);
  /// Local position of the cell in row j, column i inside "-Meshes".
  engine::Vec2 cellPosition(int j, int i) const;

  // --- During play ------------------------------------------------------------
  engine::Routine MoveUpDownCor(bool inGameCheck);
  void MoveLevelUp();
  void MoveLevelDown();
  engine::Routine getBallsForMesh();
  void EnableGridColliders() override;
  void OffGridColliders() override;

  // --- Spiders (creatorBall_bugs.cpp) -------------------------------------------
  /// Adds a spider from the template `bug` at `pos`; with six or more spiders in their places it
  /// turns a random level-0 one into level 1 instead (or does nothing). `value` is not used.
  void CreateBug(engine::Vec2 pos, int value);
  /// The spider of every place under "Spiders" that holds one, in place order.
  std::vector<BugHandle*> PlacedBugs() const;
  /// Seats `count` spiders in the first free places (the level's SPIDERS line), without the jump.
  void PlaceStartBugs(int count);

 private:
  engine::GameObject* newCell(int j, int i);
  engine::GameObject* meshesObject() const;
};
