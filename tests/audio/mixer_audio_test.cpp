// Plays into SDL's dummy audio driver, which needs no sound card.
#include "engine/sdl/mixer_audio.h"

#include "engine/platform/log.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>
#include <unistd.h>
#include <vector>

namespace engine::sdl {
namespace {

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
  auto device = openDummy();
  if (!device) GTEST_SKIP() << "no audio driver here";
  AudioClip clip("tone", tone(Wave::Sine, 2.0f, 440));
  VoiceId last = kNoVoice;
  for (int i = 0; i < MixerAudioDevice::kChannels * 2; ++i) last = device->playOneShot(clip, 1.0f);
  EXPECT_TRUE(device->isVoicePlaying(last));
}

// What leaves the device, recorded by SDL's disk driver: the music with many loud effects at once
// is turned down under the ceiling instead of clipped, and a sound alone keeps its level.
TEST(MixerAudioDevice, SoundsPilingUpAreLimitedNotClippedAndOneAloneKeepsItsLevel) {
  const std::string file = ::testing::TempDir() + "hexpop_mix_" + std::to_string(::getpid()) + ".raw";
  const char* driver = std::getenv("SDL_AUDIODRIVER");
  const std::string previous = driver ? driver : "";
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
  log::silence();
  auto device = MixerAudioDevice::open();
  log::setSink({});
  if (driver) {
    setenv("SDL_AUDIODRIVER", previous.c_str(), 1);
  } else {
    unsetenv("SDL_AUDIODRIVER");
  }
  if (!device) GTEST_SKIP() << "no disk audio driver here";
  AudioClip loud("loud", tone(Wave::Sine, 0.6f, 330, 330, 0.8f));
  AudioClip alone("alone", tone(Wave::Sine, 0.6f, 440, 440, 0.5f));
  device->playMusic(loud, 1.0f, false);
  for (int i = 0; i < 3; ++i) device->playOneShot(loud, 1.0f);
  std::this_thread::sleep_for(std::chrono::milliseconds(900));
  device->playOneShot(alone, 1.0f);
  std::this_thread::sleep_for(std::chrono::milliseconds(800));
  device.reset();

  std::ifstream in(file, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::filesystem::remove(file);
  std::vector<int16_t> s16(bytes.size() / 2);
  std::memcpy(s16.data(), bytes.data(), s16.size() * 2);
  ASSERT_GT(s16.size(), 44100u) << "a second of stereo sound at least";
  int loudest = 0, fullScale = 0;
  for (int16_t s : s16) {
    loudest = std::max(loudest, std::abs(static_cast<int>(s)));
    if (s == 32767 || s == -32768) ++fullScale;
  }
  EXPECT_EQ(fullScale, 0) << "nothing clipped";
  EXPECT_LE(loudest, static_cast<int>(MixerAudioDevice::kCeiling * 32767) + 2);
  EXPECT_GE(loudest, static_cast<int>(0.8f * 32767)) << "the pile stays loud";
  // The tail of the sound played alone, long after the pile: its own level.
  size_t last = s16.size();
  while (last > 0 && s16[last - 1] == 0) --last;
  ASSERT_GT(last, 2u * 44100 / 4);
  int tail = 0;
  for (size_t i = last - 2 * 44100 / 4; i < last - 2 * 44100 / 20; ++i)
    tail = std::max(tail, std::abs(static_cast<int>(s16[i])));
  EXPECT_NEAR(tail, 0.5f * 32767, 0.03f * 32767);
}

}  // namespace
}  // namespace engine::sdl
