/*
 * Plays each level file once per seed in forked processes and sums up the plays as one row per
 * file. checkLevels lists the files and hands them to playLevels, which builds a flat job list,
 * warms up what the plays share and lets runJobs fork the children. The children write one JSON
 * line each to a common pipe; the parent files the lines by job index, so the order in which
 * children finish does not matter. tabulate then reduces a file's plays to counts and medians, and
 * runLevelCheck prints the table, the complaints and the optional report.
 */
#include "app/level_check.h"

#include "app/level_play.h"
#include "scenes/game_scene.h"

#include "engine/engine.h"
#include "engine/platform/log.h"
#include "engine/resources.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <poll.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace hexpop {

namespace {

namespace fs = std::filesystem;

/// A play that takes longer than this (wall clock) is stopped and reported.
constexpr unsigned kPlaySecondsLimit = 120;

struct Job {
  // Index into the paths and levels given to runJobs, not a level number.
  int file = 0;
  uint64_t seed = 1;
  Player player = Player::Perfect;
};

/// What one play sent back, or how its process ended without sending it.
struct Outcome {
  // False when no line arrived; status then tells how the process ended, unless none was started
  // and play.error holds the reason.
  bool received = false;
  LevelPlay play;
  int status = 0;
};

// At most six digits are accepted, so std::stoi cannot overflow: "007" gives 7, while "12a" or an
// empty stem gives nothing.
std::optional<int> levelNumber(const std::string& stem) {
  if (stem.empty() || stem.size() > 6 || !std::all_of(stem.begin(), stem.end(), ::isdigit))
    return std::nullopt;
  return std::stoi(stem);
}

// The error is cut to 2000 bytes to keep the line short: all children write to one pipe, and a
// long write could be mixed with another child's.
std::string playLine(size_t job, const LevelPlay& p) {
  nlohmann::json j{{"job", job},
                   {"built", p.built},
                   {"error", p.error.substr(0, 2000)},
                   {"colors", p.colors},
                   {"moves", p.moves},
                   {"mode", p.result.mode},
                   {"result", p.result.result},
                   {"score", p.result.score},
                   {"stars", p.result.stars},
                   {"shots", p.result.shots},
                   {"stalled", p.result.stalled}};
  return j.dump() + "\n";
}

std::optional<std::pair<size_t, LevelPlay>> parsePlayLine(const std::string& line) {
  auto j = nlohmann::json::parse(line, nullptr, false);
  // Parsing without exceptions marks broken JSON as discarded. A line without a job number is
  // dropped too, since it could not be filed under any outcome.
  if (j.is_discarded() || !j.contains("job")) return std::nullopt;
  LevelPlay p;
  p.built = j.value("built", false);
  p.error = j.value("error", "");
  p.colors = j.value("colors", 0);
  p.moves = j.value("moves", 0);
  p.result.mode = j.value("mode", "");
  p.result.result = j.value("result", "");
  p.result.score = j.value("score", 0);
  p.result.stars = j.value("stars", 0);
  p.result.shots = j.value("shots", 0);
  p.result.stalled = j.value("stalled", false);
  return std::pair{j["job"].get<size_t>(), p};
}

// In the forked process: play, send one line (shorter than a pipe's atomic write), leave.
[[noreturn]] void runChild(int out, size_t job, const std::string& path, int level, const Job& j) {
  // SIGALRM ends the child when the time is up, and the parent recognises that signal in endedHow.
  alarm(kPlaySecondsLimit);
  engine::log::silence();
  const std::string line = playLine(job, playLevel(path, level, j.seed, j.player));
  const char* data = line.data();
  size_t left = line.size();
  while (left > 0) {
    ssize_t n = write(out, data, left);
    // An interrupted write that sent nothing is tried again; a partial one goes on from the first
    // unsent byte.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    data += n;
    left -= static_cast<size_t>(n);
  }
  // Leaves without running static destructors or flushing buffers copied from the parent, both of
  // which are the parent's business.
  _exit(0);
}

// Works on a copy, since sorting reorders it. {4, 1, 3, 2} gives 0.5 * (2 + 3) = 2.5; an empty
// list gives 0, so a file with no built play still gets its row.
double median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  return n % 2 == 1 ? v[n / 2] : 0.5 * (v[n / 2 - 1] + v[n / 2]);
}

std::string endedHow(int status) {
  if (WIFSIGNALED(status)) {
    if (WTERMSIG(status) == SIGALRM) return fmt::format("took longer than {} s", kPlaySecondsLimit);
    return fmt::format("crashed (signal {})", WTERMSIG(status));
  }
  // runChild leaves with 0 even after its write failed, so code 0 can appear here.
  return fmt::format("ended with code {} and no result", WEXITSTATUS(status));
}

// The pictures and sounds are made once per process; made here, before the
// forks, every play shares them instead of making them again. Only the scene's
// objects are built (no frame runs), so nothing of a level is read or played.
void warmUp(const std::string& path) {
  engine::log::ScopedSink quiet([](engine::log::Level, std::string_view, std::string_view) {});
  engine::Engine e{1};
  registerGameScene(e, {1, path});
  e.loadSceneNow("game");
}

// hardware_concurrency may return 0 when the count is unknown. One is used then, because runJobs
// would start nothing with a limit of 0.
int coreCount() {
  const unsigned n = std::thread::hardware_concurrency();
  return n == 0 ? 1 : static_cast<int>(n);
}

/// Runs every job in forked processes, at most `parallel` at once.
std::vector<Outcome> runJobs(const std::vector<Job>& jobs, const std::vector<std::string>& paths,
                             const std::vector<int>& levels, int parallel, bool progress) {
  std::vector<Outcome> outcomes(jobs.size());
  int fds[2];
  if (pipe(fds) != 0) {
    for (auto& o : outcomes) o.play.error = "cannot create a pipe";
    return outcomes;
  }
  // Process id to job index, so that a finished child's status lands in its own outcome.
  std::map<pid_t, size_t> running;
  size_t next = 0;
  size_t done = 0;
  // Bytes still waiting for their line end: one read may stop inside a line or bring several.
  std::string pending;
  // Waits up to timeoutMs for output, files every complete line and tells whether anything was
  // read. False stands for a timeout, an error or the end of the pipe, and ends the draining loop
  // further down.
  auto readSome = [&](int timeoutMs) {
    pollfd p{fds[0], POLLIN, 0};
    if (poll(&p, 1, timeoutMs) <= 0 || !(p.revents & (POLLIN | POLLHUP))) return false;
    char buf[8192];
    ssize_t n = read(fds[0], buf, sizeof buf);
    if (n <= 0) return false;
    pending.append(buf, static_cast<size_t>(n));
    for (size_t eol; (eol = pending.find('\n')) != std::string::npos;) {
      if (auto parsed = parsePlayLine(pending.substr(0, eol)); parsed && parsed->first < outcomes.size()) {
        outcomes[parsed->first].received = true;
        outcomes[parsed->first].play = parsed->second;
      }
      pending.erase(0, eol + 1);
    }
    return true;
  };
  while (next < jobs.size() || !running.empty()) {
    while (static_cast<int>(running.size()) < parallel && next < jobs.size()) {
      // Flushed before the fork, so that the child does not inherit buffered text that could be
      // printed twice.
      std::cout.flush();
      std::cerr.flush();
      const Job& j = jobs[next];
      pid_t pid = fork();
      if (pid == 0) {
        close(fds[0]);
        runChild(fds[1], next, paths[j.file], levels[j.file], j);
      }
      if (pid < 0) {
        // With no child there will be no status to wait for: the job counts as done at once, with
        // its reason in place.
        outcomes[next].play.error = "cannot start a process";
        ++done;
      } else {
        running[pid] = next;
      }
      ++next;
    }
    // Reading on every round keeps the pipe from filling up, as a child blocked on a full pipe
    // would not exit. The wait of up to 50 ms also keeps this loop from spinning.
    readSome(50);
    for (auto it = running.begin(); it != running.end();) {
      int status = 0;
      // WNOHANG returns at once while the child still runs, so a slow play does not hold up the
      // starting and reaping of others.
      if (waitpid(it->first, &status, WNOHANG) == it->first) {
        // The child's line may still sit in the pipe at this point; a later read, at the latest
        // the draining after the loop, picks it up.
        outcomes[it->second].status = status;
        ++done;
        it = running.erase(it);
      } else {
        ++it;
      }
    }
    if (progress) std::cerr << fmt::format("\r  {}/{} plays done", done, jobs.size()) << std::flush;
  }
  // The write end had to stay open until now, since each fork inherits it. Once it is closed, the
  // reads below take what is left and then meet the end of the pipe.
  close(fds[1]);
  while (readSome(0)) {
  }
  close(fds[0]);
  if (progress) std::cerr << "\r" << std::string(40, ' ') << "\r" << std::flush;
  return outcomes;
}

// Unbuilt plays enter neither the play count nor the medians; the first error among them stands
// for the whole row. Mode, colours and moves are those of the last built play.
LevelCheckRow tabulate(const std::string& file, int level, Player player,
                       const std::vector<LevelPlay>& plays) {
  LevelCheckRow row;
  row.file = file;
  row.level = level;
  row.player = player;
  std::vector<double> scores, left, stars, shots;
  for (const LevelPlay& p : plays) {
    if (!p.built) {
      if (row.error.empty()) row.error = p.error;
      continue;
    }
    row.mode = p.result.mode;
    row.colors = p.colors;
    row.moves = p.moves;
    ++row.plays;
    const bool won = p.result.result == "win";
    row.wins += won;
    scores.push_back(p.result.score);
    stars.push_back(p.result.stars);
    shots.push_back(p.result.shots);
    // With 20 moves, a win in 14 shots leaves 6; a loss counts as 0, and so does a win with more
    // shots than moves.
    left.push_back(won ? std::max(0, p.moves - p.result.shots) : 0);
  }
  row.medianScore = median(scores);
  row.medianMovesLeft = median(left);
  row.medianStars = median(stars);
  row.medianShots = median(shots);
  return row;
}

// Whole values print without a decimal, others with one: 3.0 gives "3" and 2.5 gives "2.5".
std::string number(double v) {
  return v == static_cast<long>(v) ? fmt::format("{}", static_cast<long>(v)) : fmt::format("{:.1f}", v);
}

nlohmann::json rowJson(const LevelCheckRow& r) {
  nlohmann::json j{{"level", r.level},
                   {"file", r.file},
                   {"player", playerName(r.player)},
                   {"mode", r.mode},
                   {"colors", r.colors},
                   {"moves", r.moves},
                   {"plays", r.plays},
                   {"wins", r.wins},
                   {"win_rate", r.plays ? static_cast<double>(r.wins) / r.plays : 0.0},
                   {"median_score", r.medianScore},
                   {"median_moves_left", r.medianMovesLeft},
                   {"median_stars", r.medianStars},
                   {"median_shots", r.medianShots}};
  // The key is present just for rows with a problem, so a reader can test for it.
  if (!r.error.empty()) j["error"] = r.error;
  return j;
}

bool writeRows(const std::vector<LevelCheckRow>& rows, const std::string& target, std::ostream& err) {
  std::ofstream file;
  if (target != "-") {
    file.open(target);
    if (!file) {
      err << "cannot write the report to '" << target << "'\n";
      return false;
    }
  }
  std::ostream& out = target == "-" ? std::cout : file;
  for (const auto& r : rows) out << rowJson(r).dump() << "\n";
  // Flushed before the test, so that a failed write, as on a full disk, shows in the stream's
  // state while it can still be reported.
  out.flush();
  if (!out) err << "writing the report to '" << target << "' failed\n";
  return static_cast<bool>(out);
}

}  // namespace

std::vector<std::string> levelFiles(const std::string& dir) {
  std::vector<std::pair<std::optional<int>, std::string>> found;
  std::error_code ec;
  // With an error code, a folder that cannot be opened yields no entries instead of an exception,
  // and the caller gets an empty list.
  for (const auto& entry : fs::directory_iterator(dir, ec)) {
    if (entry.path().extension() != ".txt" || !entry.is_regular_file(ec)) continue;
    found.emplace_back(levelNumber(entry.path().stem().string()), entry.path().filename().string());
  }
  // Numbers compare as numbers, so 2.txt comes before 10.txt, and both before extra.txt. 07.txt
  // and 7.txt share a number and fall back to their names, which keeps the order fixed.
  std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
    if (a.first.has_value() != b.first.has_value()) return a.first.has_value();
    if (a.first && *a.first != *b.first) return *a.first < *b.first;
    return a.second < b.second;
  });
  std::vector<std::string> names;
  for (auto& f : found) names.push_back(f.second);
  return names;
}

std::vector<std::vector<LevelPlay>> playLevels(const std::vector<std::string>& paths,
                                               const std::vector<int>& levels, int seeds, int jobs,
                                               bool progress, Player player) {
  // Jobs are laid out file by file with rising seeds, and the last loop walks them in that order,
  // so plays[f] ends up in seed order. A seed count below 1 still gives one play.
  std::vector<Job> all;
  for (int f = 0; f < static_cast<int>(paths.size()); ++f)
    for (int s = 1; s <= std::max(1, seeds); ++s) all.push_back({f, static_cast<uint64_t>(s), player});
  if (!paths.empty()) warmUp(paths.front());
  const std::vector<Outcome> outcomes = runJobs(all, paths, levels, jobs > 0 ? jobs : coreCount(), progress);
  std::vector<std::vector<LevelPlay>> plays(paths.size());
  for (size_t j = 0; j < all.size(); ++j) {
    LevelPlay p = outcomes[j].play;
    // A reason already set, such as a failed fork or pipe, is kept: no child ran, so the status
    // would say nothing.
    if (!outcomes[j].received && p.error.empty()) p.error = endedHow(outcomes[j].status);
    if (!outcomes[j].received) p.built = false;
    plays[all[j].file].push_back(std::move(p));
  }
  return plays;
}

std::vector<LevelCheckRow> checkLevels(const LevelCheckOptions& o) {
  const std::string dir = o.dir.empty() ? engine::Resources().assetDir() + "/Levels" : o.dir;
  const std::vector<std::string> files = levelFiles(dir);
  std::vector<std::string> paths;
  std::vector<int> levels;
  for (const auto& f : files) {
    paths.push_back((fs::path(dir) / f).string());
    // 0 marks a name that is not a number; the table then shows the file name instead.
    levels.push_back(levelNumber(fs::path(f).stem().string()).value_or(0));
  }
  const auto plays = playLevels(paths, levels, o.seeds, o.jobs, o.progress, o.player);
  std::vector<LevelCheckRow> rows;
  for (size_t f = 0; f < files.size(); ++f) rows.push_back(tabulate(files[f], levels[f], o.player, plays[f]));
  return rows;
}

int runLevelCheck(const LevelCheckOptions& o, std::ostream& out, std::ostream& err) {
  const auto start = std::chrono::steady_clock::now();
  const std::vector<LevelCheckRow> rows = checkLevels(o);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  if (rows.empty()) {
    err << "no level files (*.txt) in '" << (o.dir.empty() ? "the shipped levels" : o.dir) << "'\n";
    return 1;
  }
  out << fmt::format("{:<8} {:<9} {:>7} {:>5} {:>7} {:>7} {:>10} {:>5}\n", "level", "mode", "colours",
                     "moves", "won", "score", "moves left", "stars");
  int bad = 0;
  int plays = 0;
  int wins = 0;
  for (const auto& r : rows) {
    const std::string name = r.level > 0 ? std::to_string(r.level) : r.file;
    plays += r.plays;
    out << fmt::format("{:<8} {:<9} {:>7} {:>5} {:>7} {:>7} {:>10} {:>5}\n", name, r.mode, r.colors, r.moves,
                       fmt::format("{}/{}", r.wins, r.plays), number(r.medianScore),
                       number(r.medianMovesLeft), number(r.medianStars));
    if (!r.error.empty()) {
      err << r.file << ": " << r.error << "\n";
      ++bad;
    } else if (r.wins == 0) {
      // Only the perfect player proves a level can be won; a person may well lose one every time.
      err << r.file << ": never won in " << r.plays << " plays by the " << playerName(o.player)
          << " player\n";
      bad += o.player == Player::Perfect;
    }
    wins += r.wins;
  }
  out << fmt::format("{} levels, {} plays in {:.1f} s ({} at once), {} player: {} won ({:.1f} %)\n",
                     rows.size(), plays, seconds, o.jobs > 0 ? o.jobs : coreCount(), playerName(o.player),
                     wins, plays ? 100.0 * wins / plays : 0.0);
  // The report is written even when levels failed, since this runs before bad is looked at.
  bool reported = o.report.empty() || writeRows(rows, o.report, err);
  return bad == 0 && reported ? 0 : 1;
}

}  // namespace hexpop
