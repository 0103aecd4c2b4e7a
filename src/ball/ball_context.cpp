#include "ball/ball_context.h"

#include "game/GamePlay.h"
#include "ui/SoundBase.h"

namespace ballContext {

GameState state() {
  return GamePlay::Instance ? GamePlay::Instance->GameStatus() : GameState::Playing;
}

bool stateIs(std::initializer_list<GameState> states) {
  GameState s = state();
  for (GameState x : states)
    if (x == s) return true;
  return false;
}

uint32_t layerBit(int layer) {
  return 1u << layer;
}

static void play(const engine::AudioClip& clip) {
  if (SoundBase::Instance) SoundBase::Instance->PlayOneShot(clip);
}

void playPops() {
  if (SoundBase::Instance) play(SoundBase::Instance->pops);
}
void playSwish(int index) {
  auto* s = SoundBase::Instance;
  if (s && index >= 0 && index < static_cast<int>(s->swish.size())) play(s->swish[index]);
}
void playSpark() {
  if (SoundBase::Instance) play(SoundBase::Instance->spark);
}
void playHit() {
  if (SoundBase::Instance) play(SoundBase::Instance->hit);
}
void playBlackHole() {
  if (SoundBase::Instance) play(SoundBase::Instance->black_hole);
}

}  // namespace ballContext
