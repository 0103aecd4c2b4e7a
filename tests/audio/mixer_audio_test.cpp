// Plays into SDL's dummy audio driver, which needs no sound card.
#include "engine/sdl/mixer_audio.h"

#include "engine/platform/log.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace engine::sdl {
namespace {

// The driver is set before opening because SDL reads the variable when audio starts. With
// overwrite at 0, a driver already chosen in the environment stays. The log is silenced just for
// the opening, and a null result makes the callers skip.
std::unique_ptr<MixerAudioDevice> openDummy() {
  setenv("SDL_AUDIODRIVER", "dummy", /*overwrite=*/0);
  log::silence();
  auto device = MixerAudioDevice::open();
  log::setSink({});
  return device;
}

TEST(MixerAudioDevice, VoicesOverlapAndEndWhenStoppedOrReplaced) {
  auto device = openDummy();
  if (!device) GTEST_SKIP() << "no audio driver here";
  // Playback runs in real time here, so the clip lasts 2 s to outlive the checks.
  AudioClip clip("tone", tone(Wave::Sine, 2.0f, 440));

  VoiceId a = device->playOneShot(clip, 1.0f);
  VoiceId b = device->playOneShot(clip, 0.5f);
  VoiceId m1 = device->playMusic(clip, 1.0f, true);
  ASSERT_NE(a, kNoVoice);
  ASSERT_NE(b, kNoVoice);
  EXPECT_NE(a, b);
  EXPECT_TRUE(device->isVoicePlaying(a));
  EXPECT_TRUE(device->isVoicePlaying(b));
  EXPECT_TRUE(device->isVoicePlaying(m1));

  device->stopVoice(a);
  EXPECT_FALSE(device->isVoicePlaying(a));
  EXPECT_TRUE(device->isVoicePlaying(b));

  VoiceId m2 = device->playMusic(clip, 1.0f, true);
  // Starting new music ends the old voice, whose id then reports as not playing.
  EXPECT_FALSE(device->isVoicePlaying(m1));
  EXPECT_TRUE(device->isVoicePlaying(m2));
  device->stopMusic();
  EXPECT_FALSE(device->isVoicePlaying(m2));
}

TEST(MixerAudioDevice, ManyOneShotsStillPlayWhenEveryChannelIsBusy) {
  auto device = openDummy();
  if (!device) GTEST_SKIP() << "no audio driver here";
  AudioClip clip("tone", tone(Wave::Sine, 2.0f, 440));
  VoiceId last = kNoVoice;
  // Twice as many clips as channels: the first half can fill them all, so later ones must take
  // over a busy channel. Only the last voice is required to be playing.
  for (int i = 0; i < MixerAudioDevice::kChannels * 2; ++i) last = device->playOneShot(clip, 1.0f);
  EXPECT_TRUE(device->isVoicePlaying(last));
}

}  // namespace
}  // namespace engine::sdl
