/*
 * Fills the score label from the stored value whenever the board is enabled, so a score saved
 * since the last showing appears. Both handlers look the label up afresh and do nothing when it is
 * absent.
 */
#include "ui/Offlineleadboard.h"

#include "board/PlayedLevel.h"
#include "game/GamePlay.h"
#include "widgets/ui_lookup.h"

#include "engine/game_object.h"
#include "engine/ui/ui_text.h"

namespace {
engine::UIText* scoreLabel(engine::GameObject& board) {
  engine::GameObject* score = board.findChild("Slot/Score");
  return score ? score->getComponent<engine::UIText>() : nullptr;
}
}  // namespace

void Offlineleadboard::onEnable() {
  if (engine::UIText* label = scoreLabel(gameObject()))
    label->text = std::to_string(widgets::storedInt(scoreKey(PlayedLevel::number())));
}

void Offlineleadboard::onDisable() {
  if (engine::UIText* label = scoreLabel(gameObject())) label->text.clear();
}
