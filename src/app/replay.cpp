/*
 * Records pointer input as JSON lines and plays it back by frame number. The recorder samples the
 * input state during a frame's update and stamps it with that frame; the player queues events
 * during the previous frame's late update, so they are there when their frame starts. Small hook
 * components on objects that survive scene loads drive both. Playback walks a sorted list with a
 * cursor that moves forward, so an event is delivered once, and late rather than not at all when
 * its frame has passed.
 */
#include "app/replay.h"

#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/platform/log.h"
#include "engine/platform/regular_file.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

namespace hexpop {

namespace {

constexpr std::string_view kTag = "replay";

const char* typeName(PointerEvent::Type t) {
  switch (t) {
    case PointerEvent::Type::Move:
      return "move";
    case PointerEvent::Type::Press:
      return "press";
    case PointerEvent::Type::Release:
      return "release";
    case PointerEvent::Type::Wheel:
      return "wheel";
  }
  return "move";
}

// Samples input in the frame update, after the frame's events were applied.
class RecorderHook : public engine::Component {
 public:
  explicit RecorderHook(ReplayRecorder& r) : recorder_(r) {}
  void update() override { recorder_.sample(engine()); }

 private:
  // Held by reference: the recorder must outlive the object that carries this hook, which itself
  // stays alive across scene loads.
  ReplayRecorder& recorder_;
};

// Queues the next frame's events late in this frame, so they apply at its start.
class PlayerHook : public engine::Component {
 public:
  explicit PlayerHook(ReplayPlayer& p) : player_(p) {}
  void lateUpdate() override { player_.feed(engine(), engine().time().frameCount + 1); }

 private:
  ReplayPlayer& player_;
};

}  // namespace

std::string toJsonLine(const PointerEvent& e) {
  // A wheel event carries its notches in pos, so they are written under the same x and y keys as a
  // pointer position. The dump holds no line break; the caller adds it.
  nlohmann::json j{
      {"frame", e.frame}, {"type", typeName(e.type)}, {"button", e.button}, {"x", e.pos.x}, {"y", e.pos.y}};
  return j.dump();
}

namespace {

// Frames and pixels a replay may name; anything beyond is a broken file, not a long game.
constexpr double kMaxFrame = 1e9;
constexpr double kMaxCoordinate = 1e6;
constexpr std::size_t kMaxReplayBytes = 64u * 1024 * 1024;

// A whole number in [0, max] held by the key, read without an out-of-range conversion.
std::optional<long> wholeNumber(const nlohmann::json& j, const char* key, double max, long absent) {
  // A missing key yields the caller's default, whereas a key with a wrong value yields nullopt and
  // so rejects the whole line.
  if (!j.contains(key)) return absent;
  const nlohmann::json& v = j.at(key);
  if (!v.is_number()) return std::nullopt;
  const double d = v.get<double>();
  // Written as a negated range test so that NaN fails too. 3.0 passes as 3, while 2.5 and -1 are
  // refused; the cast below is reached with a value that fits.
  if (!(d >= 0 && d <= max) || d != std::floor(d)) return std::nullopt;
  return static_cast<long>(d);
}

std::optional<float> coordinate(const nlohmann::json& j, const char* key) {
  if (!j.contains(key)) return 0.0f;
  const nlohmann::json& v = j.at(key);
  if (!v.is_number()) return std::nullopt;
  const double d = v.get<double>();
  if (!(std::abs(d) <= kMaxCoordinate)) return std::nullopt;  // also refuses NaN
  return static_cast<float>(d);
}

}  // namespace

// Parses without exceptions, so malformed text gives false. Frame and type are required; button, x
// and y default to 0: {"frame":3,"type":"wheel","y":1} is one notch in y at frame 3. The type is
// stored before the numbers are checked, so after false the contents of out must not be used.
bool fromJsonLine(const std::string& line, PointerEvent& out) {
  auto j = nlohmann::json::parse(line, nullptr, false);
  if (j.is_discarded() || !j.is_object() || !j.contains("frame") || !j.contains("type")) return false;
  const nlohmann::json& type = j.at("type");
  if (!type.is_string()) return false;
  if (type == "move")
    out.type = PointerEvent::Type::Move;
  else if (type == "press")
    out.type = PointerEvent::Type::Press;
  else if (type == "release")
    out.type = PointerEvent::Type::Release;
  else if (type == "wheel")
    out.type = PointerEvent::Type::Wheel;
  else
    return false;
  const auto frame = wholeNumber(j, "frame", kMaxFrame, 0);
  const auto button = wholeNumber(j, "button", engine::Input::kButtons - 1, 0);
  const auto x = coordinate(j, "x");
  const auto y = coordinate(j, "y");
  if (!frame || !button || !x || !y) return false;
  out.frame = *frame;
  out.button = static_cast<int>(*button);
  out.pos = {*x, *y};
  return true;
}

bool ReplayRecorder::open(const std::string& path) {
  path_ = path;
  // Truncation discards an earlier recording at this path as soon as it is opened, even if no
  // event follows.
  out_.open(path, std::ios::out | std::ios::trunc);
  if (!out_) {
    engine::log::error(kTag, "cannot write the replay file '{}'", path);
    return false;
  }
  return true;
}

void ReplayRecorder::attach(engine::Engine& engine) {
  auto& o = engine.createObject("ReplayRecorder");
  o.dontDestroyOnLoad();
  o.addComponent<RecorderHook>(*this);
}

void ReplayRecorder::sample(engine::Engine& engine) {
  // A failed open or write leaves the stream in its error state, so later frames return here. That
  // is what keeps the write error from being logged again every frame.
  if (!out_) return;
  auto& in = engine.input();
  long frame = engine.time().frameCount;
  auto write = [&](PointerEvent::Type t, int button) {
    out_ << toJsonLine({frame, t, button, in.pointer()}) << '\n';
    ++written_;
  };
  // Moves are written on change alone. The starting value of last_ lies far outside the screen, so
  // the first sample normally records the pointer's position. The move goes out ahead of the
  // buttons, so on playback the pointer is in place before a press.
  if (in.pointer() != last_) {
    write(PointerEvent::Type::Move, 0);
    last_ = in.pointer();
  }
  for (int b = 0; b < engine::Input::kButtons; ++b) {
    // Press is tested before release, so a click that begins and ends within one frame is stored
    // as press, then release.
    if (in.mouseDown(b)) write(PointerEvent::Type::Press, b);
    if (in.mouseUp(b)) write(PointerEvent::Type::Release, b);
  }
  if (in.wheel() != engine::Vec2{}) {
    out_ << toJsonLine({frame, PointerEvent::Type::Wheel, 0, in.wheel()}) << '\n';
    ++written_;
  }
  // Flushing every frame keeps the recording usable up to the last frame if the program dies, and
  // makes a write error show up now instead of at close.
  out_.flush();
  if (!out_) {
    // A full disk: said once, and the game plays on unrecorded.
    failed_ = true;
    engine::log::error(
        kTag, "cannot write the replay file '{}' (is the disk full?); recording stopped after {} events",
        path_, written_);
  }
}

bool ReplayPlayer::load(const std::string& path) {
  std::string problem;
  const std::optional<std::string> text = engine::readRegularFile(path, kMaxReplayBytes, problem);
  if (!text) {
    engine::log::error(kTag, "cannot read the replay file '{}': {}", path, problem);
    return false;
  }
  // Clearing the list and the cursor together lets one player load a second file and start from
  // its first event.
  events_.clear();
  next_ = 0;
  int number = 0;
  int firstBad = 0;
  int bad = 0;
  std::string_view rest = *text;
  while (!rest.empty()) {
    const size_t end = rest.find('\n');
    const std::string line(rest.substr(0, end));
    // Without a final line break, find gives npos: the line is then the whole remainder, and
    // dropping all of it ends the loop.
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    // Counted before blank lines are skipped, so the number in the warning matches what a text
    // editor shows.
    ++number;
    if (line.empty()) continue;
    PointerEvent e;
    if (fromJsonLine(line, e)) {
      events_.push_back(e);
    } else if (bad++ == 0) {
      firstBad = number;
    }
  }
  // One line for all of them: a damaged file of a million lines must not flood the log.
  if (bad > 0)
    engine::log::warn(kTag,
                      "while reading '{}': {} line(s) are not pointer events and were skipped, first line {}",
                      path, bad, firstBad);
  // feed stops at the first event that is not yet due, so the list must be in frame order. The
  // stable sort keeps the file's order within a frame; otherwise a release could overtake its
  // press.
  std::stable_sort(events_.begin(), events_.end(),
                   [](const PointerEvent& a, const PointerEvent& b) { return a.frame < b.frame; });
  return true;
}

void ReplayPlayer::attach(engine::Engine& engine) {
  auto& o = engine.createObject("ReplayPlayer");
  o.dontDestroyOnLoad();
  o.addComponent<PlayerHook>(*this);
  // The hook's first late update can only serve the frame after it, so events due in the coming
  // frame, and earlier ones, are queued here. The shared cursor prevents a second delivery.
  feed(engine, engine.time().frameCount + 1);
}

void ReplayPlayer::feed(engine::Engine& engine, long nextFrame) {
  auto& in = engine.input();
  while (next_ < events_.size() && events_[next_].frame <= nextFrame) {
    const PointerEvent& e = events_[next_++];
    switch (e.type) {
      case PointerEvent::Type::Move:
        in.pointerMoved(e.pos);
        break;
      case PointerEvent::Type::Press:
        in.buttonPressed(e.button, e.pos);
        break;
      case PointerEvent::Type::Release:
        in.buttonReleased(e.button, e.pos);
        break;
      case PointerEvent::Type::Wheel:
        in.wheelScrolled(e.pos);
        break;
    }
  }
}

}  // namespace hexpop
