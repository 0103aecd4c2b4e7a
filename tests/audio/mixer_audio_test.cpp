// Needs SDL's dummy audio driver (the test environment sets SDL_AUDIODRIVER=dummy).
#include "engine/sdl/mixer_audio.h"

#include "engine/platform/log.h"

#include <gtest/gtest.h>

namespace engine::sdl {
namespace {

TEST(MixerAudioDevice, VoicesOverlapAndEndWhenStoppedOrReplaced) {
  log::silence();
  auto device = MixerAudioDevice::open();
  log::setSink({});
  if (!device) GTEST_SKIP() << "no audio driver here";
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
  EXPECT_FALSE(device->isVoicePlaying(m1));
  EXPECT_TRUE(device->isVoicePlaying(m2));
  device->stopMusic();
  EXPECT_FALSE(device->isVoicePlaying(m2));
}

TEST(MixerAudioDevice, ManyOneShotsStillPlayWhenEveryChannelIsBusy) {
  log::silence();
  auto device = MixerAudioDevice::open();
  log::setSink({});
  if (!device) GTEST_SKIP() << "no audio driver here";
  AudioClip clip("tone", tone(Wave::Sine, 2.0f, 440));
  VoiceId last = kNoVoice;
  for (int i = 0; i < MixerAudioDevice::kChannels * 2; ++i) last = device->playOneShot(clip, 1.0f);
  EXPECT_TRUE(device->isVoicePlaying(last));
}

}  // namespace
}  // namespace engine::sdl
