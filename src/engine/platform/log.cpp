/*
 * Passes each log line through one shared sink, which starts as a stderr writer; the verbose flag
 * is read only by that writer, so a replaced sink gets debug lines whatever the flag says.
 */
#include "engine/platform/log.h"

#include <cstdio>

namespace engine::log {
namespace {

bool& verboseFlag() {
  static bool verbose = false;
  return verbose;
}

void writeToStderr(Level level, std::string_view tag, std::string_view message) {
  if (level == Level::Debug && !verboseFlag()) return;
  fmt::print(stderr, "[{}] {}: {}\n", levelName(level), tag, message);
}

// Built on the first call, so a line logged while another file's statics are being set up still
// finds a working sink.
Sink& currentSink() {
  static Sink sink = writeToStderr;
  return sink;
}

}  // namespace

std::string_view levelName(Level level) {
  switch (level) {
    case Level::Debug:
      return "debug";
    case Level::Info:
      return "info";
    case Level::Warn:
      return "warn";
    case Level::Error:
      return "error";
  }
  return "?";
}

void setVerbose(bool verbose) {
  verboseFlag() = verbose;
}

Sink setSink(Sink sink) {
  Sink previous = std::move(currentSink());
  currentSink() = sink ? std::move(sink) : Sink(writeToStderr);
  return previous;
}

void silence() {
  currentSink() = [](Level, std::string_view, std::string_view) {};
}

void write(Level level, std::string_view tag, std::string_view message) {
  currentSink()(level, tag, message);
}

}  // namespace engine::log
