#pragma once
// The sound effects of a scene: every clip the game plays, on one object with the effects
// source. Callers play a clip as a one-shot on that source, so clips overlap.

#include "engine/audio/audio_clip.h"
#include "engine/component.h"

#include <vector>

namespace engine {
class AudioSource;
}

class SoundBase : public engine::Component {
 public:
  /// The holder of the running scene; a newer holder replaces an older one.
  static inline SoundBase* Instance = nullptr;

  engine::AudioClip click;
  std::vector<engine::AudioClip> combo;
  std::vector<engine::AudioClip> swish;
  engine::AudioClip bug, pops, hit, spark, black_hole;
  engine::AudioClip winSound, aplauds, OutOfMoves, gameOver, scoringStar, alert, coins;
  engine::AudioClip GoodSound, PerfectSound, WonderfulSound, power2;
  engine::AudioClip bugDissapier, boiling, kreakWheel, scoring, Boom, power3;

  /// Fills every clip with the game's synthesised sounds (made once per run, then shared).
  void loadSynthesisedClips();
  /// The clip field with this name ("combo3", "swish0" for list entries); nullptr if none.
  engine::AudioClip* clipNamed(std::string_view name);

  /// Plays the running scene's `clip` once; nothing when there is no holder.
  static void play(engine::AudioClip SoundBase::*clip);
  /// Plays entry `index` of a list of clips; nothing without a holder or past the list's end.
  static void play(std::vector<engine::AudioClip> SoundBase::*list, size_t index);

  /// Plays the clip once on the holder's source; nothing without a source or for an empty clip.
  void PlayOneShot(const engine::AudioClip& clip);
  /// The effects source on the holder's object (nullptr if none).
  engine::AudioSource* source() const;

  void awake() override;
  void onDestroy() override;
};
