#pragma once
// Runs a piece of the program in a forked child and watches it from outside: exit code or
// signal, everything it wrote to stdout and stderr, its peak memory and how long it took.
// A child that runs past its time is killed, so a test that hangs fails instead.

#include <chrono>
#include <csignal>
#include <functional>
#include <poll.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

struct ChildResult {
  bool exited = false;  ///< false: killed by a signal (see `signal`) or by the time limit
  int code = -1;
  int signal = 0;
  bool timedOut = false;
  std::string output;
  double seconds = 0;
  double peakRssMb = 0;
};

/// Forks, runs `body` in the child (its return value is the exit code; stdout and stderr go to a
/// pipe) and waits at most `limit`. `started`, when given, runs in the parent with the child's
/// pid right after the fork (to send it signals). `killWhen`, when given, sees the output so far
/// every few milliseconds; once it returns true the child gets SIGKILL.
inline ChildResult runInChild(const std::function<int()>& body, std::chrono::milliseconds limit,
                              const std::function<void(pid_t)>& started = {},
                              const std::function<bool(const std::string& output)>& killWhen = {}) {
  ChildResult result;
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return result;
  const auto begin = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child == 0) {
    close(pipeFds[0]);
    dup2(pipeFds[1], STDOUT_FILENO);
    dup2(pipeFds[1], STDERR_FILENO);
    close(pipeFds[1]);
    const int code = body();
    fflush(stdout);
    fflush(stderr);
    _exit(code);
  }
  close(pipeFds[1]);
  if (child < 0) {
    close(pipeFds[0]);
    return result;
  }
  if (started) started(child);
  const auto deadline = begin + limit;
  char buffer[65536];
  while (true) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      result.timedOut = true;
      kill(child, SIGKILL);
      break;
    }
    if (killWhen && killWhen(result.output)) kill(child, SIGKILL);
    pollfd fd{pipeFds[0], POLLIN, 0};
    if (poll(&fd, 1, static_cast<int>(std::min<long>(left.count(), 10))) <= 0) continue;
    const ssize_t got = read(pipeFds[0], buffer, sizeof buffer);
    if (got <= 0) break;  // the child closed its end: it has ended
    // Enough to find the lines a test looks for; a flood of output is a failure of its own.
    if (result.output.size() < 4 * 1024 * 1024) result.output.append(buffer, static_cast<size_t>(got));
  }
  close(pipeFds[0]);
  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
  result.peakRssMb = static_cast<double>(usage.ru_maxrss) / 1024.0;
  result.exited = !result.timedOut && WIFEXITED(status);
  if (result.exited) result.code = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) result.signal = WTERMSIG(status);
  return result;
}
