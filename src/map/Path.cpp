/*
 * Answers questions about a row of waypoints: positions, indexes, segment lengths and the points
 * of its line. Segment i runs from waypoint i to the next; the length methods wrap round after the
 * last waypoint, while DrawnLine stays open. Curved segments are sampled through SplineCurve with
 * the neighbours that GetSplinePointIndexes picks.
 */
#include "map/Path.h"

#include "map/SplineCurve.h"

#include "engine/game_object.h"

#include <algorithm>

namespace {

constexpr int kSamples = 10;

}  // namespace

engine::Vec2 Path::PointAt(int i) const {
  if (i < 0 || i >= Count() || !Waypoints[i]) return {};
  return Waypoints[i]->transform().position();
}

int Path::IndexOf(const engine::GameObject* waypoint) const {
  for (int i = 0; i < Count(); ++i)
    if (Waypoints[i].get() == waypoint) return i;
  return -1;
}

std::array<int, 4> Path::GetSplinePointIndexes(int baseInd, bool isForwardDirection) const {
  int d = isForwardDirection ? 1 : -1;
  // The inner maximum keeps the range valid on an empty path, since std::clamp needs its low end
  // no higher than its high end.
  auto clamp = [this](int i) { return std::clamp(i, 0, std::max(Count() - 1, 0)); };
  // With five waypoints, base 0 forward gives 0, 0, 1, 2 and base 4 backward gives 4, 4, 3, 2.
  return {clamp(baseInd - d), baseInd, clamp(baseInd + d), clamp(baseInd + 2 * d)};
}

float Path::GetLength(int startInd) const {
  if (Count() == 0) return 0;
  return (PointAt((startInd + 1) % Count()) - PointAt(startInd)).length();
}

float Path::GetLength() const {
  float sum = 0;
  for (int i = 0; i < Count(); ++i) sum += GetLength(i);
  return sum;
}

std::vector<engine::Vec2> Path::GetDivededPoints(int ind) const {
  std::array<int, 4> k = GetSplinePointIndexes(ind, true);
  std::vector<engine::Vec2> points;
  points.reserve(kSamples + 1);
  for (int s = 0; s <= kSamples; ++s)
    points.push_back(SplineCurve::GetPoint(PointAt(k[0]), PointAt(k[1]), PointAt(k[2]), PointAt(k[3]),
                                           static_cast<float>(s) / kSamples));
  return points;
}

std::vector<engine::Vec2> Path::DrawPart(int ind) const {
  if (IsCurved) return GetDivededPoints(ind);
  // The divisor is at least 1, so an empty path does not divide by zero.
  return {PointAt(ind), PointAt((ind + 1) % std::max(Count(), 1))};
}

std::vector<engine::Vec2> Path::DrawnLine() const {
  std::vector<engine::Vec2> line;
  // Stops one short of the last waypoint, so fewer than two give an empty line. Three curved ones
  // give 11 + 10 = 21 points.
  for (int i = 0; i + 1 < Count(); ++i) {
    std::vector<engine::Vec2> part = DrawPart(i);
    // Each part starts where the last one ended.
    line.insert(line.end(), part.begin() + (line.empty() ? 0 : 1), part.end());
  }
  return line;
}
