#include "game/PreTutorial.h"

#include "game/GamePlay.h"
#include "level/level_data.h"
#include "ui/SoundBase.h"

#include "engine/game_object.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"

void PreTutorial::onEnable() {
  size_t mode = static_cast<size_t>(LevelData::mode);
  if (!gameObject().children().empty() && mode < pictures.size() && pictures[mode]) {
    if (auto* image = gameObject().children().front()->getComponent<engine::UIImage>()) {
      image->sprite = pictures[mode];
      image->setNativeSize();
    }
  }
  if (engine::GameObject* t = gameObject().findChild("Text"); t && mode < goals.size())
    if (auto* text = t->getComponent<engine::UIText>()) text->text = goals[mode];
  if (SoundBase::Instance && !SoundBase::Instance->swish.empty())
    SoundBase::Instance->PlayOneShot(SoundBase::Instance->swish[0]);
}

void PreTutorial::Stop() {
  if (SoundBase::Instance && SoundBase::Instance->swish.size() > 1)
    SoundBase::Instance->PlayOneShot(SoundBase::Instance->swish[1]);
  if (GamePlay::Instance) GamePlay::Instance->setGameStatus(GameState::Playing);
  gameObject().setActive(false);
}
