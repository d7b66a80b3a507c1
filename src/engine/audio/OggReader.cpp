/*
 * Decodes a whole in-memory Ogg Vorbis stream with one library call and copies the result into a
 * PcmData.
 */
#include "engine/audio/OggReader.h"

#include <cstdlib>
#include <limits>

#include <stb/stb_vorbis.h>

namespace engine {

std::optional<PcmData> OggReader::Read(std::string_view bytes, std::string& error) {
  // stb_vorbis takes the length as an int, so a larger size would be mangled by the cast below.
  if (bytes.size() > static_cast<size_t>(std::numeric_limits<int>::max())) {
    error = "it is too large";
    return std::nullopt;
  }
  int channels = 0;
  int frequency = 0;
  short* output = nullptr;
  const int frames =
      stb_vorbis_decode_memory(reinterpret_cast<const unsigned char*>(bytes.data()),
                               static_cast<int>(bytes.size()), &channels, &frequency, &output);
  if (frames < 0 || !output) {
    error = "it is not a readable Ogg Vorbis stream";
    return std::nullopt;
  }
  std::optional<PcmData> pcm;
  if (channels < 1 || channels > 2) {
    error = "it has " + std::to_string(channels) + " channels; mono or stereo only";
  } else {
    pcm =
        PcmData{channels, frequency,
                std::vector<std::int16_t>(output, output + static_cast<size_t>(frames) * channels)};
  }
  // The library allocates the buffer with malloc; it is released here for refused channel counts
  // too, after the samples were copied.
  std::free(output);
  return pcm;
}

}  // namespace engine
