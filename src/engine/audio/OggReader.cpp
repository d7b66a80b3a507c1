/*
 * Wraps stb_vorbis to turn an Ogg Vorbis file held in memory into either its format and length or
 * its 16-bit samples. Both entry points refuse oversized input first, then let the library parse
 * the bytes, and check the channel count last. A refusal puts a phrase in the error string and
 * returns nullopt.
 */
#include "engine/audio/OggReader.h"

#include <cstdlib>
#include <limits>

#include <stb/stb_vorbis.h>

namespace engine {

namespace {

bool TooLarge(std::string_view bytes, std::string& error) {
  // stb_vorbis takes the length as an int, so a larger size would not survive the cast.
  if (bytes.size() <= static_cast<size_t>(std::numeric_limits<int>::max())) return false;
  error = "it is too large";
  return true;
}

bool MonoOrStereo(int channels, std::string& error) {
  if (channels == 1 || channels == 2) return true;
  error = "it has " + std::to_string(channels) + " channels; mono or stereo only";
  return false;
}

const unsigned char* DataOf(std::string_view bytes) {
  return reinterpret_cast<const unsigned char*>(bytes.data());
}

}  // namespace

std::optional<OggReader::Info> OggReader::ReadInfo(std::string_view bytes, std::string& error) {
  if (TooLarge(bytes, error)) return std::nullopt;
  int failure = 0;
  stb_vorbis* stream =
      stb_vorbis_open_memory(DataOf(bytes), static_cast<int>(bytes.size()), &failure, nullptr);
  if (!stream) {
    error = "it is not a readable Ogg Vorbis stream";
    return std::nullopt;
  }
  const stb_vorbis_info info = stb_vorbis_get_info(stream);
  // The length has to be read while the stream is open; closing it before the channel check frees
  // it on both outcomes.
  const unsigned int frames = stb_vorbis_stream_length_in_samples(stream);
  stb_vorbis_close(stream);
  if (!MonoOrStereo(info.channels, error)) return std::nullopt;
  return Info{info.channels, static_cast<int>(info.sample_rate), frames};
}

std::optional<PcmData> OggReader::Read(std::string_view bytes, std::string& error) {
  if (TooLarge(bytes, error)) return std::nullopt;
  int channels = 0;
  int frequency = 0;
  short* output = nullptr;
  const int frames = stb_vorbis_decode_memory(DataOf(bytes), static_cast<int>(bytes.size()),
                                              &channels, &frequency, &output);
  if (frames < 0 || !output) {
    error = "it is not a readable Ogg Vorbis stream";
    return std::nullopt;
  }
  std::optional<PcmData> pcm;
  if (MonoOrStereo(channels, error)) {
    // The library counts frames per channel: 1000 stereo frames are 2000 samples.
    pcm =
        PcmData{channels, frequency,
                std::vector<std::int16_t>(output, output + static_cast<size_t>(frames) * channels)};
  }
  // The library allocates the output with malloc and leaves it to the caller, also when the
  // channel count is refused.
  std::free(output);
  return pcm;
}

}  // namespace engine
