#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/AppModule.h"
#include "engine/core/Ref.h"
#include "framework/Base.h"

namespace Brevon {

// Background music from the catalogue folder "Musics" with cross-fades, and one-shot sounds
// on a shared source. Volumes persist in the preference store.
class AudioManager {
 public:
  static constexpr const char* kMusicVolumeKey = "AudioManager.MusicVolume";
  static constexpr const char* kMusicVolumeFactorKey = "AudioManager.MusicVolumeFactor";
  static constexpr const char* kSoundVolumeKey = "AudioManager.SoundVolume";
  static constexpr const char* kLastRandomIndexKey = "AudioManager.LastRandomIndex";

  struct MusicSource {
    float targetVolume = 1;
    engine::Ref<engine::AudioSource> source;
  };

  static float MusicVolume();
  static void SetMusicVolume(float volume);
  static float MusicVolumeFactor();
  static void SetMusicVolumeFactor(float factor);
  // Everything but music: the listener volume.
  static float SoundVolume();
  static void SetSoundVolume(float volume);

  // Track `index` (modulo the number of tracks) fades in while the current one fades out.
  static void PlayMusic(int index, float volume = 1, float fadeInTime = 1, float fadeOutTime = 1);
  // A random track of the index range, never the one last chosen at random.
  static void PlayRandom(int fromIndex, int toIndex, float volume = 0.2f, float fadeInTime = 1,
                         float fadeOutTime = 1);
  static void PlaySound(const std::shared_ptr<engine::AudioClip>& soundClip, float pitch = 1);

  static const MusicSource& currentSource() { return state().currentSource; }
  static engine::AudioSource* soundSource() { return state().soundSource.get(); }

  // Start-up: the hidden object "AudioManager" with its runner and sound source.
  static void OnRuntimeInitialize();

 private:
  class Runner : public Base {
   public:
    void Awake() override;
  };

  static Runner& EnsureRunner();
  static int LastRandomIndex();
  static void SetLastRandomIndex(int index);
  static engine::Routine FadeIn(engine::Ref<Runner> runner, std::shared_ptr<engine::AudioClip> clip,
                                float volume, float fadeInTime, float fadeOutTime);
  static engine::Routine FadeOut(engine::Ref<engine::AudioSource> source, float fadeOutTime);

  struct State : engine::AppModule {
    engine::Ref<Runner> runner;
    engine::Ref<engine::AudioSource> soundSource;
    MusicSource currentSource;
  };
  static State& state();
};

}  // namespace Brevon
