/*
 * Polls the ready callback but touches the objects only when the answer changes. An unset callback
 * counts as not ready.
 */
#include "ui/VideoOffer.h"

#include "engine/game_object.h"
#include "engine/ui/ui_text.h"

void VideoOffer::onEnable() {
  // Matches neither 0 nor 1, so the next show always applies its state.
  shown_ = -1;
  show(ready && ready());
}

void VideoOffer::update() {
  show(ready && ready());
}

void VideoOffer::show(bool available) {
  if (shown_ == static_cast<int>(available)) return;
  shown_ = available;
  if (button) button->setActive(available);
  if (line) line->text = available ? (readyLine ? readyLine() : std::string()) : noneLine;
}
