#pragma once
// A video offer that is on screen only while its video can be shown: the button, and a line that
// says what the video gives or that there is none right now. Looked at every frame, so the offer
// appears as soon as a video has loaded and goes when none is left (with --ads off, never).

#include "engine/component.h"
#include "engine/ref.h"

#include <functional>
#include <string>

namespace engine {
class GameObject;
class UIText;
}  // namespace engine

class VideoOffer : public engine::Component {
 public:
  engine::Ref<engine::GameObject> button;
  engine::Ref<engine::UIText> line;
  /// What a ready video gives, composed when shown (it names the reward).
  std::function<std::string()> readyLine;
  /// Said while no video is ready; English, translated where drawn.
  std::string noneLine;
  std::function<bool()> ready;

  void onEnable() override;
  void update() override;

 private:
  void show(bool available);
  int shown_ = -1;  // -1: not yet shown this time
};
