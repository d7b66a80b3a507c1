#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/assets/Asset.h"
#include "engine/audio/PcmData.h"

namespace engine {

// A sound held in memory: a WAV (8- or 16-bit PCM) or Ogg Vorbis asset, mono or stereo. The
// audio device uploads it on first play.
class AudioClip : public Asset {
 public:
  static constexpr std::array<std::string_view, 2> kExtensions{".wav", ".ogg"};
  // Null, with a log line, when the file is missing or is not a sound we read.
  static std::shared_ptr<AudioClip> LoadFromFile(const std::filesystem::path& file);

  explicit AudioClip(PcmData pcm) : pcm_(std::move(pcm)) {}

  // Seconds.
  float length() const;
  int frequency() const { return pcm_.frequency; }
  int channels() const { return pcm_.channels; }
  // Sample frames (one sample per channel).
  size_t samples() const { return pcm_.frames(); }
  const PcmData& pcm() const { return pcm_; }

 private:
  PcmData pcm_;
};

}  // namespace engine
