// Makes the shipped levels: draws each level from its number and the ideas of its ten
// (shape, colours and special cells from a fixed seed), measures it with the built-in
// players, and sets its moves and stars from what they needed, so that difficulty rises
// in waves a person feels. Writes <out>/<n>.txt; the files are reviewed and kept.
//
//   make_levels [--out DIR] [--from N] [--to N] [--seeds N] [--jobs N] [--retune]
//   make_levels [--out DIR] --docs HUMAN.jsonl PERFECT.jsonl DOCS_DIR
//
// The hand-made levels (1 to 15 but 3, 6, 8 and 12, the first light, cloud and black
// hole, and the puzzle ending every ten) keep their files and get only their moves and stars set again;
// so does every level with --retune (after a change to the game that makes levels play
// differently). --docs writes the measured tables, the win-rate chart and the contact
// sheet of docs/levels.md from two --check-levels reports.

#include "app/level_check.h"
#include "app/level_play.h"
#include "design.h"
#include "docs.h"
#include "ideas.h"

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
  // The first levels, the ones that first show a light, a cloud and a black hole, and the puzzle
  // that ends every ten.
  return (n >= 1 && n <= 15 && n != 3 && n != 6 && n != 8 && n != 12) || n == 22 || n == 32 || n == 43 ||
         n % 10 == 0;
}

/// Moves while measuring: more than any level here needs.
constexpr int kOpenMoves = 99;
constexpr int kMostMoves = 60;
/// No level gives fewer moves, however few shots the player needs.
constexpr int kFewestMoves = 10;
/// Attempts at a level the player cannot win in enough plays even with open moves, or
/// wins in too few shots to feel like a level.
constexpr int kAttempts = 8;
constexpr int kFewestShots = 9;
/// No play of the perfect player may win in fewer shots than this.
constexpr int kFewestWinningShots = 5;
constexpr int kLevels = 360;
/// Whether the moves are set from the human-like player's plays (else from the perfect one's).
constexpr bool kHumanPlayer = true;
constexpr int kMostShots = 32;

struct Plan {
  int number = 0;
  Design design;
  int grow = 0;       ///< rows added to (or taken from) the drawing after a measurement
  int tighten = 0;    ///< how often the player won too fast: smaller groups, animals higher
  std::string kept;   ///< the file as it was, for a level not drawn again
  std::string extra;  ///< lines of the old file a new drawing keeps
  double target = 1;  ///< share of plays (seeds 1 … N) the player should win
  int moves = kOpenMoves;
  int stars[3] = {100, 200, 300};
};

/// A number from the level's own seed: the same level always draws the same choices.
uint64_t mix(int n, uint64_t salt) {
  Dice dice(0xD1CEull * static_cast<uint64_t>(n) + salt);
  return dice.next();
}

// The human-like player's win share each level of a ten aims at: a breather first, then harder
// to a peak on the ninth, the puzzle at the end a little easier again.
double targetWinRate(int n) {
  static const double wave[] = {0.95, 0.9, 0.85, 0.8, 0.75, 0.7, 0.65, 0.62, 0.6, 0.65};
  if (n <= 10) return 0.95;
  return wave[(n - 1) % 10];
}

// Which level of the ten plays four colours when the rest play five (never the puzzle).
int fourColourStep(int ten) {
  // The levels that first show a cloud (32) and a black hole (43) play four colours.
  if (ten == 3) return 1;
  if (ten == 4) return 2;
  return 1 + static_cast<int>(mix(ten, 4) % 8);
}

int coloursFor(int n) {
  if (n <= 6) return 3;
  if (n <= 30) return 4;
  const int ten = (n - 1) / 10;
  return (n - 1) % 10 == fourColourStep(ten) ? 4 : 5;
}

/// The special balls appear first at these levels (each with its help page).
constexpr int kFirstLight = 22, kFirstCloud = 32, kFirstHole = 43;

Design designFor(int n, int attempt, int grow, int tighten) {
  Design d;
  d.mode = static_cast<Mode>((n - 1) % 3);
  const int ten = (n - 1) / 10;
  const int step = (n - 1) % 10;
  const unsigned ideas = ideasOfTen(ten);
  const double hard = std::clamp((n - 16) / 344.0, 0.0, 1.0);
  d.seed = 0x5EED0000ull + static_cast<uint64_t>(n) * 7919u + static_cast<uint64_t>(attempt) * 104729u;
  Dice dice(d.seed ^ 0xABCDull);
  d.colours = coloursFor(n);
  d.mirrored = dice.chance(0.4) && !(ideas & (LeftRight | Rising));

  // Shapes by idea where one fits, otherwise any of the mode's, never the one its mode drew last.
  const int shapes = shapeCount(d.mode);
  auto named = [&](const char* name) {
    for (int i = 0; i < shapes; ++i)
      if (std::string(shapeName(d.mode, i)) == name) return i;
    return -1;
  };
  auto anyShape = [&](int level) {
    return static_cast<int>(mix(level, 17 + attempt) % static_cast<uint64_t>(shapes));
  };
  d.shape = anyShape(n);
  if (n > 3 && d.shape == anyShape(n - 3))
    d.shape = (d.shape + 1 + static_cast<int>(mix(n, 5) % (shapes - 1))) % shapes;
  // A breather is not a field of chains: one cut near the centre would win it.
  if (step == 0 && d.shape == named("chains")) d.shape = (d.shape + 1) % shapes;
  if ((ideas & Stems) && step % 2 == 0 && step > 0 && named("chains") >= 0) d.shape = named("chains");
  if ((ideas & Banks) && step % 2 == 1) {
    if (named("umbrella") >= 0) d.shape = named("umbrella");
  }
  d.pattern = static_cast<int>(mix(n, 23 + attempt) % kPatternCount);

  switch (d.mode) {
    case Mode::Vertical:
      d.depth = 9 + static_cast<int>(std::lround(4 * hard)) + (step >= 6 ? 1 : 0) + grow;
      break;
    case Mode::Animals:
      d.depth = 8 + static_cast<int>(std::lround(4 * hard)) + (step >= 6 ? 1 : 0) + grow;
      d.animals = 3 + static_cast<int>(std::lround(2 * hard)) + (step >= 7 ? 1 : 0);
      d.lift = static_cast<int>(std::lround(2 * hard)) + (step >= 5 ? 1 : 0);
      break;
    case Mode::Rounded:
      d.depth = std::clamp(4 + static_cast<int>(std::lround(1.5 * hard)) + (step >= 6 ? 1 : 0) + grow, 3, 6);
      break;
  }
  d.groupSize = std::max(2.5, 6.0 - 2.0 * hard - 0.1 * step - 0.9 * tighten);
  // Big rings and sectors fall in one or two shots: a level won too fast takes blobs instead.
  if (tighten > 0 && (d.pattern == 3 || d.pattern == 4)) d.pattern = 0;
  d.lift += tighten;
  d.noise = 0.03 + 0.08 * hard;
  d.randomPairs = static_cast<int>(mix(n, 29) % 3);
  // An empty top cell counts a star at once: a head start for a few breathers only.
  d.gaps = d.mode == Mode::Vertical && step == 0 && ten % 4 == 2 ? 1 + ten % 2 : 0;

  // Special balls: the ten's own idea in most of its levels, and now and then in any later level.
  auto some = [&](unsigned idea, int first, int few, int many) {
    if (n < first) return 0;
    const bool theme = (ideas & idea) != 0;
    if (theme ? step == 3 && (ideas & ~idea) : !dice.chance(0.25)) return 0;
    return theme ? dice.range(few, many) : dice.range(1, few);
  };
  d.lights = some(Lights, kFirstLight, 1, 3);
  d.clouds = some(Clouds, kFirstCloud, 2, 6);
  d.holes = some(Holes, kFirstHole, 1, 3);
  if (d.mode == Mode::Rounded) d.holes = std::min(d.holes, 2);
  if ((ideas & Banks) && d.mode == Mode::Rounded && n >= kFirstHole) d.holes = std::max(d.holes, 2);
  d.leftRight = (ideas & LeftRight) && d.colours >= 4;
  d.rising = (ideas & Rising) != 0;
  d.lanes = (ideas & Lanes) ? (d.mode == Mode::Rounded ? 3 : 2 + step % 2) : 0;
  return d;
}

/// Starting spiders of a level whose ten is about them: two to four.
int spidersFor(int n) {
  if (!(ideasOfTen((n - 1) / 10) & Spiders)) return 0;
  return 2 + static_cast<int>(mix(n, 31) % 3);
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
    for (int c = 0; c < kColumns; ++c) {
      const int v = f.at({r, c});
      line += c ? " " : "";
      line += v > 9 ? std::string(1, static_cast<char>(v)) : std::to_string(v);
    }
    text += line + "\n";
  }
  return text;
}

// Whether a file's grid rows are those of the plan's first drawing, or of a later attempt's.
bool sameRows(const std::string& file, const Plan& plan) {
  auto rowsOf = [](const std::string& text) {
    std::string rows = text.substr(std::min(text.size(), text.find("STARS ")));
    rows = rows.substr(std::min(rows.size(), rows.find('\n') + 1));
    if (rows.starts_with("SPIDERS")) rows = rows.substr(std::min(rows.size(), rows.find('\n') + 1));
    return rows;
  };
  const std::string wanted = rowsOf(file);
  for (int attempt = 0; attempt < kAttempts; ++attempt)
    for (int grow = -attempt; grow <= attempt; ++grow)
      for (int tighten = 0; tighten <= attempt; ++tighten) {
        Plan p = plan;
        p.design = designFor(plan.number, attempt, grow, tighten);
        if (rowsOf(levelText(p)) == wanted) return true;
      }
  return false;
}

void writeAll(const std::vector<Plan>& plans, const fs::path& dir) {
  fs::create_directories(dir);
  for (const Plan& p : plans) std::ofstream(dir / fmt::format("{}.txt", p.number)) << levelText(p);
}

std::vector<std::vector<hexpop::LevelPlay>> measure(const std::vector<Plan>& plans, const fs::path& dir,
                                                    int seeds, int jobs, bool human) {
  writeAll(plans, dir);
  std::vector<std::string> paths;
  std::vector<int> numbers;
  for (const Plan& p : plans) {
    paths.push_back((dir / fmt::format("{}.txt", p.number)).string());
    numbers.push_back(p.number);
  }
  return hexpop::playLevels(paths, numbers, seeds, jobs, isatty(STDERR_FILENO) == 1,
                            human ? hexpop::Player::Human : hexpop::Player::Perfect);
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

int median(std::vector<int> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

/// Moves the perfect player keeps in hand on a median play: a person is not perfect.
int spareMoves(int n) {
  return n <= 60 ? 3 : 2;
}

// The fewest moves (ten or more) with which the human-like player wins the target share of its
// plays, at least one of its first two (the test suite's short check), and with which the perfect
// player keeps its spare moves.
int movesFor(const Plan& p, const std::vector<int>& human, const std::vector<int>& perfect) {
  const int seeds = static_cast<int>(human.size());
  // A share the player never reaches, even with all the moves, asks for what it does reach.
  const int needed =
      std::min(static_cast<int>(std::ceil(p.target * seeds - 1e-9)), wins(human, kMostMoves, seeds));
  int moves = std::max(kFewestMoves, median(perfect) + spareMoves(p.number));
  while (moves < kMostMoves && (wins(human, moves, seeds) < needed || wins(perfect, moves, 2) < 1)) ++moves;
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
  int from = 1, to = kLevels, seeds = 20, jobs = 0;
  bool retune = false;
  bool changedOnly = false;  // only the drawn levels whose file differs from their drawing
  std::vector<std::string> docs;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
    if (a == "--retune") {
      retune = true;
    } else if (a == "--changed") {
      changedOnly = true;
    } else if (a == "--docs" && i + 3 < argc) {
      docs = {argv[i + 1], argv[i + 2], argv[i + 3]};
      i += 3;
    } else if (value && (a == "--out" || a == "--from" || a == "--to" || a == "--seeds" || a == "--jobs")) {
      ++i;
      if (a == "--out") out = value;
      if (a == "--from") from = std::atoi(value);
      if (a == "--to") to = std::atoi(value);
      if (a == "--seeds") seeds = std::atoi(value);
      if (a == "--jobs") jobs = std::atoi(value);
    } else {
      std::cerr
          << "make_levels [--out DIR] [--from N] [--to N] [--seeds N] [--jobs N] [--retune] [--changed]\n"
             "make_levels [--out DIR] --docs HUMAN.jsonl PERFECT.jsonl DOCS_DIR\n";
      return 2;
    }
  }
  if (!docs.empty()) return writeDocs(out, docs[0], docs[1], docs[2]) ? 0 : 1;
  if (from < 1 || to < from || seeds < 10) {
    std::cerr << "make_levels: levels from 1, --to not below --from, and at least 10 seeds\n";
    return 2;
  }
  const fs::path scratch = fs::temp_directory_path() / fmt::format("hexpop-make-levels-{}", getpid());
  std::vector<Plan> plans;
  for (int n = from; n <= to; ++n) {
    Plan p{n, designFor(n, 0, 0, 0), 0, 0, "", "", targetWinRate(n)};
    std::ifstream in(out / fmt::format("{}.txt", n));
    std::ostringstream text;
    text << in.rdbuf();
    if (retune || handMade(n)) {
      p.kept = text.str();
      if (p.kept.empty()) {
        std::cerr << fmt::format("make_levels: no level {} in {} to keep\n", n, out.string());
        return 1;
      }
    } else if (spidersFor(n) > 0) {
      p.extra = fmt::format("SPIDERS {}\n", spidersFor(n));
    }
    if (changedOnly && (!p.kept.empty() || sameRows(text.str(), p))) continue;
    plans.push_back(p);
  }

  // Open moves: how many shots each seed needs, for each player. A level the perfect player
  // rarely wins, or wins in very few shots, is drawn again smaller or larger.
  std::vector<std::vector<int>> perfect(plans.size()), human(plans.size());
  std::vector<size_t> todo(plans.size());
  for (size_t i = 0; i < plans.size(); ++i) todo[i] = i;
  for (int attempt = 0; attempt < kAttempts && !todo.empty(); ++attempt) {
    std::vector<Plan> batch;
    for (size_t i : todo) {
      plans[i].design = designFor(plans[i].number, attempt, plans[i].grow, plans[i].tighten);
      batch.push_back(plans[i]);
    }
    std::cerr << fmt::format("measuring {} levels with open moves (attempt {})\n", batch.size(), attempt + 1);
    const auto byPerfect = measure(batch, scratch, seeds, jobs, false);
    const auto byHuman = kHumanPlayer ? measure(batch, scratch, seeds, jobs, true) : byPerfect;
    std::vector<size_t> again;
    for (size_t b = 0; b < batch.size(); ++b) {
      const size_t i = todo[b];
      perfect[i] = shotsNeeded(byPerfect[b]);
      human[i] = shotsNeeded(byHuman[b]);
      const int won = wins(perfect[i], kMostMoves, seeds);
      const int fewest = *std::min_element(perfect[i].begin(), perfect[i].end());
      if (attempt + 1 == kAttempts || !plans[i].kept.empty()) continue;
      if (won < (seeds * 9 + 9) / 10 || median(perfect[i]) > kMostShots ||
          wins(human[i], kMostMoves, seeds) < (seeds * 8 + 9) / 10) {
        --plans[i].grow;
        again.push_back(i);
      } else if (median(perfect[i]) < kFewestShots || fewest < kFewestWinningShots) {
        ++plans[i].grow;
        ++plans[i].tighten;
        again.push_back(i);
      }
    }
    todo = again;
  }
  for (size_t i = 0; i < plans.size(); ++i)
    plans[i].moves = std::min(kMostMoves, movesFor(plans[i], human[i], perfect[i]));

  std::cerr << "measuring the stars\n";
  const auto played = measure(plans, scratch, 10, jobs, false);
  for (size_t i = 0; i < plans.size(); ++i) setStars(plans[i], played[i]);
  writeAll(plans, out);
  fs::remove_all(scratch);

  for (size_t i = 0; i < plans.size(); ++i) {
    const Plan& p = plans[i];
    const std::string drawn =
        p.kept.empty()
            ? fmt::format("{:<8} {:<10} {:<8} {} colours {} depth {}",
                          std::array{"vertical", "animals", "rounded"}[static_cast<int>(p.design.mode)],
                          shapeName(p.design.mode, p.design.shape), patternName(p.design.pattern),
                          p.design.mirrored ? "mirrored" : "free", p.design.colours, p.design.depth)
            : std::string("kept");
    std::cout << fmt::format(
        "{:>4} {:<55} moves {:>2} target {:.2f} human {:>2}/{} perfect {:>2}/{} fewest {:>2} stars "
        "{}/{}/{}\n",
        p.number, drawn, p.moves, p.target, wins(human[i], p.moves, seeds), seeds,
        wins(perfect[i], p.moves, seeds), seeds, *std::min_element(perfect[i].begin(), perfect[i].end()),
        p.stars[0], p.stars[1], p.stars[2]);
  }
  return 0;
}
