#pragma once
// A headless game scene built from a small level text and driven through engine::Input, as a
// player would: shared by the scenario and pot tests.

#include "ball/ColorBallScript.h"
#include "ball/DrawLine.h"
#include "ball/Grid.h"
#include "ball/ball.h"
#include "board/creatorBall.h"
#include "game/GamePlay.h"
#include "game/PreTutorial.h"
#include "game/mainscript.h"
#include "level/LevelData.h"
#include "scenes/game_scene.h"
#include "support/field_rows.h"

#include "engine/audio/null_audio_device.h"
#include "engine/engine.h"
#include "engine/physics/physics_world.h"
#include "engine/platform/log.h"
#include "engine/render/camera.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <unistd.h>

class PlayedScene : public ::testing::Test {
 protected:
  engine::Engine e{1};
  std::filesystem::path file;
  static inline int loads_ = 0;

  void SetUp() override { engine::log::silence(); }
  void TearDown() override {
    if (!file.empty()) std::filesystem::remove(file);
  }

  /// Loads the level text and plays until the launcher ball is armed.
  void load(const std::string& level) {
    file = std::filesystem::temp_directory_path() /
           ("hexpop_scene_" + std::to_string(::getpid()) + "_" + std::to_string(++loads_) + ".txt");
    std::ofstream(file) << level;
    registerGameScene(e, {0, file.string()});
    ASSERT_TRUE(e.loadSceneNow("game"));
    ASSERT_FALSE(gameSceneFailed()) << gameSceneError();
    ASSERT_TRUE(runUntil([&] {
      if (state() == GameState::PreTutorial)
        if (auto* p = e.findComponent<PreTutorial>()) p->Stop();
      return state() == GameState::Playing && armed();
    })) << "launcher never armed";
  }

  void frames(int n) {
    for (int i = 0; i < n; ++i) e.frame(1 / 60.f);
  }
  bool runUntil(const std::function<bool()>& done, int limit = 1200) {
    for (int i = 0; i < limit; ++i) {
      if (done()) return true;
      e.frame(1 / 60.f);
    }
    return done();
  }

  GameState state() const { return GamePlay::Instance->GameStatus(); }
  mainscript& ms() const { return *mainscript::Instance; }
  engine::GameObject* catapult() const { return mainscript::catapult()->Busy(); }
  ball* catapultBall() const { return catapult() ? catapult()->getComponent<ball>() : nullptr; }
  bool armed() const { return catapultBall() && catapultBall()->newBall && !ms().newBall; }
  /// Waits for the shot's clean-up to end and the next ball to be armed.
  bool settle() {
    return runUntil([&] { return !ms().newBall && !ms().checkBall && armed(); });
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
  void releaseAtScreen(engine::Vec2 s) {
    e.input().pointerMoved(s);
    e.input().buttonPressed(0, s);
    frames(1);
    e.input().buttonReleased(0, s);
    frames(2);
  }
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
  engine::NullAudioDevice& audio() { return dynamic_cast<engine::NullAudioDevice&>(e.audio()); }
  int clipCount(const std::string& clip) {
    int n = 0;
    for (auto& p : audio().plays())
      if (p.clip == clip) ++n;
    return n;
  }
};

/// A Vertical level: a full top row of green, then the rows given.
inline std::string verticalLevel(const std::string& rows, int moves = 20) {
  return "MODE 0\nSIZE 11/70\nLIMIT 0/" + std::to_string(moves) +
         "\nCOLOR LIMIT 3\nSTARS 100/200/300\n2 2 2 2 2 2 2 2 2 2 2\n" + rows;
}
