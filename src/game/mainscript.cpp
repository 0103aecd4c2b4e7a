/*
 * Runs the game scene: update takes a finished shot, charges a move and starts the clean-up, then
 * tests for the end and the stars. The clean-up, destroyAloneBall, spans several frames: it
 * relinks neighbours, drops groups, refreshes the colours and clears newBall, which the
 * out-of-moves check and launcherReady wait for. colorsDict links the field to the launcher,
 * filled by GetColorsInGame and drawn from by SetColorsForNewBall. Routines suspend while play
 * goes on, so after a wait they look up balls and game state again.
 */
#include "game/mainscript.h"

#include "ball/ColorBallScript.h"
#include "ball/FlyAwayPath.h"
#include "ball/Grid.h"
#include "ball/ball_physics.h"
#include "ball/bouncer.h"
#include "board/PlayedLevel.h"
#include "board/creatorBall.h"
#include "game/Button.h"
#include "game/GamePlay.h"
#include "game/LevelCounter.h"
#include "level/LevelData.h"
#include "sound/SoundBase.h"

#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/physics/physics_world.h"
#include "engine/platform/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_renderer.h"
#include "engine/saturating.h"
#include "engine/store/settings_store.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_text.h"

#include <algorithm>
#include <set>
#include <string>

namespace {

constexpr std::string_view kTag = "game";

bool isBallName(const engine::GameObject& o) {
  return o.name().rfind("ball", 0) == 0;
}

// Copies the children into references, so callers can destroy or reparent balls while they loop; a
// null parent gives an empty list.
BallList childrenOf(engine::GameObject* parent) {
  BallList out;
  if (parent)
    for (engine::GameObject* ch : parent->children()) out.emplace_back(ch);
  return out;
}

bool holdsColor(const std::map<int, BallColor>& dict, BallColor c) {
  for (auto& [k, v] : dict)
    if (v == c) return true;
  return false;
}

}  // namespace

// --- Hooks ------------------------------------------------------------------

void mainscript::awake() {
  Instance = this;
  PlayField::Instance = this;
  ++LevelCounter::levelsCounted;
  engine::SettingsStore* store = engine().store();
  currentLevel = PlayedLevel::number();
  animTable->clear();
  if (engine::GameObject* music = engine::find("Music"))
    if (auto* src = music->getComponent<engine::AudioSource>())
      src->setVolume(static_cast<float>(store ? store->getInt("Music", 1) : 1));
  if (SoundBase::Instance)
    if (auto* src = SoundBase::Instance->source())
      src->setVolume(static_cast<float>(store ? store->getInt("Sound", 1) : 1));
  if (engine::GameObject* c = engine::find("Creator")) creatorBall = c->getComponent<BoardBuilder>();
  startRoutine(ShowArrows());
  startRoutine(CheckColors());
}

void mainscript::start() {
  Instance = this;
  PlayField::Instance = this;
  stageTemp = 1;
  waitTime = engine().time().time + engine().random().range(5.0f, 10.0f);
  engine::SettingsStore* store = engine().store();
  noSound = store && store->getInt("noSound", 0) == 1;
  GamePlay::request(GameState::BlockedGame);
  startRoutine(startButterfly());
  startRoutine(startBonusLiana());
  startRoutine(startBonusScore());
}

void mainscript::onDestroy() {
  // Each pointer is cleared only while it still names this object, so a controller that has
  // registered since then keeps its place.
  if (Instance == this) Instance = nullptr;
  if (PlayField::Instance == this) PlayField::Instance = nullptr;
}

void mainscript::update() {
  double now = engine().time().time;
  if (auto* src = gameObject().getComponent<engine::AudioSource>()) src->setVolume(noSound ? 0.0f : 0.5f);
  if (gameOver && !gameOverShown) gameOverShown = true;

  // WaitForTarget2 counts too, since FreeChicken can hold that state while a shot is landing. In
  // other states checkBall and lostShots stay pending.
  bool shotsCount = GamePlay::state() == GameState::Playing || GamePlay::state() == GameState::WaitForTarget2;
  // One shot is handled per update: with checkBall set and lostShots at 2, the ball goes first and
  // the two misses follow in later updates, each costing a move.
  if (shotsCount && (checkBall || lostShots > 0)) {
    bool boostShot = false;
    if (checkBall) {
      boostShot = checkBall->compareTag("Ball");
      if (ball* b = ballOf(checkBall.get())) b->checkNearestColor();
    } else {
      // A shot that left no ball on the field: a move and a miss, as a ball that matched nothing.
      --lostShots;
      ++bounceCounter;
      setComboCount(0);
    }
    // Reads bounceCounter, so it has to run after the colour check and before the reset below.
    countShotForBugs(boostShot);
    LevelData::LimitAmount(LevelData::LimitAmount() - 1);
    checkBall = nullptr;
    startRoutine(destroyAloneBall());
    if (!arcadeMode) {
      // A count below 1 means that the shot burst something. A miss instead resets the count and
      // schedules a refresh of the mesh cells half a second later.
      if (bounceCounter < 1) {
        if (!destringAloneBall && !dropingDown) destringAloneBall = true;
      } else {
        bounceCounter = 0;
        dropDownTime = now + 0.5;
      }
    }
  }

  // With ArcadedropDownTime still 0 the first row comes in the first Playing update, and the next
  // ones at least 10 s apart. The cells are read again 0.2 s after each drop.
  if (arcadeMode && now >= ArcadedropDownTime && GamePlay::state() == GameState::Playing) {
    bounceCounter = 0;
    ArcadedropDownTime = now + 10;
    dropDownTime = now + 0.2;
    dropDown();
  }

  // Zero means that nothing is scheduled. A new time set before the old one is reached replaces
  // it, so the refresh then runs once.
  if (dropDownTime > 0 && now >= dropDownTime) {
    CheckLosing();
    dropDownTime = 0;
    startRoutine(getBallsForMesh());
  }

  CheckEnd();
  UpdateStars();
}

// --- End checks and stars -----------------------------------------------------

void mainscript::CheckEnd() {
  GameState s = GamePlay::state();
  ModeGame mode = LevelData::mode;
  if (mode == ModeGame::Vertical && TargetCounter >= 6 && s == GameState::Playing) {
    GamePlay::request(GameState::Win);
  } else if (mode == ModeGame::Rounded && TargetCounter >= 1 && s == GameState::WaitForTarget2) {
    // Rounded is won from WaitForTarget2, not Playing, because FreeChicken requests that state
    // just before it raises TargetCounter.
    GamePlay::request(GameState::Win);
  } else if (mode == ModeGame::Animals && TargetCounter == TotalTargets && s == GameState::Playing) {
    GamePlay::request(GameState::Win);
  } else if (LevelData::LimitAmount() <= 0 && s == GameState::Playing && !newBall) {
    // newBall holds this back until destroyAloneBall has dropped the loose groups, so targets
    // freed by the last move can still win. The win tests also stand first in the chain.
    GamePlay::request(GameState::GameOver);
  }
}

void mainscript::UpdateStars() {
  // The tests run in sequence: with thresholds 100, 200 and 300, a score going from 50 to 250 sets
  // stars to 1 and then 2 in one call. Nothing here lowers stars.
  if (score >= LevelData::star1 && stars < 1) stars = 1;
  if (score >= LevelData::star2 && stars < 2) stars = 2;
  if (score >= LevelData::star3 && stars < 3) stars = 3;
  const int thresholds[3] = {LevelData::star1, LevelData::star2, LevelData::star3};
  for (int i = 0; i < 3; ++i)
    if (score >= thresholds[i] && starsObject[i] && !starsObject[i]->activeSelf())
      starsObject[i]->setActive(true);
}

// --- Score and combo ------------------------------------------------------------

void mainscript::setComboCount(int v) {
  _ComboCount = v;
  SoundBase* sounds = SoundBase::Instance;
  if (v >= 1) {
    if (sounds && !sounds->combo.empty()) {
      int last = static_cast<int>(sounds->combo.size()) - 1;
      // The clip index is v - 1, held to 5 and to the last clip: with four clips, v = 2 plays clip
      // 1 and v = 9 plays clip 3. From 6 on the top clip is started a second time.
      sounds->PlayOneShot(sounds->combo[std::min(std::max(v - 1, 0), std::min(5, last))]);
      if (v >= 6) sounds->PlayOneShot(sounds->combo[std::min(5, last)]);
    }
    // Double score lasts until the count falls below 1; a later value from 1 to 5 leaves it on.
    if (v >= 6) {
      if (FireEffect) FireEffect->setActive(true);
      doubleScore = 2;
    }
    // A spider jumps out of every combo from 3 on; the combo count decides its level.
    if (v >= 3 && creatorBall) creatorBall->CreateBug(lastBall, v);
  } else {
    if (FireEffect) FireEffect->setActive(false);
    doubleScore = 1;
  }
}

void mainscript::PopupScore(int value, engine::Vec2 pos) {
  // The score is added before the popup is built, so a missing template costs only the floating
  // text. The sum stops at the limit of int instead of overflowing.
  score = engine::addSaturating(score, value);
  engine::GameObject* popup = engine().instantiate(popupScore, pos);
  if (!popup) return;
  std::string text = std::to_string(value);
  if (auto* t = popup->getComponentInChildren<engine::TextRenderer>(true)) {
    t->text = text;
  } else if (auto* ut = popup->getComponentInChildren<engine::UIText>(true)) {
    ut->text = text;
  }
  if (engine::GameObject* holder = engine::find("CanvasScore")) popup->setParent(holder, true);
  // Set after the reparenting, so the popup has local scale 1 under its new parent whatever the
  // move did to it.
  popup->transform().setLocalScale({1, 1});
  engine().tweens().moveTo(*popup, pos + engine::Vec2{0, 0.6f}, 1.0f, engine::Ease::ExpoOut);
  engine().destroy(popup, 1.0f);
}

// --- Balls ------------------------------------------------------------------------

engine::GameObject* mainscript::createFirstBall(engine::Vec2 pos) {
  ::creatorBall* c = creatorBall ? creatorBall.get() : ::creatorBall::Instance;
  if (!c) {
    engine::log::error(kTag, "no board builder on 'Creator'");
    return nullptr;
  }
  return c->createBall(pos, BallColor::random, true, 1);
}

void mainscript::connectNearBallsGlobal() {
  for (engine::GameObject* o : engine().findAllOnLayer(ballLayers::Ball))
    if (ball* b = ballOf(o)) b->connectNearBalls();
}

void mainscript::destroy(engine::GameObject* obj) {
  if (!obj) return;
  // Leaving the Ball layer at once hides the object from the relinking and the mesh search while
  // it still exists.
  if (isBallName(*obj)) obj->setLayer(ballLayers::Default);
  // update and countShotForBugs read a count below 1 as a hit, so a burst during the colour check
  // has to reset it.
  bounceCounter = 0;
  if (ball* b = ballOf(obj)) {
    b->setDestroyed(true);
    b->growUp();
  }
}

void mainscript::destroy(const BallList& b) {
  bounceCounter = 0;
  // The copy keeps the loop valid even if a fall changes the list that was passed in.
  BallList copy = b;
  for (auto& ref : copy) {
    engine::GameObject* o = ref.get();
    if (!o) continue;
    if (isBallName(*o)) o->setLayer(ballLayers::Default);
    // A ball already marked Destroyed is not sent into a second fall.
    if (ball* bb = ballOf(o); bb && !bb->Destroyed()) bb->StartFall();
  }
  CheckFreeChicken();
}

void mainscript::destroyAllballs() {
  for (auto& ref : childrenOf(Balls.get()))
    if (ref && !ref->compareTag("centerball")) destroy(ref.get());
  CheckFreeChicken();
}

engine::Routine mainscript::destroyAloneBall() {
  newBall2 = nullptr;
  // The wait grows with the number of balls being destroyed but is at least 0.6 s: 20 balls give
  // 0.4, raised to 0.6, and 100 balls give 2 s.
  co_await engine::wait::seconds(std::max(0.6, countOfPreparedToDestroy / 50.0));
  connectNearBallsGlobal();
  destringAloneBall = true;
  arraycounter = 0;
  BallList snapshot;
  // The loop below suspends, and the engine's object list may change meanwhile, so it walks
  // references that can turn null.
  for (auto& o : engine().objects()) snapshot.emplace_back(o.get());
  controlArray.clear();
  for (auto& ref : snapshot) {
    engine::GameObject* o = ref.get();
    if (!o || o->destroyRequested() || o->layer() != ballLayers::Ball || findInArray(controlArray, o))
      continue;
    ball* b = ballOf(o);
    if (!b) continue;
    size_t near = b->nearBalls.size();
    if (near < 1 || near > 6) continue;
    // Waiting here spreads the group searches over frames. The ball may vanish or leave the Ball
    // layer meanwhile, hence the second lookup and layer test.
    co_await engine::wait::endOfFrame();
    b = ballOf(ref.get());
    if (!b || ref->layer() != ballLayers::Ball) continue;
    BallList group;
    b->checkNearestBall(group);
    if (!group.empty()) destroy(group);
  }
  destringAloneBall = false;
  startRoutine(getBallsForMesh());
  dropingDown = false;
  // Rounded levels do not move down; their balls are tested against the border instead.
  if (LevelData::mode == ModeGame::Rounded) {
    CheckBallsBorderCross();
  } else if (creatorBall) {
    creatorBall->MoveLevelDown();
  }
  co_await engine::wait::nextFrame();
  // The colours are read before the waiting ball is recoloured, since SetColorsForNewBall draws
  // from colorsDict.
  GetColorsInGame();
  newBall = nullptr;
  SetColorsForNewBall();
  if (ElectricBoost && ball::shots > lianaShot) SwitchLianaBoost();
}

engine::Routine mainscript::getBallsForMesh() {
  uint32_t mask = ballLayers::mask(ballLayers::Ball);
  for (engine::GameObject* cell : engine().findAllWithTag("Mesh")) {
    Grid* g = cell->getComponent<Grid>();
    if (!g) continue;
    // A ball belongs to a cell when its collider reaches within 0.1 of the cell's position. A cell
    // with no such ball is left as it was; nothing here empties it.
    for (engine::Collider* c :
         engine().physics().overlapCircleAll(cell->transform().position(), 0.1f, mask)) {
      engine::GameObject& b = c->gameObject();
      g->setBusy(&b);
      if (auto* bo = b.getComponent<bouncer>()) bo->offset = g->offset;
    }
  }
  co_await engine::wait::seconds(0.2);
}

// --- Colours ------------------------------------------------------------------------

void mainscript::GetColorsInGame() {
  // Keys run from 0 without gaps, because SetColorsForNewBall picks one at random below size().
  // Balls tagged red, blue, red give {0: red, 1: blue}.
  colorsDict.clear();
  static std::set<std::string> reported;
  int key = 0;
  for (auto& ref : childrenOf(Balls.get())) {
    engine::GameObject* o = ref.get();
    if (!o || o->destroyRequested()) continue;
    const std::string& tag = o->tag();
    if (tag == "centerball" || tag == "empty" || tag == "Ball") continue;
    std::optional<BallColor> c = ballColorFromName(tag);
    if (!c) {
      // Reported once per tag: the refresh runs every frame.
      if (reported.insert(tag).second)
        engine::log::error(kTag, "field ball with unknown colour tag '{}'", tag);
      return;
    }
    // Codes above 6 are left out so that the launcher is never given a special ball's colour.
    if (static_cast<int>(*c) <= 6 && !holdsColor(colorsDict, *c)) colorsDict[key++] = *c;
  }
}

void mainscript::SetColorsForNewBall() {
  Grid* slot = catapult();
  engine::GameObject* b = slot ? slot->Busy() : nullptr;
  // With an empty catapult or no colours on the field, the boost buttons and Button::goChange keep
  // their last values too.
  if (!b || colorsDict.empty()) return;
  bool boost = b->compareTag("Ball");
  auto* color = b->getComponent<ColorBallScript>();
  // A boost ball keeps its picture; only ordinary balls take a colour still on the field.
  if (color && !boost && !holdsColor(colorsDict, color->mainColor)) {
    int k = engine().random().range(0, static_cast<int>(colorsDict.size()));
    color->SetColor(colorsDict[k]);
  }
  // While a boosted ball waits no second boost can go on it; a boost with none left still opens
  // its shop, which says so.
  const std::pair<engine::GameObject*, BoostType> buttons[] = {
      {five_Power.get(), BoostType::FiveBallsBoost},
      {Color_Power.get(), BoostType::ColorBallBoost},
      {fireBust_Power.get(), BoostType::FireBallBoost}};
  // With a boosted ball waiting, 2 left gives false and 0 left gives true; if boostsLeft is not
  // set the button is off. Without a boosted ball it is on.
  for (auto [button, type] : buttons)
    if (button)
      if (auto* ub = button->getComponent<engine::UIButton>())
        ub->interactable = !boost || (boostsLeft && boostsLeft(type) <= 0);
  Button::goChange = boost;
}

engine::Routine mainscript::CheckColors() {
  GetColorsInGame();
  for (;;) {
    // The colours change only in frames that change the field.
    co_await engine::wait::nextFrameOrRest();
    // Each pass recolours from the previous scan and then scans again, which is why one scan comes
    // before the loop.
    SetColorsForNewBall();
    GetColorsInGame();
  }
}

// --- Targets ------------------------------------------------------------------------

void mainscript::CheckFreeChicken() {
  // In Rounded the Playing test keeps a call made during WaitForTarget2, which FreeChicken itself
  // requests, from starting another sequence.
  if (LevelData::mode == ModeGame::Animals ||
      (LevelData::mode == ModeGame::Rounded && GamePlay::state() == GameState::Playing))
    startRoutine(FreeChicken());
}

engine::Routine mainscript::FreeChicken() {
  // A won or lost game keeps its state: the sequences of those states are running.
  auto settled = [] {
    return GamePlay::state() == GameState::Win || GamePlay::state() == GameState::GameOver;
  };
  co_await engine::wait::endOfFrame();
  if (!settled()) GamePlay::request(GameState::WaitForTarget2);
  co_await engine::wait::seconds(3);
  // The game may have been won or lost during the three seconds, and a request now would overwrite
  // that state.
  if (settled()) co_return;
  if (LevelData::mode != ModeGame::Rounded) {
    GetColorsInGame();
    // For Animals, CheckEnd compares TargetCounter with TotalTargets only in Playing, so a win is
    // found after this request.
    GamePlay::request(GameState::Playing);
    co_return;
  }
  // One live ball other than a boost ball or the centre ball is enough to resume play without
  // counting a target.
  for (auto& ref : childrenOf(Balls.get())) {
    engine::GameObject* o = ref.get();
    if (!o || o->compareTag("Ball") || o->compareTag("centerball")) continue;
    ball* b = ballOf(o);
    if (b && !b->Destroyed()) {
      GetColorsInGame();
      GamePlay::request(GameState::Playing);
      co_return;
    }
  }
  GamePlay::request(GameState::WaitForTarget2);
  // A cleared field without a centre ball still counts: otherwise play would stay held forever.
  ++TargetCounter;
  if (engine::GameObject* centre = engine().findWithTag("centerball")) startRoutine(FlyCenterBall(centre));
}

engine::Routine mainscript::FlyCenterBall(engine::Ref<engine::GameObject> centre) {
  if (auto* sr = centre->getComponent<engine::SpriteRenderer>()) sr->sortingLayer = "UI layer";
  // Detached from the field, the ball flies independently of it and is no longer among the
  // children of Balls that the scans visit.
  centre->setParent(nullptr, true);
  const FlyAwayPath path(centre->transform().position());
  const double t0 = engine().time().time;
  // The path is given the time since the start, not a per-frame step, so the frame rate does not
  // change the flight. The reference is tested after each wait, before the transform is used
  // again.
  while (!path.step(centre->transform(), static_cast<float>(engine().time().time - t0))) {
    co_await engine::wait::nextFrame();
    if (!centre) co_return;
  }
  engine().destroy(centre.get());
}

void mainscript::CheckBallsBorderCross() {
  for (auto& ref : childrenOf(Balls.get()))
    if (ball* b = ballOf(ref.get())) b->CheckBallCrossedBorder();
}

void mainscript::CheckLosing() {
  // Only refills fixedBalls with the engine's current objects, balls or not; the end of the game
  // is decided in CheckEnd.
  fixedBalls.clear();
  for (auto& o : engine().objects()) fixedBalls.emplace_back(o.get());
}

bool mainscript::findInArray(const BallList& b, const engine::GameObject* destObj) {
  return listHolds(b, destObj);
}

// --- Launcher -------------------------------------------------------------------------

bool mainscript::launcherSettled() const {
  Grid* slot = catapult();
  Grid* second = boxSecond ? boxSecond->getComponent<Grid>() : nullptr;
  if (!slot || !second || Grid::waitForAnim) return false;
  engine::GameObject* front = slot->Busy();
  engine::GameObject* back = second->Busy();
  if (!front || !back || front == back) return false;
  ball* f = ballOf(front);
  // The front ball's rest is judged by its flags, the back ball's by its distance from the box.
  if (!f || !f->newBall || f->launched || f->setTarget) return false;
  constexpr float kAtRest = 0.01f;
  return engine::distance(back->transform().position(), boxSecond->transform().position()) <= kAtRest;
}

bool mainscript::launcherReady() {
  Grid* slot = catapult();
  engine::GameObject* o = slot ? slot->Busy() : nullptr;
  ball* b = ballOf(o);
  auto* ms = Instance;
  // Stricter than launcherSettled in that the clean-up must be over and the state Playing, but it
  // does not ask for a second ball.
  return b && b->newBall && !b->launched && !b->setTarget && !ms->newBall2 && !ms->newBall &&
         !ms->checkBall && !Grid::waitForAnim && GamePlay::is(GameState::Playing);
}

void mainscript::ChangeBoost() {
  // A tap during a glide or during the swap itself would exchange a ball with itself or leave two
  // balls armed; it does nothing.
  if (!launcherSettled()) return;
  Grid* slot = catapult();
  Grid* second = boxSecond->getComponent<Grid>();
  SoundBase::play(&SoundBase::swish, 0);
  // Locked before the glides begin, so launcherSettled and launcherReady refuse taps while the
  // balls move.
  Grid::waitForAnim = true;
  engine::GameObject* front = slot->Busy();
  engine::GameObject* back = second->Busy();
  // The front ball is disarmed first, so that two balls are not armed once the other arrives.
  if (ball* b = ballOf(front)) b->newBall = false;
  engine::Ref<engine::GameObject> backRef(back);
  engine().tweens().moveTo(*back, boxCatapult->transform().position(), 0.3f, engine::Ease::Linear, [backRef] {
    if (backRef)
      if (auto* bo = backRef->getComponent<bouncer>()) bo->newBall();
  });
  engine().tweens().moveTo(*front, boxSecond->transform().position(), 0.3f, engine::Ease::Linear);
  // A ball destroyed during the move never calls back; the launcher must not stay locked.
  invoke("UnlockSwap", 0.35f, [backRef] {
    // The glide takes 0.3 s, so by 0.35 s the callback of a living ball has had its turn; this
    // acts only on a dead reference.
    if (!backRef) Grid::waitForAnim = false;
  });
  // The slots change owners at once, while both balls are still gliding; the lock covers the time
  // when slot and position disagree.
  slot->setBusy(back);
  second->setBusy(front);
}

void mainscript::SwitchLianaBoost() {
  ElectricBoost = !ElectricBoost;
  if (ElectricLiana) ElectricLiana->setActive(ElectricBoost);
  // Switched on at shots = 12, it stores 12, and the first clean-up that sees 13 or more switches
  // it off.
  if (ElectricBoost) lianaShot = ball::shots;
}

engine::Routine mainscript::ShowArrows() {
  for (;;) {
    co_await engine::wait::seconds(30);
    // The state is tested only at each 30 s tick; a tick outside Playing is skipped and the next
    // comes 30 s later.
    if (GamePlay::state() == GameState::Playing && arrows) arrows->setActive(true);
  }
}

void mainscript::dropDown() {
  // Each ball finds the cell below it by its collider, and cell colliders are off between shots.
  if (creatorBall) creatorBall->EnableGridColliders();
  for (auto& ref : childrenOf(Balls.get()))
    if (ref)
      if (auto* bo = ref->getComponent<bouncer>()) bo->dropDown();
  if (creatorBall) {
    // Colliders go off only after the balls have looked for their cells. Row 0 is filled last,
    // when its former balls have been told to step down.
    creatorBall->OffGridColliders();
    creatorBall->createRow(0);
  }
}
