#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/audio/PcmData.h"

namespace engine {

// Decodes Ogg Vorbis files, mono or stereo, with stb_vorbis.
class OggReader {
 public:
  // What the stream's headers say, read without decoding it.
  struct Info {
    int channels = 0;
    int frequency = 0;
    std::size_t frames = 0;
  };

  // The stream's format and length, or nullopt with the reason in `error`.
  static std::optional<Info> ReadInfo(std::string_view bytes, std::string& error);
  // The decoded sound, or nullopt with the reason in `error`.
  static std::optional<PcmData> Read(std::string_view bytes, std::string& error);
};

}  // namespace engine
