/*
 * Each activation draws one random index that selects the picture, the word and the sound
 * together, then starts a routine that switches the object off again.
 */
#include "ball/Perfect.h"

#include "sound/SoundBase.h"

#include "engine/engine.h"
#include "engine/platform/log.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"

namespace {

constexpr float kShownFor = 2;

}  // namespace

void Perfect::onEnable() {
  // With no pictures, `shown` keeps its earlier value and no sound plays.
  if (images.empty()) {
    engine::log::warn("Perfect", "no praise pictures on '{}'", gameObject().name());
    // Without a picture it still must not stay on.
    startRoutine(PerfectAction());
    return;
  }
  int k = engine().random().range(0, static_cast<int>(images.size()));
  shown = k;
  engine::log::debug("Perfect", "Ramdom numer ::::::::::::   {}", k);
  if (auto* img = gameObject().getComponent<engine::UIImage>()) {
    img->sprite = images[k];
    img->setNativeSize();
  }
  // `words` may be shorter than `images`; the text child then keeps whatever it held before.
  if (k < static_cast<int>(words.size()))
    if (auto* text = gameObject().getComponentInChildren<engine::UIText>(true)) text->text = words[k];
  startRoutine(PerfectAction());
  // Index 0 and any index above 2 get the good sound.
  SoundBase::play(k == 2   ? &SoundBase::WonderfulSound
                  : k == 1 ? &SoundBase::PerfectSound
                           : &SoundBase::GoodSound);
}

engine::Routine Perfect::PerfectAction() {
  co_await engine::wait::seconds(kShownFor);
  gameObject().setActive(false);
}
