#pragma once

#include <fmt/format.h>

#include <functional>
#include <string_view>
#include <utility>

/// The engine's log: one line per event, "[level] tag: message", to stderr by default.
/// Tests swap the sink to capture lines or silence them. Main thread only.
namespace engine::log {

/// Debug lines tell a developer what the game is doing; a player sees them only when asking
/// (`setVerbose`). Info and above are for the player: one line per thing done or gone wrong.
enum class Level { Debug, Info, Warn, Error };

/// Receives every line, debug ones too; the default writes "[info] tag: message" to stderr and
/// drops debug lines unless verbose.
using Sink = std::function<void(Level level, std::string_view tag, std::string_view message)>;

/// "debug", "info", "warn" or "error".
std::string_view levelName(Level level);

/// Whether the default sink writes debug lines (off at start; `--verbose` turns it on).
void setVerbose(bool verbose);

/// Replaces the sink; an empty function restores the stderr sink. Returns the previous sink.
Sink setSink(Sink sink);

/// Drops every line until a new sink is set.
void silence();

/// Hands one finished line to the sink.
void write(Level level, std::string_view tag, std::string_view message);

template <typename... Args>
void debug(std::string_view tag, fmt::format_string<Args...> format, Args&&... args) {
  write(Level::Debug, tag, fmt::format(format, std::forward<Args>(args)...));
}

template <typename... Args>
void info(std::string_view tag, fmt::format_string<Args...> format, Args&&... args) {
  write(Level::Info, tag, fmt::format(format, std::forward<Args>(args)...));
}

template <typename... Args>
void warn(std::string_view tag, fmt::format_string<Args...> format, Args&&... args) {
  write(Level::Warn, tag, fmt::format(format, std::forward<Args>(args)...));
}

template <typename... Args>
void error(std::string_view tag, fmt::format_string<Args...> format, Args&&... args) {
  write(Level::Error, tag, fmt::format(format, std::forward<Args>(args)...));
}

/// Sets a sink for the life of a scope (a test) and puts the previous one back afterwards.
class ScopedSink final {
 public:
  explicit ScopedSink(Sink sink) : previous_(setSink(std::move(sink))) {}
  ~ScopedSink() { setSink(std::move(previous_)); }
  ScopedSink(const ScopedSink&) = delete;
  ScopedSink& operator=(const ScopedSink&) = delete;

 private:
  Sink previous_;
};

}  // namespace engine::log
