#pragma once

#include <AL/al.h>
#include <AL/alc.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/WavRecorder.h"
#include "engine/core/AppModule.h"
#include "engine/core/Object.h"

namespace engine {

class AudioClip;

// The running App's sound output (OpenAL Soft), opened on first use: the default sound device,
// the silent null device when there is no sound card (CI), or, in headless runs, a loopback
// device that is never mixed: its playing sources advance on the game's clock and stop at the
// end of their clips, as a mix would have them. The listener's gain stays 1; sources carry the
// listener volume in their own gain.
class AudioDevice : public AppModule {
 public:
  // OpenAL Soft's default number of sources; the list of them is made this large up front.
  static constexpr std::size_t kReservedSources = 256;

  AudioDevice();
  ~AudioDevice() override;

  // The running App's device, opened on the first call; null without an App or any device.
  static AudioDevice* Get();
  // The device opened as `generation` if it is still open; never opens one.
  static AudioDevice* Opened(std::uint64_t generation);
  // Makes this process use the silent null device (headless runs on a machine with sound).
  // Only before the first device opens: OpenAL picks its backends once per process.
  static void UseNullDevice();
  // Makes this process open no sound device at all: sources play, advance and end as usual,
  // on the game's clock, with no sample mixed (headless runs). Before the first device opens;
  // false goes back to opening a sound device (tests).
  static void UseSilentMixer(bool use = true);
  // Writes the silent mix to a WAV file from game time 0 on (a sample at second t of the file
  // is what played at unscaled game time t). Before the first device opens.
  static void RecordSilentMix(const std::filesystem::path& file);

  bool usingNullDevice() const { return nullDevice_; }
  const std::string& deviceName() const { return deviceName_; }
  // Tells devices apart across Apps: OpenAL names are only valid on their own device.
  std::uint64_t generation() const { return generation_; }
  // The App's listener volume (see AudioListener), 1 in a new App.
  float listenerVolume() const { return listenerVolume_; }
  void SetListenerVolume(float volume) { listenerVolume_ = volume; }

  // A new source, or 0 when the device has none left.
  ALuint CreateSource();
  void DeleteSource(ALuint source);
  // The buffer holding the clip's samples, uploaded on first use; 0 when it cannot be.
  ALuint BufferOf(const AudioClip& clip);

  // On the loopback device: `source` plays from `seconds` into its clip on the game clock.
  void Started(ALuint source, float seconds);
  // On the loopback device: how far into its clip a playing or paused source is.
  std::optional<float> SilentTime(ALuint source) const;

  // Advances the loopback device's sources and frees the buffers of clips that are gone.
  void BeforeUpdate() override;

 private:
  struct Upload {
    std::weak_ptr<const Object> clip;
    ALuint buffer = 0;
  };
  // A source of the loopback device that plays or is paused.
  struct SilentVoice {
    ALuint source = 0;
    float seconds = 0;
    float length = 0;
  };

  void Open();
  // The sound card, or OpenAL's null backend without one.
  void OpenOutput();
  // The device that plays nowhere and advances only when mixed, for when no backend opens.
  void OpenLoopback();
  void Close();
  // Mixes the loopback device's sources as far as the game clock went, into the recording.
  void MixLoopback();
  void AdvanceSilently();
  // False once the voice has ended or was stopped.
  static bool Advance(SilentVoice& voice, float seconds);
  void FreeUnusedBuffers();

  ALCdevice* device_ = nullptr;
  ALCcontext* context_ = nullptr;
  bool openTried_ = false;
  bool nullDevice_ = false;
  bool loopback_ = false;
  std::string deviceName_;
  std::uint64_t generation_ = 0;
  float listenerVolume_ = 1;
  std::vector<ALuint> sources_;
  // By clip instance id.
  std::unordered_map<std::uint64_t, Upload> buffers_;
  std::vector<std::int16_t> mixScratch_;
  std::unique_ptr<WavRecorder> recorder_;
  double framesToMix_ = 0;
  std::vector<SilentVoice> silentVoices_;
};

}  // namespace engine
