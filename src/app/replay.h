#pragma once
// Pointer replays (--record FILE, --replay FILE). One JSON object per line:
//   {"frame":42,"type":"press","button":0,"x":270.0,"y":512.5}
// types: "move", "press", "release" (screen pixels, origin bottom left) and "wheel" (x and y
// are the notches the mouse wheel turned). With the
// same --seed, playing a file back gives the same run as the one that wrote it.

#include "engine/math.h"

#include <fstream>
#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace hexpop {

struct PointerEvent {
  enum class Type { Move, Press, Release, Wheel };
  long frame = 0;
  Type type = Type::Move;
  int button = 0;
  engine::Vec2 pos;
};

std::string toJsonLine(const PointerEvent& e);
/// False (and a log line naming the line) for a line that is not an event.
bool fromJsonLine(const std::string& line, PointerEvent& out);

/// Writes every pointer event the engine sees, with its frame number. Attach it
/// once; it survives scene loads and flushes each line.
class ReplayRecorder {
 public:
  /// False (one log line) when the file cannot be written.
  bool open(const std::string& path);
  void attach(engine::Engine& engine);
  /// Samples this frame's input (called by the recorder's object every frame).
  void sample(engine::Engine& engine);
  size_t written() const { return written_; }
  /// True once a write failed (the disk is full); the failure was logged once.
  bool failed() const { return failed_; }

 private:
  std::string path_;
  std::ofstream out_;
  bool failed_ = false;
  engine::Vec2 last_{-1e9f, -1e9f};
  size_t written_ = 0;
};

/// Feeds a recorded file into engine::Input, each event before the frame it was
/// recorded in. The live pointer should not be fed meanwhile.
class ReplayPlayer {
 public:
  /// False (one log line) when the file is missing, not a regular file or above 64 MiB; bad lines
  /// (also numbers out of range) are skipped, with one log line for all of them.
  bool load(const std::string& path);
  void setEvents(std::vector<PointerEvent> events) { events_ = std::move(events); }
  void attach(engine::Engine& engine);
  /// Queues the events of frame `nextFrame` and earlier that are still due.
  void feed(engine::Engine& engine, long nextFrame);
  bool finished() const { return next_ >= events_.size(); }

 private:
  std::vector<PointerEvent> events_;
  size_t next_ = 0;
};

}  // namespace hexpop
