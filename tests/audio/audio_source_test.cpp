/*
 * Drives AudioSource components in a real engine whose audio device makes no sound but records
 * what it is asked to play. A test starts sounds through a source and then reads the device's list
 * of plays, its voices and its volumes. Two clocks matter: engine.frame() lets sources start and
 * objects be destroyed, while device->tick() moves playback on so that clips can run out.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/null_audio_device.h"
#include "engine/engine.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// The name is what the tests later find in the device's records, so it tells apart clips that
// share the same tone.
AudioClip clipOf(const char* name, float seconds) {
  return AudioClip(name, tone(Wave::Sine, seconds, 440));
}

class AudioSourceTest : public ::testing::Test {
 protected:
  AudioSourceTest() {
    auto d = std::make_unique<NullAudioDevice>();
    // The raw pointer is taken before the move, since the unique_ptr is empty afterwards. The
    // engine owns the device, so the pointer is good only while the engine keeps it.
    device = d.get();
    engine.setAudio(std::move(d));
  }
  // The defaults describe a source with no clip of its own, which is enough for one-shots. The
  // reference points into an engine object and must not be used once that object is destroyed.
  AudioSource& addSource(const char* name, AudioClip clip = {}, float volume = 1, bool loop = false,
                         bool playOnAwake = false) {
    return engine.createObject(name).addComponent<AudioSource>(std::move(clip), volume, loop, playOnAwake);
  }

  Engine engine;
  NullAudioDevice* device = nullptr;
  AudioClip pop = clipOf("pop", 0.1f);
  AudioClip swish = clipOf("swish", 0.3f);
  AudioClip music = clipOf("music", 2.0f);
};

TEST_F(AudioSourceTest, OneShotsInOneFrameOverlapAtSourceVolumeTimesScale) {
  AudioSource& fx = addSource("Sound", {}, 0.5f);
  fx.playOneShot(pop);
  fx.playOneShot(pop);
  fx.playOneShot(swish, 0.5f);

  ASSERT_EQ(device->plays().size(), 3u);
  EXPECT_EQ(device->plays()[0].clip, "pop");
  EXPECT_EQ(device->plays()[1].clip, "pop");
  EXPECT_EQ(device->plays()[2].clip, "swish");
  EXPECT_FLOAT_EQ(device->plays()[0].volume, 0.5f);
  // Source volume 0.5 times scale 0.5 gives 0.25; the plays without a scale keep the source's 0.5.
  EXPECT_FLOAT_EQ(device->plays()[2].volume, 0.25f);
  EXPECT_EQ(device->playingCount(), 3);
  // The short clips end first; the longer one goes on.
  device->tick(0.2f);
  // After 0.2 s both 0.1 s pops have ended, while the 0.3 s swish has 0.1 s left.
  EXPECT_EQ(device->playingCount(), 1);
  EXPECT_TRUE(device->isVoicePlaying(device->plays()[2].voice));
  EXPECT_FALSE(fx.isPlaying()) << "one-shots are not the source's own clip";
}

TEST_F(AudioSourceTest, VolumeChangeReachesSoundsAlreadyPlaying) {
  AudioSource& fx = addSource("Sound", swish, 1.0f);
  fx.play();
  fx.playOneShot(swish, 0.5f);
  // The new volume is combined with each voice's own scale: 0.4 * 1 for the clip and 0.4 * 0.5 =
  // 0.2 for the one-shot. Setting 0.4 on both voices would lose the scale.
  fx.setVolume(0.4f);
  EXPECT_FLOAT_EQ(device->voiceVolume(device->plays()[0].voice), 0.4f);
  EXPECT_FLOAT_EQ(device->voiceVolume(device->plays()[1].voice), 0.2f);
  fx.setVolume(3.0f);
  // Volumes above 1 are cut to 1.
  EXPECT_FLOAT_EQ(fx.volume(), 1.0f);
}

TEST_F(AudioSourceTest, VolumeZeroIsSilentButTheSourceStillPlays) {
  AudioSource& fx = addSource("Sound", pop, 0.0f);
  fx.playOneShot(pop);
  fx.playOneShot(swish, 1.0f);
  // Silent sounds are still sent to the device, at volume 0, so they appear in its list.
  for (const auto& p : device->plays()) EXPECT_EQ(p.volume, 0.0f) << p.clip;
  fx.setVolume(1.0f);
  fx.playOneShot(pop);
  // back() is the pop played after the volume was raised, so it must be at full volume.
  EXPECT_FLOAT_EQ(device->plays().back().volume, 1.0f);
}

TEST_F(AudioSourceTest, MusicVolumeIsIndependentOfTheEffectsSource) {
  AudioSource& bgm = addSource("Music", music, 1.0f, /*loop=*/true, /*playOnAwake=*/true);
  AudioSource& fx = addSource("Sound", {}, 1.0f);
  // A source set to play on awake begins when the engine runs a frame, so the checks need this one
  // first.
  engine.frame(0.02f);  // sources start
  ASSERT_TRUE(bgm.isPlaying());
  EXPECT_TRUE(device->plays()[0].music);
  EXPECT_TRUE(device->plays()[0].loop);

  fx.setVolume(0);
  fx.playOneShot(pop);
  // The effects source is at 0 here, yet the music volume must not have moved.
  EXPECT_FLOAT_EQ(device->musicVolume(), 1.0f);
  bgm.setVolume(0.3f);
  EXPECT_FLOAT_EQ(device->musicVolume(), 0.3f);
  device->tick(10.0f);  // longer than the clip: looped music goes on
  EXPECT_TRUE(bgm.isPlaying());
}

TEST_F(AudioSourceTest, DisablingStopsAndEnablingRestartsAPlayOnAwakeSource) {
  AudioSource& bgm = addSource("Music", music, 1.0f, true, true);
  engine.frame(0.02f);
  ASSERT_TRUE(bgm.isPlaying());
  // Switching the object off or on acts at once: the checks that follow run without another frame.
  bgm.gameObject().setActive(false);
  EXPECT_FALSE(bgm.isPlaying());
  EXPECT_EQ(device->playingCount(), 0);
  bgm.gameObject().setActive(true);
  EXPECT_TRUE(bgm.isPlaying());
  // The restart is a second play in the device's list, not a continuation of the first voice.
  EXPECT_EQ(device->plays().size(), 2u);
}

TEST_F(AudioSourceTest, NewMusicReplacesTheOldAndStopEndsEverything) {
  AudioSource& first = addSource("A", music, 1.0f, true);
  AudioSource& second = addSource("B", music, 1.0f, true);
  first.play();
  second.play();
  // The device holds one piece of music at a time, so starting the second source's loop ends the
  // first one's, even though they are separate sources.
  EXPECT_FALSE(first.isPlaying());
  EXPECT_TRUE(second.isPlaying());

  second.playOneShot(pop);
  // stop() ends the source's one-shots along with its own clip, so nothing is left playing.
  second.stop();
  EXPECT_EQ(device->playingCount(), 0);
}

// Neither a source without a clip nor an empty one-shot gets as far as the device, so the list of
// plays stays empty.
TEST_F(AudioSourceTest, EmptyClipsPlayNothing) {
  AudioSource& fx = addSource("Sound");
  fx.play();
  fx.playOneShot(AudioClip{});
  EXPECT_TRUE(device->plays().empty());
  EXPECT_FALSE(fx.isPlaying());
}

TEST_F(AudioSourceTest, DestroyingTheObjectStopsItsSounds) {
  AudioSource& bgm = addSource("Music", music, 1.0f, true);
  bgm.play();
  bgm.playOneShot(swish);
  engine.destroy(&bgm.gameObject());
  // A frame runs before the check, so the sounds need not stop inside destroy() itself. After this
  // only the device is asked, because bgm may be gone.
  engine.frame(0.02f);
  EXPECT_EQ(device->playingCount(), 0);
}

}  // namespace
}  // namespace engine
