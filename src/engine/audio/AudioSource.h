#pragma once

#include <AL/al.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/assets/ReferenceCodecs.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {

// Plays audio clips, not positioned in space: one main clip (Play, Stop, Pause) and any number
// of overlapping one-shots. Volume and pitch apply to everything it plays, at once.
class AudioSource : public Component {
 public:
  ~AudioSource() override;

  const std::shared_ptr<AudioClip>& clip() const { return clip_; }
  // Stops the main clip when it changes.
  void SetClip(std::shared_ptr<AudioClip> clip);
  float volume() const { return volume_; }
  // Clamped to 0..1.
  void SetVolume(float volume);
  float pitch() const { return pitch_; }
  // Playback speed factor; kept above 0.
  void SetPitch(float pitch);
  bool loop() const { return loop_; }
  void SetLoop(bool loop);
  bool ignoreListenerVolume() const { return ignoreListenerVolume_; }
  void SetIgnoreListenerVolume(bool ignore);
  // Plays the clip whenever the source becomes enabled.
  bool playOnAwake = true;

  // The gain it plays at: volume times the listener volume, or the volume alone when it
  // ignores the listener.
  float effectiveGain() const;

  // The main clip from its start.
  void Play();
  // The main clip and every one-shot.
  void Stop();
  void Pause();
  void UnPause();
  // Plays `clip` once over whatever is playing, at volume × volumeScale.
  void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1);
  // Whether the main clip is playing (not paused, not one-shots).
  bool isPlaying() const;
  // Seconds into the main clip; 0 when it is stopped.
  float time() const;
  // Moves a playing or paused main clip to `seconds`.
  void SetTime(float seconds);

  template <class F>
  void Fields(F& f) {
    f("clip", clip_);
    f("volume", volume_);
    f("pitch", pitch_);
    f("loop", loop_);
    f("ignoreListenerVolume", ignoreListenerVolume_);
    f("playOnAwake", playOnAwake);
  }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class AudioListener;

  // One-shot voices a source holds room for once it plays its first.
  static constexpr std::size_t kReservedOneShots = 8;

  struct OneShot {
    ALuint source = 0;
    std::shared_ptr<AudioClip> clip;
    float volumeScale = 1;
  };

  // Re-applies the gain of every source after the listener volume changed.
  static void ApplyListenerVolume();

  // Whether it may start playing now (enabled on an active object); logs why not.
  bool ReadyToPlay() const;
  // The main AL source, made on first use; 0 without a device.
  ALuint MainSource();
  // A finished one-shot voice to reuse, or a new one; null without a device.
  OneShot* FreeOneShot();
  void ApplyGain() const;
  void ApplyPitch() const;
  void Release();

  std::shared_ptr<AudioClip> clip_;
  float volume_ = 1;
  float pitch_ = 1;
  bool loop_ = false;
  bool ignoreListenerVolume_ = false;
  ALuint main_ = 0;
  std::vector<OneShot> oneShots_;
  // The device the AL names above belong to.
  std::uint64_t deviceGeneration_ = 0;
};

}  // namespace engine
