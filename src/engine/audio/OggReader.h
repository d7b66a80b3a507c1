#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/audio/PcmData.h"

namespace engine {

// Decodes Ogg Vorbis files, mono or stereo, with stb_vorbis.
class OggReader {
 public:
  // The decoded sound, or nullopt with the reason in `error`.
  static std::optional<PcmData> Read(std::string_view bytes, std::string& error);
};

}  // namespace engine
