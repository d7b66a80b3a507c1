/*
 * Picks the decoder by the file's first bytes, not its extension: "OggS" means Ogg, and everything
 * else is tried as WAV. WAV samples are held from the start, while an Ogg clip holds its stream
 * until pcm() first needs samples.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/WavReader.h"
#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"

namespace engine {

std::shared_ptr<AudioClip> AudioClip::LoadFromFile(const std::filesystem::path& file) {
  auto bytes = AtomicFile::Read(file);
  if (!bytes) {
    Log::Error("Audio clip " + file.string() + " cannot be read");
    return nullptr;
  }
  std::string error;
  if (bytes->starts_with("OggS")) {
    if (const auto info = OggReader::ReadInfo(*bytes, error)) {
      return std::make_shared<AudioClip>(std::move(*bytes), *info);
    }
  } else if (auto pcm = WavReader::Read(*bytes, error)) {
    return std::make_shared<AudioClip>(std::move(*pcm));
  }
  Log::Error("Audio clip " + file.string() + " is not loaded: " + error);
  return nullptr;
}

// pcm_ is declared after the other fields here, so they are read from `pcm` before it is moved
// away.
AudioClip::AudioClip(PcmData pcm)
    : channels_(pcm.channels),
      frequency_(pcm.frequency),
      frames_(pcm.frames()),
      pcm_(std::move(pcm)) {}

AudioClip::AudioClip(std::string ogg, const OggReader::Info& info)
    : channels_(info.channels),
      frequency_(info.frequency),
      frames_(info.frames),
      ogg_(std::move(ogg)) {}

float AudioClip::length() const {
  if (frequency_ <= 0) return 0;
  return static_cast<float>(static_cast<double>(frames_) / frequency_);
}

const PcmData& AudioClip::pcm() const {
  if (!pcm_) Decode();
  return *pcm_;
}

void AudioClip::Decode() const {
  std::string error;
  pcm_ = OggReader::Read(ogg_, error);
  if (!pcm_) {
    Log::Error("Audio clip \"" + name() + "\" cannot be decoded: " + error);
    // Empty samples give pcm() something to return and keep later calls from decoding and logging
    // again.
    pcm_.emplace();
  }
  ogg_ = {};
}

}  // namespace engine
