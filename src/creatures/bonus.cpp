/*
 * Carries a bonus across the play area until a ball catches it or it drifts out. It is hidden
 * until start has chosen its height, side and target; update then moves it towards that target and
 * destroys it outside the strip. A flying ball's touch ends it early, with a reward picked by the
 * object's name.
 */
#include "creatures/bonus.h"

#include "creatures/pickup.h"
#include "game/mainscript.h"
#include "sound/SoundBase.h"

#include "engine/engine.h"
#include "engine/physics/collider.h"

#include <algorithm>

namespace {

bool named(const engine::GameObject& o, std::string_view part) {
  return o.name().find(part) != std::string::npos;
}

}  // namespace

void bonus::awake() {
  pickup::hideUntilPlaced(gameObject());
}

void bonus::start() {
  pickup::show(gameObject());
  timed = engine().time().time;
  float y = transform().position().y;
  if (named(gameObject(), "bonus_score")) y = static_cast<float>(engine().random().range(-2, 5));
  revertButterFly = engine().random().range(0, 2);
  if (revertButterFly == 1) {
    transform().setPosition({3, y});
    target = {3 - 8, y};
  } else {
    pickup::mirror(gameObject());
    transform().setPosition({-3, y});
    target = {5, y};
  }
}

void bonus::update() {
  // The share grows with age and applies to the current position, so the bonus sets off slowly and
  // speeds up. Its target, 5 from the centre, lies past the strip's edge at 4.
  float share = std::min(1.0f, static_cast<float>(engine().time().time - timed) * 0.02f);
  transform().setPosition(engine::lerp(transform().position(), target, share));
  if (pickup::outOfStrip(gameObject())) engine().destroy(&gameObject());
}

void bonus::onTriggerEnter(engine::Collider& other) {
  // A ball touching with both of its colliders catches it once.
  if (gameObject().destroyRequested()) return;
  if (!pickup::isFlyingBall(other.gameObject())) return;
  mainscript* ms = mainscript::Instance;
  // While ElectricBoost is on, a caught liana bonus is used up without effect.
  if (ms && named(gameObject(), "bonus_liana") && !mainscript::ElectricBoost) {
    ms->SwitchLianaBoost();
    SoundBase::play(&SoundBase::power3);
  }
  if (ms && named(gameObject(), "bonus_score")) {
    ms->PopupScore(kScore, transform().position());
    SoundBase::play(&SoundBase::coins);
  }
  engine().destroy(&gameObject());
}
