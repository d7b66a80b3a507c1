/*
 * Keeps the global listener volume within 0..1 and pushes each change to the audio sources
 * enrolled for playback.
 */
#include "engine/audio/AudioListener.h"

#include <algorithm>

#include "engine/assets/ComponentRegistry.h"
#include "engine/audio/AudioSource.h"

REGISTER_COMPONENT_AS(engine::AudioListener, "AudioListener");

namespace engine {

void AudioListener::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  AudioSource::ApplyListenerVolume();
}

}  // namespace engine
