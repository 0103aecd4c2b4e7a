// Plays into SDL's dummy audio driver, which needs no sound card.
#include "engine/sdl/mixer_audio.h"

#include "engine/platform/log.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace engine::sdl {
namespace {

// The driver is set with overwrite off, so one already chosen in the environment wins. Log lines
// are muted while the device opens, because a machine without audio is no failure here. The result
// is null when no driver opens, and callers skip their test then.
std::unique_ptr<MixerAudioDevice> openDummy() {
  setenv("SDL_AUDIODRIVER", "dummy", /*overwrite=*/0);
  log::silence();
  auto device = MixerAudioDevice::open();
  log::setSink({});
  return device;
}

// Only the samples are filled in; the other Pcm fields keep their defaults. The tests below count
// on one sample lasting exactly one mixed frame.
AudioClip clipOf(std::vector<float> samples) {
  Pcm pcm;
  pcm.samples = std::move(samples);
  return AudioClip("clip", std::move(pcm));
}

/// What the device sends for `frames` frames, as its callback mixes them (before the limiter).
std::vector<int16_t> mixed(MixerAudioDevice& device, size_t frames) {
  // Two values per frame, left then right. The buffer starts at zero, so frames that no voice
  // reaches read as silence.
  std::vector<int16_t> out(frames * 2, 0);
  device.mixVoices(out.data(), frames);
  return out;
}

// A device that has not opened yet plays nothing by itself, so its mixing can be stepped by hand.
TEST(MixerAudioDevice, MixesEachVoiceOnBothSidesAtAQuarterOfItsVolume) {
  // 0.5 is 16384 as 16 bits; full volume mixes at 32 of 128 (the headroom).
  const int16_t half = 16384 * 32 / 128, full = 32767 * 32 / 128;
  struct Case {
    const char* what;
    bool music;
    std::vector<float> clip;
    size_t frames;
    std::vector<int16_t> left;  // the right side is the same
    bool playingAfter;
  };
  // With the constants above, half is 16384 * 32 / 128 = 4096 and full is 32767 * 32 / 128 = 8191,
  // cut down from 8191.75. Seven frames of a three-sample loop read samples 0 1 2 0 1 2 0, so the
  // wrap is crossed twice.
  const Case cases[] = {
      {"a one-shot ends and leaves silence", false, {0.5f, -0.5f, 1.0f}, 5, {half, -half, full, 0, 0}, false},
      {"looped music runs on across its end",
       true,
       {0.5f, -0.5f, 1.0f},
       7,
       {half, -half, full, half, -half, full, half},
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new device for each case, so a looping voice from one case cannot add to the next.
    auto device = MixerAudioDevice::openAfterFirstFrames();
    AudioClip clip = clipOf(c.clip);
    VoiceId voice = c.music ? device->playMusic(clip, 1.0f, true) : device->playOneShot(clip, 1.0f);
    std::vector<int16_t> out = mixed(*device, c.frames);
    for (size_t i = 0; i < c.frames; ++i) {
      EXPECT_EQ(out[2 * i], c.left[i]) << "frame " << i;
      EXPECT_EQ(out[2 * i + 1], c.left[i]) << "frame " << i;
    }
    // Asked after mixing, since the one-shot ends only once its three samples have been used up.
    EXPECT_EQ(device->isVoicePlaying(voice), c.playingAfter);
  }
}

// The first half sums voices past the 16-bit range. The second steps a three-sample ramp by hand
// to show that mixing while paused does not move the voice on.
TEST(MixerAudioDevice, EverySumIsClippedAtFullScaleAndAPausedVoiceKeepsItsPlace) {
  auto device = MixerAudioDevice::openAfterFirstFrames();
  AudioClip loud = clipOf({1.0f, 1.0f});
  // Five are needed: four voices give 4 * 8191 = 32764, which still fits, while five give 40955.
  for (int i = 0; i < 5; ++i) device->playOneShot(loud, 1.0f);
  EXPECT_EQ(mixed(*device, 1)[0], 32767) << "five full voices at a quarter overflow the full scale";

  // The loud voices still have a second sample to play, so the ramp gets a device of its own.
  auto paused = MixerAudioDevice::openAfterFirstFrames();
  AudioClip ramp = clipOf({0.25f, 0.5f, 0.75f});
  VoiceId voice = paused->playOneShot(ramp, 1.0f);
  int16_t first = mixed(*paused, 1)[0];
  paused->setPaused(true);
  // Two paused frames would use up the rest of the ramp if the place moved, and the next mix would
  // then give 0 instead of 4096.
  EXPECT_EQ(mixed(*paused, 2), std::vector<int16_t>(4, 0));
  EXPECT_TRUE(paused->isVoicePlaying(voice));
  paused->setPaused(false);
  EXPECT_EQ(mixed(*paused, 1)[0], 16384 * 32 / 128) << "on from its second sample";
  EXPECT_GT(first, 0);
}

// The voice id handed out before opening must stay valid afterwards. The two-second tone is long
// enough not to run out before the check.
TEST(MixerAudioDevice, OpensAfterTheFirstFramesAndStartsTheVoicesThatWaited) {
  setenv("SDL_AUDIODRIVER", "dummy", /*overwrite=*/0);
  auto device = MixerAudioDevice::openAfterFirstFrames();
  AudioClip clip("tone", tone(Wave::Sine, 2.0f, 440));
  VoiceId voice = device->playOneShot(clip, 1.0f);
  device->tick(1 / 60.0f);
  EXPECT_FALSE(device->running()) << "nothing is opened before the first frames are out";
  EXPECT_TRUE(device->needsTicks());
  // At most 400 rounds of 5 ms, about two seconds, so a driver that never answers cannot hang the
  // test. The sleep lets real time pass between ticks.
  for (int i = 0; i < 400 && device->needsTicks(); ++i) {
    device->tick(1 / 60.0f);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  if (!device->running()) GTEST_SKIP() << "no audio driver here";
  EXPECT_TRUE(device->isVoicePlaying(voice));
  EXPECT_FALSE(device->needsTicks());
}

TEST(MixerAudioDevice, ADeviceThatCannotOpenSaysSoOnceAndPlaysSilently) {
  const char* driver = std::getenv("SDL_AUDIODRIVER");
  // Copied because a later setenv may invalidate the text getenv points to. Afterwards the pointer
  // serves only to tell whether the variable was set.
  const std::string previous = driver ? driver : "";
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  std::vector<std::string> lines;
  {
    // The device is declared after the sink and so destroyed before it, which means lines logged
    // while it closes are counted too.
    log::ScopedSink sink(
        [&](log::Level, std::string_view, std::string_view line) { lines.emplace_back(line); });
    auto device = MixerAudioDevice::openAfterFirstFrames();
    AudioClip clip = clipOf({0.5f, 0.5f});
    // Looped music never ends by itself, so finding it not playing later shows that the failed
    // opening dropped it.
    VoiceId waiting = device->playMusic(clip, 1.0f, true);
    for (int i = 0; i < 400 && device->needsTicks(); ++i) {
      device->tick(1 / 60.0f);
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_FALSE(device->running());
    EXPECT_FALSE(device->isVoicePlaying(waiting));
    EXPECT_EQ(device->playOneShot(clip, 1.0f), kNoVoice);
    EXPECT_EQ(mixed(*device, 2), std::vector<int16_t>(4, 0));
  }
  // Put back for the tests that follow: openDummy does not overwrite the variable, so a bad driver
  // name left here would make them skip.
  if (driver) {
    setenv("SDL_AUDIODRIVER", previous.c_str(), 1);
  } else {
    unsetenv("SDL_AUDIODRIVER");
  }
  // Stops the test unless there is exactly one line, as lines[0] is read next.
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("no sound device"), std::string::npos) << lines[0];
}

TEST(MixerAudioDevice, VoicesOverlapAndEndWhenStoppedOrReplaced) {
  auto device = openDummy();
  if (!device) GTEST_SKIP() << "no audio driver here";
  // Two seconds outlast the calls below, so a voice that is no longer playing was stopped or
  // replaced and did not just run out.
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
  // Twice as many sounds as channels, so the later ones must take over busy channels. Only the
  // newest is checked, which leaves open which voice gives way.
  for (int i = 0; i < MixerAudioDevice::kChannels * 2; ++i) last = device->playOneShot(clip, 1.0f);
  EXPECT_TRUE(device->isVoicePlaying(last));
}

// What leaves the device, recorded by SDL's disk driver: the music with many loud effects at once
// is turned down under the ceiling instead of clipped, and a sound alone keeps its level.
TEST(MixerAudioDevice, SoundsPilingUpAreLimitedNotClippedAndOneAloneKeepsItsLevel) {
  // The process id keeps test runs going on side by side from writing to the same file.
  const std::string file = ::testing::TempDir() + "hexpop_mix_" + std::to_string(::getpid()) + ".raw";
  const char* driver = std::getenv("SDL_AUDIODRIVER");
  const std::string previous = driver ? driver : "";
  // SDL reads both variables while opening, so they must be set before open().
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
  // Unlimited, the music and three effects could add up to 4 * 0.8 = 3.2 times full scale.
  device->playMusic(loud, 1.0f, false);
  for (int i = 0; i < 3; ++i) device->playOneShot(loud, 1.0f);
  // Longer than the 0.6-second pile, which leaves about 0.3 seconds for the gain to recover before
  // the single sound.
  std::this_thread::sleep_for(std::chrono::milliseconds(900));
  device->playOneShot(alone, 1.0f);
  std::this_thread::sleep_for(std::chrono::milliseconds(800));
  // Closes the device first, so the recording is finished before it is read.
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
  // Two steps of slack for rounding to 16 bits.
  EXPECT_LE(loudest, static_cast<int>(MixerAudioDevice::kCeiling * 32767) + 2);
  EXPECT_GE(loudest, static_cast<int>(0.8f * 32767)) << "the pile stays loud";
  // The tail of the sound played alone, long after the pile: its own level.
  size_t last = s16.size();
  while (last > 0 && s16[last - 1] == 0) --last;
  // Also keeps the unsigned subtraction below from wrapping round.
  ASSERT_GT(last, 2u * 44100 / 4);
  int tail = 0;
  // At 44100 stereo frames a second this runs from 250 ms to 50 ms before the last non-zero value,
  // inside the 0.6-second tone and clear of its end.
  for (size_t i = last - 2 * 44100 / 4; i < last - 2 * 44100 / 20; ++i)
    tail = std::max(tail, std::abs(static_cast<int>(s16[i])));
  EXPECT_NEAR(tail, 0.5f * 32767, 0.03f * 32767);
}

}  // namespace
}  // namespace engine::sdl
