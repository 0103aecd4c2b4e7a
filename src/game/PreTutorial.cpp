/*
 * Fills the popup for the current mode each time it is enabled, then polls the game state to keep
 * the button waiting, fade it in or close the popup. The fade is timed from the first update that
 * sees PreTutorial, and onEnable clears ready_ so that a reopened popup waits again.
 */
#include "game/PreTutorial.h"

#include "game/GamePlay.h"
#include "level/LevelData.h"
#include "level/goal_text.h"
#include "sound/SoundBase.h"

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"

#include <algorithm>

void PreTutorial::onEnable() {
  size_t mode = static_cast<size_t>(LevelData::mode);
  // The picture goes on the first child, so child order matters; a mode past the table or a null
  // sprite leaves the image as it was.
  if (!gameObject().children().empty() && mode < pictures.size() && pictures[mode]) {
    if (auto* image = gameObject().children().front()->getComponent<engine::UIImage>()) {
      image->sprite = pictures[mode];
      image->setNativeSize();
    }
  }
  if (engine::GameObject* t = gameObject().findChild("Text"))
    if (auto* text = t->getComponent<engine::UIText>()) text->text = goalText(LevelData::mode);
  SoundBase::play(&SoundBase::swish, 0);
  ready_ = false;
  setPlayButton(false, kWaitingAlpha);
}

void PreTutorial::update() {
  GameState s = GamePlay::state(GameState::PreTutorial);
  double now = engine().time().time;
  // Play went on without the button (development keys, a test): the popup has nothing to wait for.
  if (s != GameState::BlockedGame && s != GameState::PreTutorial) {
    gameObject().setActive(false);
    return;
  }
  if (!ready_ && s == GameState::PreTutorial) {
    ready_ = true;
    readySince_ = now;
    setPlayButton(true, kWaitingAlpha);
  }
  // Once ready_ is set, a return to BlockedGame does not dim the button again.
  if (!ready_) return;
  // Halfway, 0.1 s after readySince_, k is 0.5 and the alpha is 0.35 + 0.65 * 0.5 = 0.675.
  float k = std::clamp(static_cast<float>((now - readySince_) / kFadeIn), 0.0f, 1.0f);
  setPlayButton(true, kWaitingAlpha + (1 - kWaitingAlpha) * k);
}

void PreTutorial::setPlayButton(bool interactable, float alpha) {
  engine::GameObject* play = gameObject().findChild("Play");
  if (!play) return;
  if (auto* button = play->getComponent<engine::UIButton>()) button->interactable = interactable;
  if (auto* image = play->getComponent<engine::UIImage>()) image->color.a = alpha;
  for (engine::GameObject* child : play->children())
    if (auto* text = child->getComponent<engine::UIText>()) text->color.a = alpha;
}

void PreTutorial::Stop() {
  SoundBase::play(&SoundBase::swish, 1);
  GamePlay::request(GameState::Playing);
  gameObject().setActive(false);
}
