#include "app/bot.h"

#include "app/stall_guard.h"
#include "ball/Grid.h"
#include "ball/ball.h"
#include "ball/ball_physics.h"
#include "board/creatorBall.h"
#include "game/GamePlay.h"
#include "game/PreTutorial.h"
#include "game/mainscript.h"
#include "level/level_data.h"

#include "engine/engine.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_element.h"

#include <cmath>
#include <deque>
#include <optional>
#include <vector>

namespace hexpop {

namespace {

using engine::GameObject;
using engine::Vec2;

constexpr float kContact = 0.55f;  // flying ball radius + half a field ball
constexpr float kNeighbour = 0.75f;
constexpr float kLowestRelease = -2.4f;

struct FieldBall {
  Vec2 pos;
  std::string tag;
};

struct Field {
  std::vector<FieldBall> balls;
  std::vector<Vec2> freeCells;
  float wallLeft = -3.55f, wallRight = 3.55f;  // where a ball's centre turns
  float top = 5.2f;                            // where a ball's centre meets "TopBorder"
};

struct Aim {
  Vec2 dir;
  float value = -1e9f;
};

Field readField(engine::Engine& e) {
  Field f;
  for (GameObject* o : e.findAllOnLayer(ballLayers::Ball)) {
    auto* b = o->getComponent<ball>();
    if (b && !b->Destroyed()) f.balls.push_back({o->transform().position(), o->tag()});
  }
  if (creatorBall::Instance)
    for (auto& ref : creatorBall::Instance->squares)
      if (GameObject* c = ref.get())
        if (auto* g = c->getComponent<Grid>(); g && !g->Busy())
          f.freeCells.push_back(c->transform().position());
  for (GameObject* o : e.findAllOnLayer(ballLayers::Border)) {
    auto* box = o->getComponent<engine::BoxCollider>();
    if (!box) continue;
    Vec2 p = o->transform().position() + box->offset();
    Vec2 half =
        Vec2{box->size().x * o->transform().lossyScale().x, box->size().y * o->transform().lossyScale().y} *
        0.5f;
    if (o->name() == "TopBorder")
      f.top = p.y - half.y - 0.3f;
    else if (p.x < 0)
      f.wallLeft = p.x + half.x + 0.3f;
    else
      f.wallRight = p.x - half.x - 0.3f;
  }
  return f;
}

// Distance along the ray to the first circle of radius r around c, if any.
std::optional<float> rayCircle(Vec2 from, Vec2 d, Vec2 c, float r) {
  Vec2 m = from - c;
  float b = engine::dot(m, d);
  float cc = engine::dot(m, m) - r * r;
  if (cc > 0 && b > 0) return std::nullopt;
  float disc = b * b - cc;
  if (disc < 0) return std::nullopt;
  float t = -b - std::sqrt(disc);
  return t < 0 ? 0 : t;
}

// Where a ball shot from `from` along `d` stops, with at most one wall bank.
std::optional<Vec2> stopPoint(const Field& f, Vec2 from, Vec2 d, bool& banked) {
  banked = false;
  for (int leg = 0; leg < 2; ++leg) {
    float best = 1e9f;
    for (auto& b : f.balls)
      if (auto t = rayCircle(from, d, b.pos, kContact); t && *t < best) best = *t;
    float tTop = d.y > 0 ? (f.top - from.y) / d.y : 1e9f;
    float tWall = d.x < 0 ? (f.wallLeft - from.x) / d.x : d.x > 0 ? (f.wallRight - from.x) / d.x : 1e9f;
    if (best <= tTop && best <= tWall) return from + d * best;
    if (tTop <= tWall) return from + d * tTop;
    if (leg == 1) return std::nullopt;
    from = from + d * tWall;
    d = {-d.x, d.y};
    banked = true;
  }
  return std::nullopt;
}

std::optional<Vec2> landingCell(const Field& f, Vec2 stop) {
  std::optional<Vec2> best;
  float bestD = 0.8f;
  for (Vec2 c : f.freeCells)
    if (float d = engine::distance(c, stop); d < bestD) {
      bestD = d;
      best = c;
    }
  return best;
}

// Same-coloured balls connected to a ball placed at `at`.
int groupSize(const Field& f, Vec2 at, const std::string& tag) {
  std::vector<bool> seen(f.balls.size(), false);
  std::deque<Vec2> open{at};
  int n = 0;
  while (!open.empty()) {
    Vec2 p = open.front();
    open.pop_front();
    for (size_t i = 0; i < f.balls.size(); ++i)
      if (!seen[i] && f.balls[i].tag == tag && engine::distance(p, f.balls[i].pos) <= kNeighbour) {
        seen[i] = true;
        ++n;
        open.push_back(f.balls[i].pos);
      }
  }
  return n;
}

float valueOf(const Field& f, Vec2 cell, const std::string& tag, bool banked) {
  int n = groupSize(f, cell, tag);
  float v = n >= 2 ? 100.0f + 10.0f * n : 5.0f * n;
  return v + 0.1f * cell.y - (banked ? 0.5f : 0);
}

Aim chooseAim(const Field& f, Vec2 from, const std::string& tag, const BotOptions& o) {
  Aim best{{0, 1}, -1e9f};
  int steps = std::max(2, o.angleSteps);
  for (int i = 0; i < steps; ++i) {
    float deg = 30.0f + 120.0f * static_cast<float>(i) / static_cast<float>(steps - 1);
    Vec2 d{std::cos(deg * engine::kDeg2Rad), std::sin(deg * engine::kDeg2Rad)};
    bool banked = false;
    auto stop = stopPoint(f, from, d, banked);
    if (!stop) continue;
    auto cell = landingCell(f, *stop);
    if (!cell) continue;
    float v = valueOf(f, *cell, tag, banked);
    if (v > best.value) best = {d, v};
  }
  return best;
}

// A point on the shot line that a finger could touch: on screen and above the launcher.
std::optional<Vec2> releasePoint(Vec2 from, Vec2 d) {
  for (float t = 3.5f; t >= 2.0f; t -= 0.25f) {
    Vec2 p = from + d * t;
    if (std::abs(p.x) <= 3.7f && p.y > kLowestRelease) return p;
  }
  float t = (kLowestRelease + 0.5f - from.y) / d.y;
  Vec2 p = from + d * t;
  if (std::abs(p.x) <= 3.8f) return p;
  return std::nullopt;
}

class Bot : public engine::Component {
 public:
  explicit Bot(BotOptions o) : options_(o) {}

  void update() override {
    auto* gp = GamePlay::Instance;
    if (!gp) return;
    if (pressedAt_) {
      engine().input().buttonReleased(0, *pressedAt_);
      pressedAt_.reset();
      if (!tapping_) waitForShot_ = 30;
      tapping_ = false;
      return;
    }
    if (gp->GameStatus() == GameState::PreTutorial) {
      closePopup();
      return;
    }
    taps_ = 0;
    if (waitForShot_ > 0 && --waitForShot_ == 0 && ready()) ++misses_;
    if (!ready()) {
      idle_ = 0;
      return;
    }
    if (++idle_ < options_.thinkFrames) return;
    idle_ = 0;
    shoot();
  }

 private:
  ball* catapultBall() const {
    auto* ms = mainscript::Instance;
    if (!ms || !ms->boxCatapult) return nullptr;
    auto* slot = ms->boxCatapult->getComponent<Grid>();
    GameObject* b = slot ? slot->Busy() : nullptr;
    return b ? b->getComponent<ball>() : nullptr;
  }

  bool ready() const {
    auto* ms = mainscript::Instance;
    ball* b = catapultBall();
    return ms && b && b->newBall && !b->launched && !b->setTarget && !ms->newBall2 && !ms->newBall &&
           !ms->checkBall && GamePlay::Instance->GameStatus() == GameState::Playing;
  }

  // The popup is closed by tapping its button, as a person would, so that a
  // recording of the run holds the tap and its replay closes the popup too.
  void closePopup() {
    auto* popup = engine().findComponent<PreTutorial>();
    if (!popup) return;
    GameObject* play = popup->gameObject().findChild("Play");
    auto* button = play ? play->getComponent<engine::UIElement>() : nullptr;
    if (!button || !button->shown() || ++taps_ > kMaxTaps) {
      popup->Stop();
      return;
    }
    if (taps_ % kTapEvery != 1) return;
    Vec2 screen = button->screenRect().center();
    engine().input().pointerMoved(screen);
    engine().input().buttonPressed(0, screen);
    pressedAt_ = screen;
    tapping_ = true;
  }

  void shoot() {
    ball* b = catapultBall();
    auto* cam = engine::Camera::main(engine());
    if (!b || !cam) return;
    Vec2 from = b->transform().position();
    Field f = readField(engine());
    Aim aim = chooseAim(f, from, b->gameObject().tag(), options_);
    // A release that did not shoot (over a widget) is tried a little higher next time.
    Vec2 d = aim.dir;
    auto p = releasePoint(from, d);
    if (!p) p = from + Vec2{0, 3.5f};
    *p = *p + Vec2{0, 0.3f * static_cast<float>(misses_ % 5)};
    Vec2 screen = cam->worldToScreen(*p);
    engine().input().pointerMoved(screen);
    engine().input().buttonPressed(0, screen);
    pressedAt_ = screen;
  }

  BotOptions options_;
  std::optional<Vec2> pressedAt_;
  int idle_ = 0;
  int waitForShot_ = 0;
  int misses_ = 0;
  bool tapping_ = false;
  int taps_ = 0;
  static constexpr int kTapEvery = 10;
  static constexpr int kMaxTaps = 60;
};

const char* modeName(ModeGame m) {
  switch (m) {
    case ModeGame::Vertical:
      return "Vertical";
    case ModeGame::Animals:
      return "Animals";
    case ModeGame::Rounded:
      return "Rounded";
  }
  return "Vertical";
}

}  // namespace

void attachBot(engine::Engine& engine, BotOptions options) {
  engine.createObject("Bot").addComponent<Bot>(options);
  attachStallGuard(engine);
}

GameResult readGameResult(engine::Engine& engine) {
  GameResult r;
  auto* ms = mainscript::Instance;
  auto* gp = GamePlay::Instance;
  r.level = ms ? ms->currentLevel : 0;
  r.mode = modeName(LevelData::mode);
  r.result = "none";
  if (gp && (gp->winStarted || gp->GameStatus() == GameState::Win))
    r.result = "win";
  else if (gp && gp->GameStatus() == GameState::GameOver)
    r.result = "lose";
  r.score = mainscript::Score();
  r.stars = ms ? ms->stars : 0;
  r.shots = ball::shots;
  r.moves_left = static_cast<int>(LevelData::LimitAmount());
  r.stalled = stalled(engine);
  return r;
}

bool gameFinished(engine::Engine& engine) {
  auto* gp = GamePlay::Instance;
  if (!gp) return false;
  if (gp->GameStatus() == GameState::GameOver) return engine.find("MenuPreGameOver") != nullptr;
  return gp->winStarted && engine.find("MenuComplete") != nullptr;
}

}  // namespace hexpop
