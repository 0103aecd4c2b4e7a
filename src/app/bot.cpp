#include "app/bot.h"

#include "app/bot_aim.h"
#include "app/bot_board.h"
#include "app/stall_guard.h"
#include "ball/Grid.h"
#include "ball/ball.h"
#include "ball/ball_physics.h"
#include "board/PlayedLevel.h"
#include "board/creatorBall.h"
#include "creatures/Bug.h"
#include "creatures/creature_physics.h"
#include "game/GamePlay.h"
#include "game/PreTutorial.h"
#include "game/mainscript.h"
#include "level/LevelData.h"

#include "engine/engine.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_element.h"

#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

namespace hexpop {

namespace {

using engine::GameObject;
using engine::Vec2;

constexpr float kLowestRelease = -2.4f;
constexpr float kColumnStep = 0.67f;
constexpr float kRowStep = 0.58f;
constexpr float kOddShift = 0.33f;
constexpr Vec2 kCellHalf{0.335f, 0.29f};
// Added when a shot would meet the goal, far above the ordinary terms: a plain burst of three
// earns 60.
constexpr float kWin = 100000.0f;

// Tags outside the table become Other, which occupies a cell and blocks shots but never bursts as
// a group.
Piece pieceOf(std::string_view tag) {
  static const std::map<std::string_view, Piece> pieces{
      {"blue", Piece::Blue},     {"green", Piece::Green},   {"red", Piece::Red},
      {"violet", Piece::Violet}, {"yellow", Piece::Yellow}, {"centerball", Piece::Centre}};
  auto it = pieces.find(tag);
  return it == pieces.end() ? Piece::Other : it->second;
}

/// The field as the player sees it when it is about to shoot.
struct View {
  BotBoard board{1, false};
  ShotSpace space;
  Vec2 origin;  ///< world position of cell 0 (row 0, column 0)
  bool rounded = false;

  // Rows run downwards and odd ones sit to the right: cell 14 is row 1, column 3, so it lies 2.34
  // right of the origin and 0.58 below it.
  Vec2 cellPosition(int cell) const {
    const int row = cell / BotBoard::kColumns;
    const int column = cell % BotBoard::kColumns;
    return origin + Vec2{kColumnStep * column + (row % 2 == 1 ? kOddShift : 0), -kRowStep * row};
  }
};

// A ball turns a little beyond where its circle meets a wall (measured: 0.05):
// the contact is resolved after the physics step.
constexpr float kTurnRadius = 0.25f;

void readWalls(engine::Engine& e, ShotSpace& space) {
  for (GameObject* o : e.findAllOnLayer(ballLayers::Border)) {
    auto* box = o->getComponent<engine::BoxCollider>();
    if (!box || !box->enabled()) continue;
    Vec2 p = o->transform().position() + box->offset();
    Vec2 scale = o->transform().lossyScale();
    Vec2 half = Vec2{box->size().x * scale.x, box->size().y * scale.y} * 0.5f;
    if (o->name() == "TopBorder")
      space.top = p.y - half.y - 0.3f;
    else if (p.x < 0)
      space.wallLeft = p.x + half.x + kTurnRadius;
    else
      space.wallRight = p.x - half.x - kTurnRadius;
  }
}

std::optional<View> readView(engine::Engine& e) {
  auto* builder = creatorBall::Instance;
  auto* ms = mainscript::Instance;
  if (!builder || !ms || builder->squares.empty() || !builder->squares[0]) return std::nullopt;
  View v;
  v.rounded = LevelData::mode == ModeGame::Rounded;
  v.origin = builder->squares[0]->transform().position();
  const int rows = static_cast<int>(builder->squares.size()) / BotBoard::kColumns;
  v.board = BotBoard(rows, v.rounded);
  const float topY = ms->TopBorder ? ms->TopBorder->transform().position().y : 1e9f;
  for (GameObject* o : e.findAllOnLayer(ballLayers::Ball)) {
    auto* b = o->getComponent<ball>();
    if (!b || b->Destroyed()) continue;
    Vec2 p = o->transform().position();
    v.space.balls.push_back(p);
    // A shot into a black hole is lost: the player aims around it as around a spider.
    if (o->compareTag("black_hole")) v.space.blockers.push_back(p);
    const int row = static_cast<int>(std::lround((v.origin.y - p.y) / kRowStep));
    const float shift = row % 2 == 1 ? kOddShift : 0;
    const int column = static_cast<int>(std::lround((p.x - v.origin.x - shift) / kColumnStep));
    if (!v.board.inside(row, column)) continue;
    const Piece piece = pieceOf(o->tag());
    const bool anchor = v.rounded ? piece == Piece::Centre : topY - p.y <= 0.5f;
    v.board.set(row, column, piece, anchor, b->isTarget && LevelData::mode == ModeGame::Vertical);
  }
  readWalls(e, v.space);
  for (GameObject* o : e.findAllOnLayer(creatureLayers::Creatures)) {
    auto* c = o->getComponent<engine::Collider>();
    if (o->getComponent<Bug>() && c && c->enabled() && !c->isTrigger())
      v.space.blockers.push_back(o->transform().position());
  }
  v.space.topStops = !v.rounded;
  return v;
}

float boxDistance(Vec2 p, Vec2 centre) {
  const float dx = std::max(std::abs(p.x - centre.x) - kCellHalf.x, 0.0f);
  const float dy = std::max(std::abs(p.y - centre.y) - kCellHalf.y, 0.0f);
  return std::sqrt(dx * dx + dy * dy);
}

// The free cell a ball stopping at `stop` settles in: the highest free cell its
// growing search circle (0.1, 0.2, 0.4 … wide) overlaps first. None when two
// cells of one height tie: which one the physics query lists first is not known.
std::optional<int> landingCell(const View& v, Vec2 stop) {
  for (float r : {0.1f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f}) {
    std::optional<int> best;
    bool tie = false;
    float bestY = -1e9f;
    // Limits the scan to three rows either way. A row four away is at least 3.5 * 0.58 = 2.03 off,
    // beyond the largest circle plus half a cell, 1.0 + 0.29. The limit of 1.5 on x cuts columns
    // in the same way.
    const int middle = static_cast<int>(std::lround((v.origin.y - stop.y) / kRowStep));
    const int first = std::max(0, middle - 3) * BotBoard::kColumns;
    const int last = std::min(v.board.size(), (middle + 4) * BotBoard::kColumns);
    for (int c = first; c < last; ++c) {
      if (!v.board.empty(c)) continue;
      const Vec2 cp = v.cellPosition(c);
      if (std::abs(cp.x - stop.x) > 1.5f) continue;
      if (boxDistance(stop, cp) > r) continue;
      // Cells are scanned from the top row down, so only a cell of the same row can tie with the
      // best; the tolerance absorbs rounding.
      if (cp.y > bestY + 1e-3f) {
        best = c;
        bestY = cp.y;
        tie = false;
      } else if (cp.y > bestY - 1e-3f) {
        tie = true;
      }
    }
    if (best) return tie ? std::nullopt : best;
  }
  return std::nullopt;
}

struct Landing {
  int cell = 0;
  Vec2 dir;
};

// Every cell a shot can reach, straight or off one wall with at most `bankLeg`
// travelled after it, each with the middle direction of the widest range of
// directions that lands there.
std::vector<Landing> reachableCells(const View& v, Vec2 from, int steps, float bankLeg) {
  struct Run {
    int first = 0, last = -2;
  };
  std::map<int, std::pair<Run, Run>> runs;  // cell → (widest run, current run)
  for (int i = 0; i < steps; ++i) {
    const float deg = 30.0f + 120.0f * static_cast<float>(i) / static_cast<float>(steps - 1);
    const Vec2 d{std::cos(deg * engine::kDeg2Rad), std::sin(deg * engine::kDeg2Rad)};
    auto path = tracePath(v.space, from, d);
    if (!path || !path->sure) continue;
    if (path->banked && engine::distance(path->stop, path->wall) > bankLeg) continue;
    auto cell = landingCell(v, path->stop);
    if (!cell || landingCell(v, path->early) != cell || landingCell(v, path->late) != cell) continue;
    auto& [widest, current] = runs[*cell];
    if (current.last == i - 1)
      current.last = i;
    else
      current = {i, i};
    if (current.last - current.first > widest.last - widest.first) widest = current;
  }
  std::vector<Landing> out;
  for (const auto& [cell, r] : runs) {
    const float mid = 0.5f * static_cast<float>(r.first.first + r.first.last);
    const float deg = 30.0f + 120.0f * mid / static_cast<float>(steps - 1);
    out.push_back({cell, {std::cos(deg * engine::kDeg2Rad), std::sin(deg * engine::kDeg2Rad)}});
  }
  return out;
}

/// What the level still asks for.
struct Goal {
  ModeGame mode = ModeGame::Vertical;
  int targetsLeft = 6;  ///< Vertical: targets; Animals: animals
};

Goal readGoal() {
  Goal g;
  g.mode = LevelData::mode;
  auto* ms = mainscript::Instance;
  if (!ms) return g;
  if (g.mode == ModeGame::Vertical) g.targetsLeft = 6 - ms->TargetCounter;
  if (g.mode == ModeGame::Animals) g.targetsLeft = ms->TotalTargets - ms->TargetCounter;
  return g;
}

// How good a landing is: points first (bursts, falls), then the level's goal,
// then small preferences that set up the next shots.
float value(const View& v, const Goal& g, int cell, Piece piece, Piece next) {
  const ShotOutcome o = v.board.shoot(cell, piece);
  float score = 0;
  if (o.burst > 0) {
    // The burst term grows faster than the group: three balls earn 60 and four earn 100. Each
    // falling ball adds 40, so three with two falls make 140.
    score += 5.0f * static_cast<float>(o.burst * (o.burst + 1)) + 40.0f * static_cast<float>(o.falls);
    switch (g.mode) {
      case ModeGame::Vertical:
        score += 500.0f * static_cast<float>(o.targets);
        if (o.targets >= g.targetsLeft) score += kWin;
        break;
      case ModeGame::Animals:
        score += 700.0f * static_cast<float>(o.animals);
        // Without the check on targetsLeft, every burst would count as a win once no animal is
        // left, since 0 >= 0 holds.
        if (g.targetsLeft > 0 && o.animals >= g.targetsLeft) score += kWin;
        break;
      case ModeGame::Rounded:
        score += 15.0f * static_cast<float>(o.burst + o.falls);
        if (o.left == 0) score += kWin;
        break;
    }
  } else {
    // A pair waits for a third; the waiting ball of that colour makes it sure.
    if (o.group == 2) score += next == piece ? 40.0f : 25.0f;
    int strangers = 0;
    for (int n : v.board.neighbours(cell)) strangers += !v.board.empty(n) && v.board.at(n) != piece;
    score -= 4.0f * static_cast<float>(strangers);
  }
  if (g.mode == ModeGame::Rounded) {
    score -= 6.0f * static_cast<float>(o.centreSides);
  } else {
    // Higher landings dig towards the top row and the balls above the animals.
    score -= 0.8f * static_cast<float>(cell / BotBoard::kColumns);
  }
  return score;
}

struct Choice {
  Vec2 dir{0, 1};
  float value = -1e9f;
};

// With no cell to aim at, the choice stays straight up with a value of -1e9. On equal scores the
// earlier cell wins, which is the higher or further left one, as reachableCells lists cells by
// index.
Choice bestFor(const View& v, const Goal& g, const std::vector<Landing>& cells, Piece piece, Piece next) {
  Choice best;
  for (const Landing& l : cells) {
    const float x = value(v, g, l.cell, piece, next);
    if (x > best.value) best = {l.dir, x};
  }
  return best;
}

// A point on the shot line that a finger could touch: on screen and above the
// launcher, `nudge` steps further along the line (a release over a widget does not shoot).
std::optional<Vec2> releasePoint(Vec2 from, Vec2 d, int nudge) {
  const float lowest = kLowestRelease + 0.3f * static_cast<float>(nudge);
  for (float t = 3.5f; t <= 9.0f; t += 0.25f) {
    Vec2 p = from + d * t;
    if (std::abs(p.x) > 3.7f) break;
    if (p.y > lowest) return p;
  }
  return std::nullopt;
}

ball* slotBall(const engine::Ref<GameObject>& slot) {
  auto* grid = slot ? slot->getComponent<Grid>() : nullptr;
  GameObject* b = grid ? grid->Busy() : nullptr;
  return b ? b->getComponent<ball>() : nullptr;
}

class Bot : public engine::Component {
 public:
  explicit Bot(BotOptions o) : options_(o) {
    if (o.player == Player::Human) hand_.emplace(o.seed);
  }

  void update() override {
    auto* gp = GamePlay::Instance;
    if (!gp) return;
    if (pressedAt_) {
      engine().input().buttonReleased(0, *pressedAt_);
      pressedAt_.reset();
      return;
    }
    if (gp->GameStatus() == GameState::PreTutorial) {
      closePopup();
      return;
    }
    taps_ = 0;
    if (!ready()) {
      idle_ = 0;
      return;
    }
    // Counts ready frames in a row: with thinkFrames at 6, five updates return here and the sixth
    // plays.
    if (++idle_ < options_.thinkFrames) return;
    idle_ = 0;
    play();
  }

 private:
  ball* catapultBall() const {
    auto* ms = mainscript::Instance;
    return ms ? slotBall(ms->boxCatapult) : nullptr;
  }

  bool ready() const { return mainscript::launcherReady(); }

  // The popup is closed by tapping its button, as a person would, so that a
  // recording of the run holds the tap and its replay closes the popup too.
  void closePopup() {
    auto* popup = engine().findComponent<PreTutorial>();
    if (!popup) return;
    GameObject* play = popup->gameObject().findChild("Play");
    auto* button = play ? play->getComponent<engine::UIElement>() : nullptr;
    // taps_ counts calls, not taps: presses come at calls 1, 11 and so on up to 51, and call 61
    // stops the popup directly. A missing or hidden button does so at once.
    if (!button || !button->shown() || ++taps_ > kMaxTaps) {
      popup->Stop();
      return;
    }
    if (taps_ % kTapEvery != 1) return;
    tap(button->screenRect().center());
  }

  void tap(Vec2 screen) {
    engine().input().pointerMoved(screen);
    engine().input().buttonPressed(0, screen);
    pressedAt_ = screen;
  }

  void play() {
    ball* b = catapultBall();
    auto* cam = engine::Camera::main(engine());
    auto view = readView(engine());
    if (!b || !cam || !view) return;
    const Vec2 from = b->transform().position();
    const float bankLeg = hand_ ? HumanHand::kBankLegLimit : std::numeric_limits<float>::infinity();
    const std::vector<Landing> cells = reachableCells(*view, from, options_.angleSteps, bankLeg);
    const Goal goal = readGoal();
    const Piece now = pieceOf(b->gameObject().tag());
    ball* waiting = slotBall(mainscript::Instance->boxSecond);
    const Piece later = waiting ? pieceOf(waiting->gameObject().tag()) : Piece::Other;
    const Choice shot = bestFor(*view, goal, cells, now, later);
    if (waiting && !swapped_ && later != now && later != Piece::Other && mainscript::Instance->boxSecond) {
      const Choice other = bestFor(*view, goal, cells, later, now);
      if (other.value > shot.value + kSwapMargin) {
        swapped_ = true;
        tap(cam->worldToScreen(mainscript::Instance->boxSecond->transform().position()));
        return;
      }
    }
    swapped_ = false;
    shoot(*cam, from, hand_ ? engine::rotate(shot.dir, hand_->aimError()) : shot.dir);
  }

  void shoot(engine::Camera& cam, Vec2 from, Vec2 d) {
    // The last release did not shoot when no shot was counted since.
    misses_ = pressedShots_ == ball::shots ? misses_ + 1 : 0;
    pressedShots_ = ball::shots;
    // The remainder walks the lowest allowed release height through five levels, 0.3 apart, then
    // starts again.
    auto p = releasePoint(from, d, misses_ % 5);
    if (!p) p = from + Vec2{0, 3.5f + 0.3f * static_cast<float>(misses_ % 5)};
    Vec2 screen = cam.worldToScreen(*p);
    engine().input().pointerMoved(screen);
    engine().input().buttonPressed(0, screen);
    pressedAt_ = screen;
  }

  static constexpr float kSwapMargin = 20.0f;
  BotOptions options_;
  std::optional<HumanHand> hand_;
  std::optional<Vec2> pressedAt_;
  int idle_ = 0;
  int misses_ = 0;
  // Starts below any real count, so the first press is not taken for a miss.
  int pressedShots_ = -1;
  bool swapped_ = false;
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
  r.level = ms ? PlayedLevel::number() : 0;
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
  // The state alone is not enough: the menu that belongs to the ending must exist as well, so a
  // run is not called finished while the ending still plays.
  if (gp->GameStatus() == GameState::GameOver) return engine.find("MenuPreGameOver") != nullptr;
  return gp->winStarted && engine.find("MenuComplete") != nullptr;
}

}  // namespace hexpop
