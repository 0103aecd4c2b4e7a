#pragma once
// A game scene built from a small level text and played up to the first shot, driven through
// engine::Input as a player would: the scenario, pot and creature tests start here.

#include "ball/ColorBallScript.h"
#include "ball/DrawLine.h"
#include "ball/Grid.h"
#include "ball/ball.h"
#include "board/creatorBall.h"
#include "game/PreTutorial.h"
#include "level/LevelData.h"
#include "support/field_rows.h"
#include "support/game_scene.h"
#include "support/pointer.h"

#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"

#include <algorithm>
#include <string>

class PlayedScene : public GameScene {
 protected:
  PlayedScene() : GameScene(testSeed::kPlayedScene) {}

  /// Loads the level text and plays until a tap would shoot (the pre-level popup closed).
  void load(const std::string& level) {
    GameScene::load(level, 0);
    ASSERT_FALSE(gameSceneFailed()) << gameSceneError();
    ASSERT_TRUE(runUntil([&] {
      if (state() == GameState::PreTutorial)
        if (auto* p = e.findComponent<PreTutorial>()) p->Stop();
      return ready();
    })) << "the launcher never became ready";
  }

  engine::GameObject* catapult() const { return mainscript::catapult()->Busy(); }
  ball* catapultBall() const { return catapult() ? catapult()->getComponent<ball>() : nullptr; }
  /// A tap now would shoot: what the game itself, the built-in player and the bench go by.
  static bool ready() { return mainscript::launcherReady(); }
  /// Waits for the shot to be over: its clean-up ended and the next ball in the catapult, also
  /// when the shot decided the level (then the launcher is never ready again).
  bool settle() {
    return runUntil(
        [&] { return !ms().newBall && !ms().checkBall && catapultBall() && catapultBall()->newBall; });
  }

  engine::Vec2 toScreen(engine::Vec2 world) { return engine::Camera::main(e)->worldToScreen(world); }
  /// Presses at a world point and holds there for one frame.
  void pressAt(engine::Vec2 world) {
    engine::Vec2 s = toScreen(world);
    e.input().pointerMoved(s);
    e.input().buttonPressed(0, s);
    frames(1);
  }
  void moveTo(engine::Vec2 world) {
    e.input().pointerMoved(toScreen(world));
    frames(1);
  }
  /// Presses and releases at a world point, one frame apart.
  void releaseAtWorld(engine::Vec2 world) { releaseAtScreen(toScreen(world)); }
  void releaseAtScreen(engine::Vec2 s) { testPointer::pressAndRelease(e, s, 2); }
  /// A release on the line from the launcher ball to `aim`, above y = -2.5.
  void shootAt(engine::Vec2 aim) {
    engine::Vec2 from = catapult()->transform().position();
    engine::Vec2 d = (aim - from).normalized();
    releaseAtWorld(from + d * (2.5f / std::max(d.y, 0.2f)));
  }

  void setLauncherColor(BallColor c) { catapult()->getComponent<ColorBallScript>()->SetColor(c); }

  DrawLine& drawLine() const { return *e.find("DrawLine")->getComponent<DrawLine>(); }
  engine::GameObject* cell(int row, int col) const { return creatorBall::Instance->GetSquare(row, col); }
  engine::Vec2 cellPos(int row, int col) const { return cell(row, col)->transform().position(); }
  int ballsOnField() const { return static_cast<int>(ms().Balls->children().size()); }
};

/// A Vertical level: a full top row of green, then the rows given.
inline std::string verticalLevel(const std::string& rows, int moves = 20) {
  return "MODE 0\nSIZE 11/70\nLIMIT 0/" + std::to_string(moves) +
         "\nCOLOR LIMIT 3\nSTARS 100/200/300\n2 2 2 2 2 2 2 2 2 2 2\n" + rows;
}
