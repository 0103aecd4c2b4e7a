#include "app/replay.h"

#include "engine/engine.h"
#include "engine/platform/log.h"

#include <nlohmann/json.hpp>

#include <algorithm>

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
  nlohmann::json j{
      {"frame", e.frame}, {"type", typeName(e.type)}, {"button", e.button}, {"x", e.pos.x}, {"y", e.pos.y}};
  return j.dump();
}

bool fromJsonLine(const std::string& line, PointerEvent& out) {
  auto j = nlohmann::json::parse(line, nullptr, false);
  if (j.is_discarded() || !j.is_object() || !j.contains("frame") || !j.contains("type")) return false;
  try {
    out.frame = j.at("frame").get<long>();
    std::string type = j.at("type").get<std::string>();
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
    out.button = j.value("button", 0);
    out.pos = {j.value("x", 0.0f), j.value("y", 0.0f)};
  } catch (const nlohmann::json::exception&) {
    return false;
  }
  return true;
}

bool ReplayRecorder::open(const std::string& path) {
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
  if (!out_) return;
  auto& in = engine.input();
  long frame = engine.time().frameCount;
  auto write = [&](PointerEvent::Type t, int button) {
    out_ << toJsonLine({frame, t, button, in.pointer()}) << '\n';
    ++written_;
  };
  if (in.pointer() != last_) {
    write(PointerEvent::Type::Move, 0);
    last_ = in.pointer();
  }
  for (int b = 0; b < engine::Input::kButtons; ++b) {
    if (in.mouseDown(b)) write(PointerEvent::Type::Press, b);
    if (in.mouseUp(b)) write(PointerEvent::Type::Release, b);
  }
  if (in.wheel() != engine::Vec2{}) {
    out_ << toJsonLine({frame, PointerEvent::Type::Wheel, 0, in.wheel()}) << '\n';
    ++written_;
  }
  out_.flush();
}

bool ReplayPlayer::load(const std::string& path) {
  std::ifstream in(path);
  if (!in) {
    engine::log::error(kTag, "cannot read the replay file '{}'", path);
    return false;
  }
  events_.clear();
  next_ = 0;
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    if (line.empty()) continue;
    PointerEvent e;
    if (fromJsonLine(line, e))
      events_.push_back(e);
    else
      engine::log::warn(kTag, "while reading '{}', line {}: not a pointer event, skipped", path, number);
  }
  std::stable_sort(events_.begin(), events_.end(),
                   [](const PointerEvent& a, const PointerEvent& b) { return a.frame < b.frame; });
  return true;
}

void ReplayPlayer::attach(engine::Engine& engine) {
  auto& o = engine.createObject("ReplayPlayer");
  o.dontDestroyOnLoad();
  o.addComponent<PlayerHook>(*this);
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
