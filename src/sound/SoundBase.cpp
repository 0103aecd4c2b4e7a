/*
 * Holds the scene's sound clips and plays them as one-shots on the AudioSource of the same object.
 * Loading fills the fields from a cache that lasts for the whole run, with clipNamed turning a
 * name into a field, and then hands the clips to the audio device to prepare. The static play
 * calls go through Instance, so they stay silent until a holder wakes and again once it is
 * destroyed.
 */
#include "sound/SoundBase.h"

#include "art/sounds.h"

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/game_object.h"

#include <fmt/format.h>

#include <map>

namespace {

// Synthesis takes a moment, so each clip is made once per run, when first needed (or by the
// sound device in the background), and shared by every scene.
const engine::AudioClip& synthesised(const std::string& name) {
  // A std::map leaves its entries in place when others are added, so the returned reference stays
  // valid for later callers.
  static std::map<std::string, engine::AudioClip, std::less<>> cache;
  auto it = cache.find(name);
  if (it == cache.end())
    it = cache.emplace(name, engine::AudioClip::lazy(name, [name] { return art::makeClip(name); })).first;
  return it->second;
}

}  // namespace

void SoundBase::awake() {
  Instance = this;
}

void SoundBase::onDestroy() {
  // If a newer holder has already taken over, the older one must not clear the pointer as it goes.
  if (Instance == this) Instance = nullptr;
}

void SoundBase::loadSynthesisedClips() {
  // Clearing first lets a second call refill the lists instead of doubling them.
  combo.clear();
  for (int i = 0; i < art::kComboClipCount; ++i) combo.push_back(synthesised(fmt::format("combo{}", i)));
  swish.clear();
  for (int i = 0; i < art::kSwishClipCount; ++i) swish.push_back(synthesised(fmt::format("swish{}", i)));
  // The two lists must be filled before this loop, since clipNamed finds "combo3" only once the
  // list has that entry. Names without a field are skipped.
  for (const std::string& name : art::clipNames())
    if (engine::AudioClip* field = clipNamed(name)) *field = synthesised(name);
  engine::AudioDevice& device = engine().audio();
  // These clips and the combo list are handed over ahead of the rest.
  for (const engine::AudioClip* clip : {&click, &pops, &hit}) device.prepare(*clip);
  for (const auto& clip : combo) device.prepare(clip);
  for (const std::string& name : art::clipNames())
    if (engine::AudioClip* field = clipNamed(name)) device.prepare(*field);
}

engine::AudioClip* SoundBase::clipNamed(std::string_view name) {
  const std::pair<std::string_view, engine::AudioClip*> fields[] = {
      {"click", &click},
      {"bug", &bug},
      {"pops", &pops},
      {"hit", &hit},
      {"spark", &spark},
      {"black_hole", &black_hole},
      {"winSound", &winSound},
      {"aplauds", &aplauds},
      {"OutOfMoves", &OutOfMoves},
      {"gameOver", &gameOver},
      {"scoringStar", &scoringStar},
      {"alert", &alert},
      {"coins", &coins},
      {"GoodSound", &GoodSound},
      {"PerfectSound", &PerfectSound},
      {"WonderfulSound", &WonderfulSound},
      {"power2", &power2},
      {"bugDissapier", &bugDissapier},
      {"boiling", &boiling},
      {"kreakWheel", &kreakWheel},
      {"scoring", &scoring},
      {"Boom", &Boom},
      {"power3", &power3},
  };
  for (auto& [n, field] : fields)
    if (n == name) return field;
  auto entry = [&](std::string_view prefix, std::vector<engine::AudioClip>& list) -> engine::AudioClip* {
    if (name.substr(0, prefix.size()) != prefix) return nullptr;
    std::string_view rest = name.substr(prefix.size());
    // Exactly one digit may follow the prefix: "combo3" gives entry 3, while "combo" and "combo12"
    // give nullptr.
    if (rest.size() != 1 || rest[0] < '0' || rest[0] > '9') return nullptr;
    size_t i = static_cast<size_t>(rest[0] - '0');
    return i < list.size() ? &list[i] : nullptr;
  };
  if (auto* c = entry("combo", combo)) return c;
  return entry("swish", swish);
}

engine::AudioSource* SoundBase::source() const {
  return gameObject().getComponent<engine::AudioSource>();
}

void SoundBase::PlayOneShot(const engine::AudioClip& clip) {
  if (clip.empty()) return;
  if (auto* s = source()) s->playOneShot(clip);
}

void SoundBase::play(engine::AudioClip SoundBase::*clip) {
  if (Instance) Instance->PlayOneShot(Instance->*clip);
}

void SoundBase::play(std::vector<engine::AudioClip> SoundBase::*list, size_t index) {
  if (Instance && index < (Instance->*list).size()) Instance->PlayOneShot((Instance->*list)[index]);
}
