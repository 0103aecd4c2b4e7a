#include "scenes/scene_state.h"

#include "ball/DrawLine.h"
#include "ball/Grid.h"
#include "ball/Pot.h"
#include "ball/ball.h"
#include "board/PlayedLevel.h"
#include "board/creatorBall.h"
#include "game/Button.h"
#include "game/LevelCounter.h"
#include "game/mainscript.h"
#include "level/LevelData.h"
#include "profile/InitScript.h"
#include "ui/AnimationManager.h"
#include "ui/Notice.h"

// The published instances (`Instance`, `instance`, `THIS`) are not here: each component sets its
// own when it wakes and clears it when it goes.
void resetSceneState() {
  mainscript::score = 0;
  mainscript::doubleScore = 1;
  mainscript::colorsDict.clear();
  mainscript::stage = 1;
  mainscript::StopControl = false;
  mainscript::ElectricBoost = false;
  mainscript::lastBall = {};
  creatorBall::columns = 11;
  creatorBall::rows = 70;
  creatorBall::loadError.clear();
  Button::goChange = false;
  // A scene left during a launcher swap would otherwise keep every slot locked.
  Grid::waitForAnim = false;
  DrawLine::waypoints = {};
  Pot::counted.clear();
  ball::shots = 0;
}

void resetRunState() {
  resetSceneState();
  LevelData::resetClassState();
  PlayedLevel::chosenOutside = 0;
  PlayedLevel::file.clear();
  PlayedLevel::storesProgress = true;
  InitScript::Lifes = 0;
  InitScript::CapOfLife = 5;
  InitScript::Gems = 0;
  InitScript::RestLifeTimer = 0;
  InitScript::DateOfExit.clear();
  InitScript::firstStart = false;
  InitScript::lifeInPlay = false;
  LevelCounter::levelsCounted = 0;
  AnimationManager::isTap = false;
  Notice::ShowInNextScene({});
  ball::fireworks = 0;
}
