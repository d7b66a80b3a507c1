/*
 * Plays looping music with cross-fades, and one-shot sounds, through a hidden runner object kept
 * across scene loads. PlayRandom picks an index and hands it to PlayMusic, which loads the clip
 * and starts FadeIn; that in turn starts FadeOut for the source it replaces. The volumes live in
 * the preference store, while the module state holds the runner, the sound source and the current
 * music source.
 */
#include "framework/AudioManager.h"

#include <algorithm>

#include "engine/audio/AudioListener.h"
#include "engine/core/App.h"
#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/core/Startup.h"
#include "engine/core/Time.h"
#include "engine/platform/PlayerPrefs.h"
#include "framework/ResourceEx.h"

STARTUP_HOOK(AfterSceneLoad, Brevon::AudioManager::OnRuntimeInitialize);

namespace Brevon {

AudioManager::State& AudioManager::state() {
  return engine::App::Get().Module<State>();
}

namespace {

constexpr const char* kMusicFolder = "Musics";

}  // namespace

float AudioManager::MusicVolume() {
  return engine::PlayerPrefs::GetFloat(kMusicVolumeKey, 1);
}

void AudioManager::SetMusicVolume(float volume) {
  engine::PlayerPrefs::SetFloat(kMusicVolumeKey, volume);
  // Applied to the playing source at once: a targetVolume of 0.2 with factor 0.5 and volume 1
  // gives 0.1. A fade-in under way jumps to its target this way and then ends.
  if (auto* source = state().currentSource.source.get()) {
    source->SetVolume(state().currentSource.targetVolume * MusicVolumeFactor() * volume);
  }
}

float AudioManager::MusicVolumeFactor() {
  return engine::PlayerPrefs::GetFloat(kMusicVolumeFactorKey, 0.5f);
}

void AudioManager::SetMusicVolumeFactor(float factor) {
  engine::PlayerPrefs::SetFloat(kMusicVolumeFactorKey, factor);
  if (auto* source = state().currentSource.source.get()) {
    source->SetVolume(state().currentSource.targetVolume * factor * MusicVolume());
  }
}

float AudioManager::SoundVolume() {
  return engine::PlayerPrefs::GetFloat(kSoundVolumeKey, 1);
}

void AudioManager::SetSoundVolume(float volume) {
  engine::PlayerPrefs::SetFloat(kSoundVolumeKey, volume);
  engine::AudioListener::SetVolume(volume);
}

int AudioManager::LastRandomIndex() {
  return engine::PlayerPrefs::GetInt(kLastRandomIndexKey, -1);
}

void AudioManager::SetLastRandomIndex(int index) {
  engine::PlayerPrefs::SetInt(kLastRandomIndexKey, index);
}

void AudioManager::OnRuntimeInitialize() {
  EnsureRunner();
}

AudioManager::Runner& AudioManager::EnsureRunner() {
  if (!state().runner) {
    auto* object = engine::GameObject::Create("AudioManager");
    object->hideFlags = engine::HideFlags::HideInHierarchy;
    engine::App::Get().DontDestroyOnLoad(object);
    state().runner = object->AddComponent<Runner>();
    // Music sources live on the runner's object, so a new runner starts with none.
    state().currentSource = MusicSource();
  }
  return *state().runner;
}

void AudioManager::Runner::Awake() {
  // The saved volume has to be put on the listener here, since SetSoundVolume does so only when it
  // is called.
  engine::AudioListener::SetVolume(SoundVolume());
  auto* source = gameObject()->AddComponent<engine::AudioSource>();
  source->playOnAwake = false;
  state().soundSource = source;
}

void AudioManager::PlayMusic(int index, float volume, float fadeInTime, float fadeOutTime) {
  const auto tracks = ResourceEx::LoadAll(kMusicFolder, false);
  if (tracks.empty()) return;
  const auto& track = tracks[static_cast<size_t>(index) % tracks.size()];
  auto clip = engine::Resources::Load<engine::AudioClip>(track.path);
  // Returning before any fade is started leaves the current music playing when the clip fails to
  // load.
  if (!clip) return;
  Runner& runner = EnsureRunner();
  runner.StartRoutine(FadeIn(&runner, std::move(clip), volume, fadeInTime, fadeOutTime));
}

void AudioManager::PlayRandom(int fromIndex, int toIndex, float volume, float fadeInTime,
                              float fadeOutTime) {
  const auto count = static_cast<int>(ResourceEx::LoadAll(kMusicFolder, false).size());
  if (count == 0) return;
  fromIndex = std::clamp(fromIndex, 0, count - 1);
  toIndex = std::clamp(toIndex, 0, count - 1);
  // This is -1 when nothing was drawn before; the clamped range starts at 0 or above, so the first
  // draw is then accepted.
  const int last = LastRandomIndex();
  int index = last;
  // A range of one index that was also the last choice has nothing else to offer.
  const bool onlyTheLast = fromIndex >= toIndex && fromIndex == last;
  while (index == last && !onlyTheLast) index = engine::Random::Range(fromIndex, toIndex + 1);
  if (onlyTheLast) index = last;
  SetLastRandomIndex(index);
  PlayMusic(index, volume, fadeInTime, fadeOutTime);
}

void AudioManager::PlaySound(const std::shared_ptr<engine::AudioClip>& soundClip, float pitch) {
  if (!soundClip) return;
  EnsureRunner();
  if (!state().soundSource) return;
  state().soundSource->PlayOneShot(soundClip);
  // The pitch is set on the shared source and stays there until the next change.
  state().soundSource->SetPitch(pitch);
}

// Parameters are taken by value so that the coroutine keeps them alive across its waits.
engine::Routine AudioManager::FadeIn(engine::Ref<Runner> runner,
                                     std::shared_ptr<engine::AudioClip> clip, float volume,
                                     float fadeInTime, float fadeOutTime) {
  // Must come before currentSource is replaced below, or the old track could no longer be faded
  // out.
  if (state().currentSource.source)
    runner->StartRoutine(FadeOut(state().currentSource.source, fadeOutTime));
  auto* source = runner->gameObject()->AddComponent<engine::AudioSource>();
  source->playOnAwake = false;
  // Keeps the sound volume, which is the listener's, from scaling the music as well.
  source->SetIgnoreListenerVolume(true);
  source->SetLoop(true);
  source->SetClip(std::move(clip));
  source->SetVolume(0);
  source->Play();
  state().currentSource.source = source;
  state().currentSource.targetVolume = volume;
  while (auto* current = state().currentSource.source.get()) {
    // Read at every step, so that muting during the fade holds. A source plays at most at full
    // volume, so the fade ends there.
    const float target =
        std::min(1.0f, state().currentSource.targetVolume * MusicVolume() * MusicVolumeFactor());
    if (current->volume() >= target) break;
    // The step is a share of full volume, not of the target: with fadeInTime 1, a target of 0.5 is
    // reached after half a second.
    current->SetVolume(engine::Mathf::MoveTowards(current->volume(), target,
                                                  engine::Time::deltaTime() / fadeInTime));
    co_await engine::Wait::EndOfFrame();
  }
}

engine::Routine AudioManager::FadeOut(engine::Ref<engine::AudioSource> source, float fadeOutTime) {
  // The fade below runs at full volume per fadeOutTime, so a volume of 1 or less reaches 0 by the
  // time the source is destroyed.
  engine::Destroy(source.get(), fadeOutTime);
  while (source && source->volume() > 0) {
    source->SetVolume(
        engine::Mathf::MoveTowards(source->volume(), 0, engine::Time::deltaTime() / fadeOutTime));
    co_await engine::Wait::EndOfFrame();
  }
}

}  // namespace Brevon
