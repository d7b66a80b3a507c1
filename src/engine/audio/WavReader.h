#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/audio/PcmData.h"

namespace engine {

// Reads RIFF/WAVE files of 8- or 16-bit integer PCM, mono or stereo.
class WavReader {
 public:
  // The decoded sound, or nullopt with the reason in `error`.
  static std::optional<PcmData> Read(std::string_view bytes, std::string& error);
};

}  // namespace engine
