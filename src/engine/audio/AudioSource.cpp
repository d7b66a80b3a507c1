/*
 * Plays clips through OpenAL sources that the component makes on first use and holds until
 * Release. Setters limit and store a value, then push it to the live sources, while Play and
 * PlayOneShot fetch the clip's buffer from the AudioDevice and start a source with the stored
 * values. The OpenAL names belong to one device, recorded in deviceGeneration_, so later calls
 * first ask AudioDevice::Opened with that number and leave OpenAL alone when it gives null.
 * Sources on the Audible list also get a fresh gain when the listener volume changes.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/ComponentRegistry.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

REGISTER_COMPONENT_AS(engine::AudioSource, "AudioSource");

namespace engine {

namespace {

// The floor for pitch: SetPitch(0) and negative values both end up as 0.01.
constexpr float kMinPitch = 0.01f;

// Sources that hold OpenAL sources, so that a listener volume change reaches them.
std::vector<AudioSource*>& Audible() {
  // process-wide: a source leaves when its OpenAL source goes, which is with its App's device.
  static std::vector<AudioSource*> sources;
  return sources;
}

ALint StateOf(ALuint source) {
  // A failed query leaves the variable untouched, so the source then reads as not playing.
  ALint state = AL_INITIAL;
  alGetSourcei(source, AL_SOURCE_STATE, &state);
  return state;
}

// Paused counts as busy, so SetTime can also move a paused clip.
bool Busy(ALuint source) {
  const ALint state = StateOf(source);
  return state == AL_PLAYING || state == AL_PAUSED;
}

// Plain, unpositioned playback: at the listener, with no distance attenuation.
void MakeUnpositioned(ALuint source) {
  alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
  alSource3f(source, AL_POSITION, 0, 0, 0);
  alSourcef(source, AL_ROLLOFF_FACTOR, 0);
}

}  // namespace

AudioSource::~AudioSource() {
  Release();
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
  if (clip == clip_) return;
  if (main_ && AudioDevice::Opened(deviceGeneration_)) {
    // OpenAL refuses a new AL_BUFFER on a playing or paused source, so the stop has to come first.
    // The new clip's buffer is attached by the next Play.
    alSourceStop(main_);
    alSourcei(main_, AL_BUFFER, 0);
  }
  clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
  // NaN needs its own case: its comparisons are all false, so std::clamp would pass it on to
  // OpenAL. It becomes silence.
  volume_ = std::isnan(volume) ? 0 : std::clamp(volume, 0.0f, 1.0f);
  ApplyGain();
}

void AudioSource::SetPitch(float pitch) {
  // std::max would return a NaN pitch unchanged, so NaN becomes normal speed.
  pitch_ = std::isnan(pitch) ? 1 : std::max(pitch, kMinPitch);
  ApplyPitch();
}

void AudioSource::SetLoop(bool loop) {
  loop_ = loop;
  // Only the main source loops; one-shots never get AL_LOOPING.
  if (main_ && AudioDevice::Opened(deviceGeneration_)) alSourcei(main_, AL_LOOPING, loop_);
}

void AudioSource::SetIgnoreListenerVolume(bool ignore) {
  ignoreListenerVolume_ = ignore;
  ApplyGain();
}

// With volume 0.5 and a listener volume of 0.4 this gives 0.2, or 0.5 when the listener is
// ignored.
float AudioSource::effectiveGain() const {
  return ignoreListenerVolume_ ? volume_ : volume_ * AudioListener::volume();
}

void AudioSource::Play() {
  if (!clip_ || !ReadyToPlay()) return;
  // MainSource goes first because on first use it sets deviceGeneration_, which the next line
  // passes to Opened.
  const ALuint source = MainSource();
  const ALuint buffer = source ? AudioDevice::Opened(deviceGeneration_)->BufferOf(*clip_) : 0;
  if (!buffer) return;
  // Stopping makes a playing or paused clip start over, and lets the buffer be replaced.
  alSourceStop(source);
  alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
  alSourcei(source, AL_LOOPING, loop_);
  alSourcePlay(source);
  AudioDevice::Opened(deviceGeneration_)->Started(source, 0);
}

void AudioSource::Stop() {
  if (!AudioDevice::Opened(deviceGeneration_)) return;
  if (main_) alSourceStop(main_);
  // The voices stay in the list for FreeOneShot to reuse; only their buffers and their hold on the
  // clips are given up.
  for (OneShot& oneShot : oneShots_) {
    alSourceStop(oneShot.source);
    alSourcei(oneShot.source, AL_BUFFER, 0);
    oneShot.clip.reset();
  }
}

void AudioSource::Pause() {
  if (main_ && AudioDevice::Opened(deviceGeneration_) && StateOf(main_) == AL_PLAYING) {
    alSourcePause(main_);
  }
}

void AudioSource::UnPause() {
  // Only a paused source resumes here: alSourcePlay would restart a playing one and start a
  // stopped one from the beginning.
  if (main_ && AudioDevice::Opened(deviceGeneration_) && StateOf(main_) == AL_PAUSED) {
    alSourcePlay(main_);
  }
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
  if (!clip || !ReadyToPlay()) return;
  AudioDevice* device = AudioDevice::Get();
  OneShot* oneShot = device ? FreeOneShot() : nullptr;
  const ALuint buffer = oneShot ? device->BufferOf(*clip) : 0;
  if (!buffer) return;
  // The voice shares ownership of the clip while it plays. The move comes after BufferOf, which
  // still reads the clip.
  oneShot->clip = std::move(clip);
  // The scale is stored so that ApplyGain can work out the gain again later. It has no upper limit
  // here: scale 2 at a gain of 0.4 asks for 0.8.
  oneShot->volumeScale = std::isnan(volumeScale) ? 0 : std::max(volumeScale, 0.0f);
  alSourcei(oneShot->source, AL_BUFFER, static_cast<ALint>(buffer));
  alSourcef(oneShot->source, AL_GAIN, effectiveGain() * oneShot->volumeScale);
  alSourcef(oneShot->source, AL_PITCH, pitch_);
  alSourcePlay(oneShot->source);
  device->Started(oneShot->source, 0);
}

bool AudioSource::isPlaying() const {
  return main_ && AudioDevice::Opened(deviceGeneration_) && StateOf(main_) == AL_PLAYING;
}

float AudioSource::time() const {
  const AudioDevice* device = main_ ? AudioDevice::Opened(deviceGeneration_) : nullptr;
  if (!device) return 0;
  // A time supplied by the device takes precedence over OpenAL's own offset.
  if (const auto silent = device->SilentTime(main_)) return *silent;
  ALfloat seconds = 0;
  alGetSourcef(main_, AL_SEC_OFFSET, &seconds);
  return seconds;
}

void AudioSource::SetTime(float seconds) {
  // A clip is required because its length is the upper limit: 12 seconds in an 8 second clip
  // becomes 8.
  AudioDevice* device = main_ && clip_ ? AudioDevice::Opened(deviceGeneration_) : nullptr;
  if (!device || !Busy(main_)) return;
  const float clamped = std::clamp(seconds, 0.0f, clip_->length());
  alSourcef(main_, AL_SEC_OFFSET, clamped);
  device->Started(main_, clamped);
}

void AudioSource::Awake() {
  // Prefab values get the same limits as the setters give.
  SetVolume(volume_);
  SetPitch(pitch_);
}

void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
  Stop();
}

void AudioSource::OnDestroy() {
  Release();
}

void AudioSource::ApplyListenerVolume() {
  for (AudioSource* source : Audible()) source->ApplyGain();
}

bool AudioSource::ReadyToPlay() const {
  if (isActiveAndEnabled()) return true;
  Log::Warning("Audio source on \"" + (gameObject() ? gameObject()->name() : "") +
               "\" is disabled and cannot play");
  return false;
}

ALuint AudioSource::MainSource() {
  if (main_) return main_;
  AudioDevice* device = AudioDevice::Get();
  if (!device) return 0;
  // Zero means this component has not joined Audible yet. MainSource or FreeOneShot joins it,
  // whichever runs first, so it is listed once.
  if (!deviceGeneration_) {
    deviceGeneration_ = device->generation();
    Audible().push_back(this);
  }
  main_ = device->CreateSource();
  if (!main_) {
    Log::Warning("Audio: no free audio source for \"" + clip_->name() + "\"");
    return 0;
  }
  MakeUnpositioned(main_);
  ApplyGain();
  ApplyPitch();
  return main_;
}

AudioSource::OneShot* AudioSource::FreeOneShot() {
  // Kept in the order they started, so the front is the oldest.
  for (auto found = oneShots_.begin(); found != oneShots_.end(); ++found) {
    if (!Busy(found->source)) {
      alSourcei(found->source, AL_BUFFER, 0);
      found->clip.reset();
      // The reused voice goes last, as the newest: with A, B, C and B finished, the order becomes
      // A, C, B.
      std::rotate(found, found + 1, oneShots_.end());
      return &oneShots_.back();
    }
  }
  AudioDevice* device = AudioDevice::Get();
  if (!deviceGeneration_) {
    deviceGeneration_ = device->generation();
    Audible().push_back(this);
  }
  const ALuint source = device->CreateSource();
  if (!source) {
    // The device has no sources left: the one-shot started first makes way.
    if (oneShots_.empty()) return nullptr;
    OneShot& oldest = oneShots_.front();
    alSourceStop(oldest.source);
    alSourcei(oldest.source, AL_BUFFER, 0);
    std::rotate(oneShots_.begin(), oneShots_.begin() + 1, oneShots_.end());
    return &oneShots_.back();
  }
  MakeUnpositioned(source);
  if (oneShots_.empty()) oneShots_.reserve(kReservedOneShots);
  // The returned pointer refers into the vector, so it holds only until the list next grows or is
  // reordered.
  oneShots_.push_back({source, nullptr, 1});
  return &oneShots_.back();
}

void AudioSource::ApplyGain() const {
  if (!AudioDevice::Opened(deviceGeneration_)) return;
  if (main_) alSourcef(main_, AL_GAIN, effectiveGain());
  for (const OneShot& oneShot : oneShots_) {
    alSourcef(oneShot.source, AL_GAIN, effectiveGain() * oneShot.volumeScale);
  }
}

void AudioSource::ApplyPitch() const {
  if (!AudioDevice::Opened(deviceGeneration_)) return;
  if (main_) alSourcef(main_, AL_PITCH, pitch_);
  for (const OneShot& oneShot : oneShots_) alSourcef(oneShot.source, AL_PITCH, pitch_);
}

// Runs from OnDestroy and again from the destructor; the first run clears the members, so the
// second finds nothing to delete.
void AudioSource::Release() {
  if (AudioDevice* device = AudioDevice::Opened(deviceGeneration_)) {
    if (main_) device->DeleteSource(main_);
    for (const OneShot& oneShot : oneShots_) device->DeleteSource(oneShot.source);
  }
  if (deviceGeneration_) std::erase(Audible(), this);
  main_ = 0;
  oneShots_.clear();
  deviceGeneration_ = 0;
}

}  // namespace engine
