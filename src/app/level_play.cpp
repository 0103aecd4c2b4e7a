#include "app/level_play.h"

#include "level/LevelData.h"
#include "scenes/game_scene.h"

#include "engine/engine.h"

namespace hexpop {

LevelPlay playLevel(const std::string& path, int level, uint64_t seed, Player player, long maxFrames) {
  LevelPlay play;
  engine::Engine e{seed};
  registerGameScene(e, {level, path});
  if (!e.loadSceneNow("game")) {
    play.error = "the game scene did not load";
    return play;
  }
  attachBot(e, BotOptions{.player = player, .seed = seed});
  // The field, and with it the level's header, is read in the scene's first frame.
  e.frame(1 / 60.f);
  if (gameSceneFailed()) {
    play.error = gameSceneError();
    return play;
  }
  play.built = true;
  play.colors = LevelData::colors;
  play.moves = static_cast<int>(LevelData::LimitAmount());
  for (long f = 1; f < maxFrames && !gameFinished(e); ++f) e.frame(1 / 60.f);
  play.result = readGameResult(e);
  return play;
}

}  // namespace hexpop
