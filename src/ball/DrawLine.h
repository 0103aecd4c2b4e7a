#pragma once
// The dotted aiming line: while the pointer is held, up to 15 dots from the launcher toward the
// pointer, ending at the first wall or ball in the way, and after a wall 3 more dots of the
// rebound. The dots take the colour of the catapult ball. Only a display: the flight never
// reads it.
//
// With precise aim on (stored under "PreciseAim", off by default) the dots follow the shot's real
// path through every wall up to where it stops, and a faint ghost ball sits in the cell it will
// take (ShotPreview). In both modes the line takes the way the shot will go (a release aimed flatter
// than the shallowest shot is raised to it), and where a release would not shoot the dots are grey
// (and no ghost shows).

#include "ball/ShotPreview.h"

#include "engine/art/color.h"
#include "engine/component.h"
#include "engine/math.h"
#include "engine/ref.h"
#include "engine/render/sprite.h"

#include <array>
#include <memory>
#include <string>

namespace engine {
class Engine;
class GameObject;
class LineRenderer;
struct RaycastHit;
}  // namespace engine

/// The stored key of precise aim (off by default).
inline constexpr const char* kPreciseAimKey = "PreciseAim";
bool preciseAimOn(engine::Engine& engine);
/// Stores the choice; a line on screen changes at once.
void setPreciseAim(engine::Engine& engine, bool on);

class DrawLine : public engine::Component {
 public:
  static constexpr int kFirstLegDots = 15;
  static constexpr int kSecondLegDots = 3;
  static constexpr int kPreciseDots = 40;
  /// The dots of a line that would not shoot.
  static constexpr engine::Color kNoShotColour{0.62f, 0.62f, 0.66f, 0.75f};
  /// The ghost ball's opacity.
  static constexpr float kGhostAlpha = 0.45f;

  /// [0] the launch point, [1] the end of the first leg, [2] the point giving the second
  /// leg's direction.
  static inline std::array<engine::Vec2, 3> waypoints{};

  engine::Ref<engine::LineRenderer> line;
  bool draw = false;
  engine::Color col{0, 0, 0, 0};
  /// Template path of a dot (a sprite carrying LinePoint).
  std::string pointer = "Prefabs/LinePoint";
  std::array<engine::Ref<engine::GameObject>, kFirstLegDots> pointers;
  std::array<engine::Ref<engine::GameObject>, kSecondLegDots> pointers2;
  /// The pointer's world position seen in the previous frame (z is always 0, so only x, y).
  engine::Vec2 lastMousePos;
  bool startAnim = false;
  engine::Ref<engine::GameObject> Tank;
  /// Precise aim: the line follows the shot's path and the ghost ball shows its cell.
  bool precise = false;
  /// Colour-blind symbols: the dots are small copies of the catapult ball, symbol and all.
  bool symbolDots = false;
  /// The world size of a dot that copies the ball (a plain dot keeps its own).
  static constexpr float kSymbolDotWorld = 0.36f;
  std::array<engine::Ref<engine::GameObject>, kPreciseDots> precisePoints;
  engine::Ref<engine::GameObject> ghost;

  void start() override;
  void update() override;

  void GeneratePoints();
  void GeneratePositionsPoints();
  void HidePoints();

  /// Dots switched on by the last GeneratePositionsPoints (the last dot of a leg then hides
  /// itself as it starts to crawl).
  int shownFirstLeg() const { return shown1_; }
  int shownSecondLeg() const { return shown2_; }
  /// How many times the dot positions were computed.
  int recomputeCount() const { return recomputes_; }
  /// How many times precise aim copied the field (once per change of the field).
  int fieldCopies() const { return previewer_ ? previewer_->copies() : 0; }
  /// The last precise preview shown (precise aim only).
  const ShotPreview& lastPreview() const { return preview_; }
  /// Precise dots switched on by the last preview.
  int shownPrecise() const { return shownPrecise_; }
  /// While the pointer is held: the way a release now would send the ball (unit length), and
  /// whether it would shoot at all; both modes, kept after the release.
  engine::Vec2 aimDirection() const { return aim_; }
  bool aimShoots() const { return aimShoots_; }

 private:
  void castLegs(engine::Vec2 pointerWorld);
  /// True when this hit ends the first leg.
  bool handleHit(const engine::RaycastHit& hit, engine::Vec2 end);
  void takeCatapultColour();
  /// Gives a dot its look: the ball's colour, or a copy of the ball (symbolDots), or `grey`.
  void dress(engine::GameObject& dot, engine::Color colour) const;
  /// Places the dots of one leg `spacing` apart in `colour`; returns how many are shown.
  int placeLeg(engine::Ref<engine::GameObject>* dots, int count, engine::Vec2 from, engine::Vec2 to,
               float spacing, engine::Color colour);
  /// Where the pointer at `pointerWorld` aims and whether a release there would shoot.
  void takeAim(engine::Vec2 pointerWorld);
  void setLinePoint(size_t index, engine::Vec2 p);
  /// The precise line and ghost for the pointer at `pointerWorld`.
  void showPreview(engine::Vec2 pointerWorld);
  /// Dots 2/3 of a unit apart along `path`; returns how many are shown.
  int placePath(const std::vector<engine::Vec2>& path, engine::Color colour);

  int shown1_ = 0;
  int shown2_ = 0;
  int recomputes_ = 0;
  int shownPrecise_ = 0;
  int stillFrames_ = 0;
  engine::Vec2 aim_{0, 1};
  bool aimShoots_ = false;
  ShotPreview preview_;
  std::unique_ptr<ShotPreviewer> previewer_;
  engine::SpritePtr dotSprite_;   // the plain dot, kept while dots copy the ball
  engine::SpritePtr ballSprite_;  // the catapult ball's picture at the last recompute
};
