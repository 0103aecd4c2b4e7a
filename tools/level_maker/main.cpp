// Makes the shipped levels: draws each level from its number (shape, colours and
// special cells from a fixed seed), measures it with the built-in player, and
// sets its moves and stars from what the player needed, so that difficulty rises
// in waves. Writes <out>/<n>.txt; the files are reviewed and kept.
//
//   make_levels [--out DIR] [--from N] [--to N] [--seeds N] [--jobs N] [--retune]
//
// The hand-made levels (1 to 15 but 12) keep their files and get only their moves
// and stars set again; so does every level with --retune (after a change to the
// game that makes levels play differently). A drawn level keeps the extra lines its
// file had (SPIDERS …), so edits made by hand survive a new drawing.

#include "app/level_check.h"
#include "app/level_play.h"
#include "design.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
using namespace level_maker;

namespace {

/// Levels made by hand before the maker, kept as they are but for moves and stars.
bool handMade(int n) {
  // The first levels, and the ones that first show a light, a cloud and a black hole.
  return (n >= 1 && n <= 15 && n != 12) || n == 22 || n == 32 || n == 43;
}

/// Moves given beyond what the player needs, so the first levels forgive a new player.
int slack(int n) {
  return std::max(0, 6 - n / 3);
}

/// Lines of a level file that neither the header of five nor a grid row is made of.
std::string extraLines(const std::string& text) {
  std::istringstream in(text);
  std::string out;
  for (std::string line; std::getline(in, line);) {
    // A header word has two capitals or more; a grid row may begin with one letter (L, C, H).
    if (line.size() < 2 || !std::isupper(static_cast<unsigned char>(line[0])) ||
        !std::isupper(static_cast<unsigned char>(line[1])))
      continue;
    bool standard = false;
    for (const char* key : {"MODE ", "SIZE ", "LIMIT ", "COLOR LIMIT ", "STARS "})
      standard |= line.starts_with(key);
    if (!standard) out += line + "\n";
  }
  return out;
}

/// Moves while measuring: more than any level here needs.
constexpr int kOpenMoves = 99;
constexpr int kMostMoves = 60;
/// No level gives fewer moves, however few shots the player needs.
constexpr int kFewestMoves = 10;
/// Attempts at a level the player cannot win in enough plays even with open moves, or
/// wins in too few shots to feel like a level.
constexpr int kAttempts = 5;
constexpr int kFewestShots = 9;
constexpr int kMostShots = 32;

struct Plan {
  int number = 0;
  Design design;
  int grow = 0;       ///< rows added to (or taken from) the drawing after a measurement
  std::string kept;   ///< the file as it was, for a level not drawn again
  std::string extra;  ///< lines of the old file a new drawing keeps
  double target = 1;  ///< share of plays (seeds 1 … N) the player should win
  int moves = kOpenMoves;
  int stars[3] = {100, 200, 300};
};

// The first level of every ten is a breather and the last the hardest; each ten
// starts a little harder than the ten before.
double targetWinRate(int n) {
  const int wave = (n - 1) / 10;
  const int step = (n - 1) % 10;
  const double base = 0.96 - 0.045 * (wave - 1);
  return std::clamp(base + 0.12 - 0.026 * step, 0.35, 1.0);
}

Design designFor(int n, int attempt, int grow) {
  Design d;
  d.mode = static_cast<Mode>((n - 1) % 3);
  const int k = (n - 1) / 3;
  const int step = (n - 1) % 10;
  const double hard = std::clamp((n - 16) / 104.0, 0.0, 1.0);
  d.colours = n < 60 ? (step == 0 ? 3 : step <= 3 ? 4 : 5) : (step <= 1 ? 4 : 5);
  d.shape = k % shapeCount(d.mode);
  static const int vertical[] = {0, 1, 2, 3, 6, 5};
  static const int animals[] = {0, 1, 2, 6, 3};  // patterns, not shapes
  static const int rounded[] = {3, 4, 5, 0, 6, 1};
  const int pick = k * 2 + k / 6;
  switch (d.mode) {
    case Mode::Vertical:
      d.pattern = vertical[pick % 6];
      d.depth = 9 + static_cast<int>(std::lround(4 * hard)) + (step >= 7 ? 1 : 0) + grow;
      break;
    case Mode::Animals:
      d.pattern = animals[pick % 5];
      d.depth = 8 + static_cast<int>(std::lround(4 * hard)) + (step >= 7 ? 1 : 0) + grow;
      d.animals = 3 + static_cast<int>(std::lround(2 * hard)) + (step >= 8 ? 1 : 0);
      d.lift = static_cast<int>(std::lround(2 * hard)) + (step >= 5 ? 1 : 0);
      break;
    case Mode::Rounded:
      d.pattern = rounded[pick % 6];
      d.depth = std::clamp(4 + static_cast<int>(std::lround(1.5 * hard)) + (step >= 6 ? 1 : 0) + grow, 3, 6);
      break;
  }
  d.groupSize = 6.5 - 2.5 * hard - 0.1 * step;
  d.noise = 0.03 + 0.1 * hard;
  d.randomPairs = 1 + (k % 3);
  d.gaps = std::max(0, 3 - static_cast<int>(std::lround(3 * hard)) + (step == 0 ? 1 : 0));
  d.seed = 0x5EED0000ull + static_cast<uint64_t>(n) * 7919u + static_cast<uint64_t>(attempt) * 104729u;
  return d;
}

int colourCount(const Field& f) {
  bool seen[6] = {};
  for (Cell c : f.cells())
    if (f.at(c) >= 1 && f.at(c) <= 5) seen[f.at(c)] = true;
  return static_cast<int>(std::count(seen + 1, seen + 6, true));
}

// Replaces the line that starts with `key` (the first one) by `line`.
std::string withLine(std::string text, const std::string& key, const std::string& line) {
  size_t at = text.rfind("\n" + key, std::string::npos);
  at = text.starts_with(key) ? 0 : (at == std::string::npos ? at : at + 1);
  if (at == std::string::npos) return line + "\n" + text;
  const size_t end = text.find('\n', at);
  return text.replace(at, end == std::string::npos ? std::string::npos : end - at, line);
}

std::string levelText(const Plan& p) {
  if (!p.kept.empty()) {
    std::string text = withLine(p.kept, "LIMIT ", fmt::format("LIMIT 0/{}", p.moves));
    return withLine(text, "STARS ", fmt::format("STARS {}/{}/{}", p.stars[0], p.stars[1], p.stars[2]));
  }
  const Field f = draw(p.design);
  std::string text = fmt::format("MODE {}\nSIZE 11/70\nLIMIT 0/{}\nCOLOR LIMIT {}\nSTARS {}/{}/{}\n{}",
                                 static_cast<int>(p.design.mode), p.moves, colourCount(f), p.stars[0],
                                 p.stars[1], p.stars[2], p.extra);
  for (int r = 0; r < f.rows(); ++r) {
    std::string line = r % 2 == 1 ? " " : "";
    for (int c = 0; c < kColumns; ++c) line += fmt::format("{}{}", c ? " " : "", f.at({r, c}));
    text += line + "\n";
  }
  return text;
}

void writeAll(const std::vector<Plan>& plans, const fs::path& dir) {
  fs::create_directories(dir);
  for (const Plan& p : plans) std::ofstream(dir / fmt::format("{}.txt", p.number)) << levelText(p);
}

std::vector<std::vector<hexpop::LevelPlay>> measure(const std::vector<Plan>& plans, const fs::path& dir,
                                                    int seeds, int jobs) {
  writeAll(plans, dir);
  std::vector<std::string> paths;
  std::vector<int> numbers;
  for (const Plan& p : plans) {
    paths.push_back((dir / fmt::format("{}.txt", p.number)).string());
    numbers.push_back(p.number);
  }
  return hexpop::playLevels(paths, numbers, seeds, jobs, isatty(STDERR_FILENO) == 1);
}

// Shots the player needed with open moves, per seed; a play it did not win needs "too many".
std::vector<int> shotsNeeded(const std::vector<hexpop::LevelPlay>& plays) {
  std::vector<int> shots;
  for (const auto& p : plays) shots.push_back(p.built && p.result.result == "win" ? p.result.shots : 1000);
  return shots;
}

int wins(const std::vector<int>& shots, int moves, int seeds) {
  int n = 0;
  for (int i = 0; i < seeds && i < static_cast<int>(shots.size()); ++i) n += shots[i] <= moves;
  return n;
}

// The fewest moves (ten or more) that win the target share of plays; at least 3 in 10 of the first ten
// seeds (9 in 10 for levels 1 to 10), and one of the first two (the test suite's short check).
int movesFor(const Plan& p, const std::vector<int>& shots) {
  const int seeds = static_cast<int>(shots.size());
  const int needed = static_cast<int>(std::ceil(p.target * seeds - 1e-9));
  const int first = std::min(10, seeds);
  const int floorWins = static_cast<int>(std::ceil((p.number <= 10 ? 0.9 : 0.3) * first - 1e-9));
  int moves = kFewestMoves;
  while (moves < kMostMoves && (wins(shots, moves, seeds) < needed || wins(shots, moves, first) < floorWins ||
                                wins(shots, moves, 2) < 1))
    ++moves;
  return moves;
}

int roundTo(double v, int step) {
  return std::max(step, static_cast<int>(std::lround(v / step)) * step);
}

void setStars(Plan& p, const std::vector<hexpop::LevelPlay>& plays) {
  std::vector<int> scores;
  for (const auto& play : plays)
    if (play.built && play.result.result == "win") scores.push_back(play.result.score);
  if (scores.empty()) return;
  std::sort(scores.begin(), scores.end());
  // One star for winning, two for a middling win, three for the best plays.
  const int one = std::max(100, static_cast<int>(std::floor(scores.front() * 0.8 / 100)) * 100);
  const int two = std::max(one + 100, roundTo(scores[scores.size() / 2], 100));
  const int three = std::max(two + 100, roundTo(scores[scores.size() * 4 / 5] * 1.1, 100));
  p.stars[0] = one;
  p.stars[1] = two;
  p.stars[2] = three;
}

}  // namespace

int main(int argc, char** argv) {
  fs::path out = "assets/Levels";
  int from = 1, to = 120, seeds = 20, jobs = 0;
  bool retune = false;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
    if (a == "--retune") {
      retune = true;
    } else if (value && (a == "--out" || a == "--from" || a == "--to" || a == "--seeds" || a == "--jobs")) {
      ++i;
      if (a == "--out") out = value;
      if (a == "--from") from = std::atoi(value);
      if (a == "--to") to = std::atoi(value);
      if (a == "--seeds") seeds = std::atoi(value);
      if (a == "--jobs") jobs = std::atoi(value);
    } else {
      std::cerr << "make_levels [--out DIR] [--from N] [--to N] [--seeds N] [--jobs N] [--retune]\n";
      return 2;
    }
  }
  if (from < 1 || to < from || seeds < 10) {
    std::cerr << "make_levels: levels from 1, --to not below --from, and at least 10 seeds\n";
    return 2;
  }
  const fs::path scratch = fs::temp_directory_path() / fmt::format("hexpop-make-levels-{}", getpid());
  std::vector<Plan> plans;
  for (int n = from; n <= to; ++n) {
    Plan p{n, designFor(n, 0, 0), 0, "", "", targetWinRate(n)};
    std::ifstream in(out / fmt::format("{}.txt", n));
    std::ostringstream text;
    text << in.rdbuf();
    if (retune || handMade(n)) {
      p.kept = text.str();
      if (p.kept.empty()) {
        std::cerr << fmt::format("make_levels: no level {} in {} to keep\n", n, out.string());
        return 1;
      }
    } else {
      p.extra = extraLines(text.str());
    }
    plans.push_back(p);
  }

  // Open moves: how many shots each seed needs. A level the player rarely wins is drawn again.
  std::vector<std::vector<int>> shots(plans.size());
  std::vector<size_t> todo(plans.size());
  for (size_t i = 0; i < plans.size(); ++i) todo[i] = i;
  for (int attempt = 0; attempt < kAttempts && !todo.empty(); ++attempt) {
    std::vector<Plan> batch;
    for (size_t i : todo) {
      plans[i].design = designFor(plans[i].number, attempt, plans[i].grow);
      batch.push_back(plans[i]);
    }
    std::cerr << fmt::format("measuring {} levels with open moves (attempt {})\n", batch.size(), attempt + 1);
    const auto played = measure(batch, scratch, seeds, jobs);
    std::vector<size_t> again;
    for (size_t b = 0; b < batch.size(); ++b) {
      const size_t i = todo[b];
      shots[i] = shotsNeeded(played[b]);
      const int won = wins(shots[i], kMostMoves, seeds);
      std::vector<int> sorted = shots[i];
      std::sort(sorted.begin(), sorted.end());
      if (attempt + 1 == kAttempts || !plans[i].kept.empty()) continue;
      if (won < (seeds * 9 + 9) / 10 || sorted[sorted.size() / 2] > kMostShots) {
        --plans[i].grow;
        again.push_back(i);
      } else if (sorted[sorted.size() / 2] < kFewestShots) {
        ++plans[i].grow;
        again.push_back(i);
      }
    }
    todo = again;
  }
  for (size_t i = 0; i < plans.size(); ++i)
    plans[i].moves = std::min(kMostMoves, movesFor(plans[i], shots[i]) + slack(plans[i].number));

  std::cerr << "measuring the stars\n";
  const auto played = measure(plans, scratch, 10, jobs);
  for (size_t i = 0; i < plans.size(); ++i) setStars(plans[i], played[i]);
  writeAll(plans, out);
  fs::remove_all(scratch);

  for (size_t i = 0; i < plans.size(); ++i) {
    const Plan& p = plans[i];
    const std::string drawn =
        p.kept.empty()
            ? fmt::format("{:<8} {:<10} {:<8} colours {} depth {}",
                          std::array{"vertical", "animals", "rounded"}[static_cast<int>(p.design.mode)],
                          shapeName(p.design.mode, p.design.shape), patternName(p.design.pattern),
                          p.design.colours, p.design.depth)
            : std::string("kept");
    std::cout << fmt::format(
        "{:>4} {:<46} moves {:>2} target {:.2f} wins {:>2}/{} (first ten {}/10) stars {}/{}/{}\n", p.number,
        drawn, p.moves, p.target, wins(shots[i], p.moves, seeds), seeds, wins(shots[i], p.moves, 10),
        p.stars[0], p.stars[1], p.stars[2]);
  }
  return 0;
}
