/*
 * Decodes a whole sound file into PCM held in memory, logging each failure with its reason.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/OggReader.h"
#include "engine/audio/WavReader.h"
#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"

namespace engine {

std::shared_ptr<AudioClip> AudioClip::LoadFromFile(const std::filesystem::path& file) {
  const auto bytes = AtomicFile::Read(file);
  if (!bytes) {
    Log::Error("Audio clip " + file.string() + " cannot be read");
    return nullptr;
  }
  std::string error;
  // Ogg pages begin with these four bytes, so the content picks the reader, not the file
  // extension.
  const bool ogg = bytes->starts_with("OggS");
  std::optional<PcmData> pcm =
      ogg ? OggReader::Read(*bytes, error) : WavReader::Read(*bytes, error);
  if (!pcm) {
    Log::Error("Audio clip " + file.string() + " is not loaded: " + error);
    return nullptr;
  }
  return std::make_shared<AudioClip>(std::move(*pcm));
}

float AudioClip::length() const {
  if (pcm_.frequency <= 0) return 0;
  // 66150 frames at 44100 Hz give 1.5 seconds, whatever the channel count.
  return static_cast<float>(static_cast<double>(samples()) / pcm_.frequency);
}

}  // namespace engine
