#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/Asset.h"
#include "engine/audio/OggReader.h"
#include "engine/audio/PcmData.h"

namespace engine {

// A sound held in memory: a WAV (8- or 16-bit PCM) or Ogg Vorbis asset, mono or stereo. An Ogg
// clip keeps its stream and is decoded when its samples are first asked for (a headless run
// never asks). The audio device uploads it on first play.
class AudioClip : public Asset {
 public:
  static constexpr std::array<std::string_view, 2> kExtensions{".wav", ".ogg"};
  // Null, with a log line, when the file is missing or is not a sound we read.
  static std::shared_ptr<AudioClip> LoadFromFile(const std::filesystem::path& file);

  explicit AudioClip(PcmData pcm);
  AudioClip(std::string ogg, const OggReader::Info& info);

  // Seconds.
  float length() const;
  int frequency() const { return frequency_; }
  int channels() const { return channels_; }
  // Sample frames (one sample per channel).
  size_t samples() const { return frames_; }
  // The samples, decoded on the first call; none, with a log line, when the stream turns out
  // not to decode.
  const PcmData& pcm() const;

 private:
  void Decode() const;

  int channels_ = 0;
  int frequency_ = 0;
  size_t frames_ = 0;
  // The Ogg stream until it is decoded.
  mutable std::string ogg_;
  mutable std::optional<PcmData> pcm_;
};

}  // namespace engine
