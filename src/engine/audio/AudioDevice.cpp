#include "engine/audio/AudioDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <filesystem>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/ModuleOrder.h"
#include "engine/core/Time.h"

namespace engine {

ENGINE_MODULE(AudioDevice, ModuleOrder::kAudio);

namespace {

// What OpenAL Soft calls the output of its null backend (ALSOFT_DRIVERS=null).
constexpr std::string_view kNullBackendDevice = "No Output";
// Nobody hears the loopback mix: the lowest rate and one channel keep its cost small.
constexpr int kLoopbackFrequency = 8000;
constexpr int kLoopbackChannels = 1;
// Sources the loopback context offers, more than the game plays at once.
constexpr int kLoopbackMonoSources = 64;
constexpr int kLoopbackStereoSources = 8;

std::uint64_t nextGeneration = 1;
AudioDevice* openDevice = nullptr;
// Set once no backend could open: OpenAL picks its backends once per process.
bool backendsFailed = false;
// Headless runs mix on the game's clock into nowhere instead of opening a sound device.
bool silentMixer = false;
// Where the silent mix is recorded; empty for nowhere.
std::filesystem::path recording;

// Whether this machine may have a sound output; without one the null backend is chosen
// up front, before OpenAL picks its backends for the process.
bool SoundOutputLikely() {
#if defined(__linux__) && !defined(__ANDROID__)
  std::error_code error;
  if (std::filesystem::exists("/dev/snd", error) || std::getenv("PULSE_SERVER")) return true;
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (!runtime) return false;
  const std::filesystem::path folder(runtime);
  return std::filesystem::exists(folder / "pulse" / "native", error) ||
         std::filesystem::exists(folder / "pipewire-0", error);
#else
  return true;
#endif
}

std::string NameOf(ALCdevice* device) {
  const ALCchar* name = alcGetString(device, ALC_ALL_DEVICES_SPECIFIER);
  return name ? name : "";
}

}  // namespace

AudioDevice::AudioDevice() {
  AudioListener::SetVolume(1);
  sources_.reserve(kReservedSources);
}

AudioDevice::~AudioDevice() {
  Close();
}

AudioDevice* AudioDevice::Get() {
  if (!App::Exists()) return nullptr;
  auto* module = App::Get().GetModule<AudioDevice>();
  if (!module) return nullptr;
  if (!module->openTried_) {
    module->openTried_ = true;
    module->Open();
  }
  return module->context_ ? module : nullptr;
}

AudioDevice* AudioDevice::Opened(std::uint64_t generation) {
  return openDevice && openDevice->generation_ == generation ? openDevice : nullptr;
}

void AudioDevice::UseNullDevice() {
  setenv("ALSOFT_DRIVERS", "null", 1);
}

void AudioDevice::UseSilentMixer() {
  silentMixer = true;
  // Mixing into memory needs no backend; loading the sound servers' libraries costs start-up.
  UseNullDevice();
}

void AudioDevice::RecordSilentMix(const std::filesystem::path& file) {
  recording = file;
}

void AudioDevice::Open() {
  if (!silentMixer) OpenOutput();
  if (!device_) OpenLoopback();
  if (!context_ || !alcMakeContextCurrent(context_)) {
    Log::Error("Audio: no audio device could be opened; the game runs without sound");
    Close();
    return;
  }
  generation_ = nextGeneration++;
  openDevice = this;
  if (loopback_ && silentMixer) {
    Log::Info("Audio: mixing silently on the game clock; no sound device opened");
  } else if (loopback_) {
    Log::Info("Audio: no sound device could be opened; using the null device (no sound output)");
  } else if (nullDevice_) {
    Log::Info("Audio: using the null device (no sound output)");
  } else {
    Log::Info("Audio: using the sound device \"" + deviceName_ + "\"");
  }
}

void AudioDevice::OpenOutput() {
  if (!std::getenv("ALSOFT_DRIVERS") && !SoundOutputLikely()) UseNullDevice();
  if (!backendsFailed) device_ = alcOpenDevice(nullptr);
  if (!device_) {
    backendsFailed = true;
    return;
  }
  deviceName_ = NameOf(device_);
  nullDevice_ = deviceName_ == kNullBackendDevice;
  context_ = alcCreateContext(device_, nullptr);
}

void AudioDevice::OpenLoopback() {
  device_ = alcLoopbackOpenDeviceSOFT(nullptr);
  if (!device_) return;
  // Attribute and value pairs, ended by 0.
  const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                               ALC_MONO_SOFT,
                               ALC_FORMAT_TYPE_SOFT,
                               ALC_SHORT_SOFT,
                               ALC_FREQUENCY,
                               kLoopbackFrequency,
                               ALC_MONO_SOURCES,
                               kLoopbackMonoSources,
                               ALC_STEREO_SOURCES,
                               kLoopbackStereoSources,
                               ALC_MAX_AUXILIARY_SENDS,
                               0,
                               0};
  context_ = alcCreateContext(device_, attributes);
  loopback_ = nullDevice_ = true;
  deviceName_ = "null (loopback)";
  if (silentMixer && !recording.empty()) {
    recorder_ = std::make_unique<WavRecorder>(recording, kLoopbackFrequency, kLoopbackChannels);
    // Nothing played before the device opened.
    recorder_->AppendSilence(static_cast<std::size_t>(Time::unscaledTime() * kLoopbackFrequency));
  }
}

void AudioDevice::Close() {
  if (openDevice == this) openDevice = nullptr;
  if (context_) {
    // Sources of components that outlive the App, then every uploaded clip.
    for (ALuint source : sources_) alDeleteSources(1, &source);
    for (auto& [id, upload] : buffers_) {
      if (upload.buffer) alDeleteBuffers(1, &upload.buffer);
    }
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
  }
  if (device_) alcCloseDevice(device_);
  recorder_.reset();
  sources_.clear();
  buffers_.clear();
  context_ = nullptr;
  device_ = nullptr;
}

ALuint AudioDevice::CreateSource() {
  alGetError();
  ALuint source = 0;
  alGenSources(1, &source);
  if (alGetError() != AL_NO_ERROR) return 0;
  sources_.push_back(source);
  return source;
}

void AudioDevice::DeleteSource(ALuint source) {
  if (std::erase(sources_, source) > 0) alDeleteSources(1, &source);
}

ALuint AudioDevice::BufferOf(const AudioClip& clip) {
  if (auto found = buffers_.find(clip.instanceId()); found != buffers_.end()) {
    return found->second.buffer;
  }
  const PcmData& pcm = clip.pcm();
  const size_t bytes = pcm.samples.size() * sizeof(std::int16_t);
  ALuint buffer = 0;
  if ((pcm.channels == 1 || pcm.channels == 2) && pcm.frequency > 0 && bytes <= INT_MAX) {
    alGetError();
    alGenBuffers(1, &buffer);
    alBufferData(buffer, pcm.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16,
                 pcm.samples.data(), static_cast<ALsizei>(bytes), pcm.frequency);
    if (alGetError() != AL_NO_ERROR) {
      alDeleteBuffers(1, &buffer);
      buffer = 0;
    }
  }
  // A clip that fails is remembered too, so it is reported once.
  if (!buffer) Log::Error("Audio: clip \"" + clip.name() + "\" cannot be played");
  buffers_.emplace(clip.instanceId(), Upload{clip.weak_from_this(), buffer});
  return buffer;
}

void AudioDevice::BeforeUpdate() {
  if (!context_) return;
  if (loopback_) MixLoopback();
  FreeUnusedBuffers();
}

void AudioDevice::MixLoopback() {
  // Sources advance only as far as they are mixed; at most one second per frame.
  framesToMix_ = std::min(framesToMix_ + Time::unscaledDeltaTime() * kLoopbackFrequency,
                          static_cast<double>(kLoopbackFrequency));
  const auto frames = static_cast<ALCsizei>(framesToMix_);
  if (frames <= 0) return;
  framesToMix_ -= frames;
  mixScratch_.resize(static_cast<size_t>(frames) * kLoopbackChannels);
  alcRenderSamplesSOFT(device_, mixScratch_.data(), frames);
  if (recorder_) recorder_->Append(mixScratch_);
}

void AudioDevice::FreeUnusedBuffers() {
  for (auto entry = buffers_.begin(); entry != buffers_.end();) {
    if (!entry->second.clip.expired()) {
      ++entry;
      continue;
    }
    if (entry->second.buffer) alDeleteBuffers(1, &entry->second.buffer);
    entry = buffers_.erase(entry);
  }
}

}  // namespace engine
