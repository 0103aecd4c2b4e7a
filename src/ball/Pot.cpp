/*
 * Handles whatever lands in a pot. A collision is either a centre ball, counted once and faded out
 * by Waiitt(), or an object with "ball" in its name, which catchBall() disarms and rewards. Sounds
 * from all pots share the controller's potSounds counter, which SoundsCounter() raises and lowers
 * again after a short wait.
 */
#include "ball/Pot.h"

#include "ball/PlayField.h"
#include "ball/ball.h"
#include "sound/SoundBase.h"

#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_renderer.h"

using engine::GameObject;
using engine::Vec2;

namespace {

constexpr float kSoundWindow = 0.2f;
constexpr int kSoundsPerWindow = 3;
constexpr float kFarewell = 1.9f;

}  // namespace

int Pot::value() const {
  return score * PlayField::doubleScore;
}

void Pot::update() {
  if (label) label->text = std::to_string(value());
}

void Pot::onCollisionEnter(const engine::Collision& c) {
  if (!c.gameObject) return;
  GameObject& o = *c.gameObject;
  // Tested before the name, so a centre ball never reaches catchBall() and earns no points here.
  if (o.compareTag("centerball")) {
    if (firstTouch(o)) startRoutine(Waiitt(&o));
    return;
  }
  if (o.name().find("ball") == std::string::npos) return;
  catchBall(o, c.contacts.empty() ? o.transform().position() : c.contacts.front().point);
}

void Pot::catchBall(GameObject& o, Vec2 contact) {
  // setTarget is read before SplashDestroy(), so the choice below rests on the ball's state at
  // contact.
  auto* b = o.getComponent<ball>();
  // A shot still flying attached to nothing: it frees the launcher but earns no points.
  bool shot = b && b->setTarget;
  if (b) b->SplashDestroy();
  if (auto* rb = o.getComponent<engine::Rigidbody>()) rb->setKinematic(true);
  for (auto* col : o.getComponents<engine::Collider>()) col->setEnabled(false);
  if (shot) {
    PlaySplashSound();
    return;
  }
  PlaySplash(contact);
}

void Pot::PlaySplashSound() {
  // The count must go up before the test, so this relies on the routine running at once to its
  // first wait. With two pops pending the new one reads 3 and plays; the next reads 4 and stays
  // silent, yet still counts for its own window.
  startRoutine(SoundsCounter());
  auto* ms = PlayField::Instance;
  if (ms && ms->potSounds <= kSoundsPerWindow) SoundBase::play(&SoundBase::pops);
}

void Pot::PlaySplash(Vec2) {
  PlaySplashSound();
  auto* ms = PlayField::Instance;
  Vec2 at = transform().position() + Vec2{0, 0.9f} + Vec2{-0.35f, 0};
  if (GameObject* splash = engine().instantiate(splashPrefab, at))
    if (!gameObject().compareTag("centerball")) engine().destroy(splash, 2);
  if (ms) ms->PopupScore(value(), transform().position() + Vec2{0, kScoreHeight});
}

engine::Routine Pot::SoundsCounter() {
  if (auto* ms = PlayField::Instance) ms->potSounds++;
  co_await engine::wait::seconds(kSoundWindow);
  // The controller is looked up again because it may have gone during the wait.
  if (auto* ms = PlayField::Instance) ms->potSounds--;
}

bool Pot::firstTouch(GameObject& centerball) {
  // The list is static and outlives the balls, so dead references are dropped before the search.
  std::erase_if(counted, [](const engine::Ref<GameObject>& r) { return !r; });
  for (auto& r : counted)
    if (r.get() == &centerball) return false;
  counted.emplace_back(&centerball);
  return true;
}

engine::Routine Pot::Waiitt(engine::Ref<GameObject> centerball) {
  if (auto* ms = PlayField::Instance) ms->TargetCounter++;
  // The centre ball's farewell: it swells and fades while it waits.
  if (centerball) {
    engine::Ref<engine::SpriteRenderer> sr = centerball->getComponent<engine::SpriteRenderer>();
    Vec2 s0 = centerball->transform().localScale();
    engine::Ref<GameObject> target = centerball;
    // As t goes from 0 to 1 the scale grows to 1.4 times s0 and the alpha falls to 0; at t = 0.5
    // they are 1.2 and 0.5. The captured references are tested because the ball may vanish midway.
    engine().tweens().value(*centerball, kFarewell, engine::Ease::QuadInOut, [target, sr, s0](float t) {
      if (target) target->transform().setLocalScale(s0 * (1 + 0.4f * t));
      if (sr) sr->color.a = 1 - t;
    });
  }
  co_await engine::wait::seconds(kFarewell);
  if (centerball) engine().destroy(centerball.get());
}
