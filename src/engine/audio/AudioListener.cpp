/*
 * Keeps the listener volume in the running App's AudioDevice module and reads as 1 without one.
 */
#include "engine/audio/AudioListener.h"

#include <algorithm>

#include "engine/assets/ComponentRegistry.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/App.h"
#include "engine/core/Log.h"

REGISTER_COMPONENT_AS(engine::AudioListener, "AudioListener");

namespace engine {

namespace {

// Unlike AudioDevice::Get(), this lookup does not open the device.
AudioDevice* RunningDevice() {
  return App::Exists() ? App::Get().GetModule<AudioDevice>() : nullptr;
}

}  // namespace

float AudioListener::volume() {
  const AudioDevice* device = RunningDevice();
  return device ? device->listenerVolume() : 1;
}

void AudioListener::SetVolume(float volume) {
  AudioDevice* device = RunningDevice();
  if (!device) {
    Log::Warning("No App runs: the listener volume stays as it is");
    return;
  }
  device->SetListenerVolume(std::clamp(volume, 0.0f, 1.0f));
  // Sources carry the listener volume in their own gain, so storing it alone would not change
  // them.
  AudioSource::ApplyListenerVolume();
}

}  // namespace engine
