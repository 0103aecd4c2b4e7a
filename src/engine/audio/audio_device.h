#pragma once
// Placeholder until the audio layer lands.

namespace engine {
class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
};
class NullAudioDevice final : public AudioDevice {};
}  // namespace engine
