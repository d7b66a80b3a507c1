#include "engine/audio/AudioDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "engine/audio/AudioClip.h"
#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/ModuleOrder.h"
#include "engine/core/Time.h"

namespace engine {

ENGINE_MODULE(AudioDevice, ModuleOrder::kAudio);

namespace {

// What OpenAL Soft calls the output of its null backend (ALSOFT_DRIVERS=null).
constexpr std::string_view kNullBackendDevice = "No Output";
// The loopback device is mixed only while its output is recorded; its context needs a format.
constexpr int kLoopbackFrequency = 8000;
constexpr int kLoopbackChannels = 1;
// Sources the loopback context offers, more than the game plays at once.
constexpr int kLoopbackMonoSources = 64;
constexpr int kLoopbackStereoSources = 8;

// process-wide: numbers the devices of every App, so an OpenAL name outlives none of them.
std::uint64_t nextGeneration = 1;
// process-wide: OpenAL opens one device per process; the App that opened it closes it.
AudioDevice* openDevice = nullptr;
// process-wide: set once no backend could open: OpenAL picks its backends once per process.
bool backendsFailed = false;
// process-wide: set from the command line before any App. Headless runs advance their sources
// on the game's clock instead of opening a sound device.
bool silentMixer = false;
// process-wide: set with the silent mixer. Where the silent mix is recorded; empty for nowhere.
std::filesystem::path recording;

// Whether this machine may have a sound output; without one the null backend is chosen
// up front, before OpenAL picks its backends for the process.
bool SoundOutputLikely() {
#if defined(__linux__) && !defined(__ANDROID__)
  // The error_code overloads keep a failed file check from throwing; it just counts as not found.
  // Either ALSA's device folder, a PulseAudio server setting, or a PulseAudio or PipeWire socket
  // in the user's runtime folder is enough.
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

// Seconds of the clip in the source's buffer.
float LengthOf(ALuint source) {
  ALint buffer = 0;
  alGetSourcei(source, AL_BUFFER, &buffer);
  ALint bytes = 0;
  ALint channels = 0;
  ALint bits = 0;
  ALint frequency = 0;
  const auto name = static_cast<ALuint>(buffer);
  alGetBufferi(name, AL_SIZE, &bytes);
  alGetBufferi(name, AL_CHANNELS, &channels);
  alGetBufferi(name, AL_BITS, &bits);
  alGetBufferi(name, AL_FREQUENCY, &frequency);
  const int frameBytes = channels * bits / 8;
  if (frameBytes <= 0 || frequency <= 0) return 0;
  return static_cast<float>(bytes / frameBytes) / static_cast<float>(frequency);
}

// A buffer holding `pcm`; 0 when it cannot be made.
ALuint MakeBuffer(const PcmData& pcm) {
  const size_t bytes = pcm.samples.size() * sizeof(std::int16_t);
  if ((pcm.channels != 1 && pcm.channels != 2) || pcm.frequency <= 0 || bytes > INT_MAX) return 0;
  alGetError();
  ALuint buffer = 0;
  alGenBuffers(1, &buffer);
  alBufferData(buffer, pcm.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16,
               pcm.samples.data(), static_cast<ALsizei>(bytes), pcm.frequency);
  if (alGetError() == AL_NO_ERROR) return buffer;
  alDeleteBuffers(1, &buffer);
  return 0;
}

PcmData SilenceOf(const AudioClip& clip) {
  const auto channels = static_cast<size_t>(std::max(clip.channels(), 0));
  return {clip.channels(), clip.frequency(), std::vector<std::int16_t>(clip.samples() * channels)};
}

std::string NameOf(ALCdevice* device) {
  const ALCchar* name = alcGetString(device, ALC_ALL_DEVICES_SPECIFIER);
  return name ? name : "";
}

}  // namespace

AudioDevice::AudioDevice() {
  sources_.reserve(kReservedSources);
  silentVoices_.reserve(kLoopbackMonoSources + kLoopbackStereoSources);
}

AudioDevice::~AudioDevice() {
  Close();
}

AudioDevice* AudioDevice::Get() {
  if (!App::Exists()) return nullptr;
  auto* module = App::Get().GetModule<AudioDevice>();
  if (!module) return nullptr;
  if (!module->openTried_) {
    // Set before opening, so a failed attempt is not repeated, and logged again, on every call.
    module->openTried_ = true;
    module->Open();
  }
  return module->context_ ? module : nullptr;
}

AudioDevice* AudioDevice::Opened(std::uint64_t generation) {
  return openDevice && openDevice->generation_ == generation ? openDevice : nullptr;
}

void AudioDevice::UseNullDevice() {
  // The last argument replaces any value already in the environment.
  setenv("ALSOFT_DRIVERS", "null", 1);
}

void AudioDevice::UseSilentMixer(bool use) {
  silentMixer = use;
  if (!use) return;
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
    Log::Info("Audio: playing silently on the game clock; no sound device opened");
  } else if (loopback_) {
    Log::Info("Audio: no sound device could be opened; using the null device (no sound output)");
  } else if (nullDevice_) {
    Log::Info("Audio: using the null device (no sound output)");
  } else {
    Log::Info("Audio: using the sound device \"" + deviceName_ + "\"");
  }
}

void AudioDevice::OpenOutput() {
  // The variable must be set before alcOpenDevice, which is when OpenAL reads its driver list. A
  // list already in the environment is left alone.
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
  silentVoices_.clear();
  context_ = nullptr;
  device_ = nullptr;
}

ALuint AudioDevice::CreateSource() {
  // Clears any older error, so the check below sees only the result of alGenSources.
  alGetError();
  ALuint source = 0;
  alGenSources(1, &source);
  if (alGetError() != AL_NO_ERROR) return 0;
  sources_.push_back(source);
  return source;
}

void AudioDevice::DeleteSource(ALuint source) {
  std::erase_if(silentVoices_,
                [source](const SilentVoice& voice) { return voice.source == source; });
  if (std::erase(sources_, source) > 0) alDeleteSources(1, &source);
}

void AudioDevice::Started(ALuint source, float seconds) {
  if (!loopback_) return;
  for (SilentVoice& voice : silentVoices_) {
    if (voice.source != source) continue;
    voice.seconds = seconds;
    voice.length = LengthOf(source);
    return;
  }
  silentVoices_.push_back({source, seconds, LengthOf(source)});
}

std::optional<float> AudioDevice::SilentTime(ALuint source) const {
  ALint state = AL_STOPPED;
  alGetSourcei(source, AL_SOURCE_STATE, &state);
  // A source stopped since the last frame has left its clip already.
  if (state != AL_PLAYING && state != AL_PAUSED) return std::nullopt;
  for (const SilentVoice& voice : silentVoices_) {
    if (voice.source == source) return voice.seconds;
  }
  return std::nullopt;
}

ALuint AudioDevice::BufferOf(const AudioClip& clip) {
  if (auto found = buffers_.find(clip.instanceId()); found != buffers_.end()) {
    return found->second.buffer;
  }
  // Nothing mixes the loopback device unless it is recorded: silence of the clip's length
  // plays the same, and an Ogg clip is never decoded.
  const ALuint buffer =
      loopback_ && !recorder_ ? MakeBuffer(SilenceOf(clip)) : MakeBuffer(clip.pcm());
  // A clip that fails is remembered too, so it is reported once.
  if (!buffer) Log::Error("Audio: clip \"" + clip.name() + "\" cannot be played");
  buffers_.emplace(clip.instanceId(), Upload{clip.weak_from_this(), buffer});
  return buffer;
}

void AudioDevice::BeforeUpdate() {
  if (!context_) return;
  if (recorder_) MixLoopback();
  if (loopback_) AdvanceSilently();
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

void AudioDevice::AdvanceSilently() {
  // At most one second per frame, as far as a mix would have gone.
  const float seconds = std::min(static_cast<float>(Time::unscaledDeltaTime()), 1.0f);
  std::erase_if(silentVoices_, [seconds](SilentVoice& voice) { return !Advance(voice, seconds); });
}

bool AudioDevice::Advance(SilentVoice& voice, float seconds) {
  ALint state = AL_STOPPED;
  alGetSourcei(voice.source, AL_SOURCE_STATE, &state);
  if (state == AL_PAUSED) return true;
  if (state != AL_PLAYING) return false;
  ALfloat pitch = 1;
  alGetSourcef(voice.source, AL_PITCH, &pitch);
  voice.seconds += seconds * pitch;
  if (voice.seconds < voice.length) return true;
  ALint looping = AL_FALSE;
  alGetSourcei(voice.source, AL_LOOPING, &looping);
  if (looping && voice.length > 0) {
    voice.seconds = std::fmod(voice.seconds, voice.length);
    return true;
  }
  alSourceStop(voice.source);
  return false;
}

void AudioDevice::FreeUnusedBuffers() {
  for (auto entry = buffers_.begin(); entry != buffers_.end();) {
    // The weak pointer expires when the last owner lets the clip go, so the table itself keeps no
    // clip alive.
    if (!entry->second.clip.expired()) {
      ++entry;
      continue;
    }
    if (entry->second.buffer) alDeleteBuffers(1, &entry->second.buffer);
    entry = buffers_.erase(entry);
  }
}

}  // namespace engine
