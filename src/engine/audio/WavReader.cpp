/*
 * Walks the chunks of a RIFF/WAVE file held in memory and turns its first data chunk into 16-bit
 * samples. The format chunk has to come first, because its checked Format tells ReadSamples how to
 * cut the bytes. Reading ends at the data chunk, so whatever follows it is ignored.
 */
#include "engine/audio/WavReader.h"

#include <cstdint>

namespace engine {

namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;
constexpr int kMaxFrequency = 384000;

// Little-endian reads over a byte range; every read is bounds-checked by the caller.
std::uint32_t ReadU32(std::string_view bytes, size_t at) {
  std::uint32_t value = 0;
  // Goes from the highest byte down: the bytes 44 AC 00 00 give 0xAC44, which is 44100. The cast
  // to uint8_t keeps bytes of 0x80 and up from sign-extending.
  for (int i = 3; i >= 0; --i) value = (value << 8) | static_cast<std::uint8_t>(bytes[at + i]);
  return value;
}

std::uint16_t ReadU16(std::string_view bytes, size_t at) {
  return static_cast<std::uint16_t>(static_cast<std::uint8_t>(bytes[at]) |
                                    static_cast<std::uint8_t>(bytes[at + 1]) << 8);
}

struct Format {
  std::uint16_t tag = 0;
  int channels = 0;
  int frequency = 0;
  int blockAlign = 0;
  int bits = 0;
};

// A returned format has a block alignment of 1, 2 or 4, so ReadSamples can divide by it.
std::optional<Format> ReadFormat(std::string_view chunk, std::string& error) {
  if (chunk.size() < 16) {
    error = "its format chunk is too short";
    return std::nullopt;
  }
  // A rate above the int range turns negative here and is refused by the range check below.
  Format format{ReadU16(chunk, 0), ReadU16(chunk, 2), static_cast<int>(ReadU32(chunk, 4)),
                ReadU16(chunk, 12), ReadU16(chunk, 14)};
  // The extensible header names the real format in the first two bytes of its sub-format.
  if (format.tag == kFormatExtensible && chunk.size() >= 26) format.tag = ReadU16(chunk, 24);
  if (format.tag != kFormatPcm) {
    error = "it is not integer PCM (format " + std::to_string(format.tag) + ")";
  } else if (format.channels < 1 || format.channels > 2) {
    error = "it has " + std::to_string(format.channels) + " channels; mono or stereo only";
  } else if (format.bits != 8 && format.bits != 16) {
    error = "it has " + std::to_string(format.bits) + "-bit samples; 8 or 16 only";
  } else if (format.frequency <= 0 || format.frequency > kMaxFrequency) {
    error = "its sample rate " + std::to_string(format.frequency) + " is out of range";
  } else if (format.blockAlign != format.channels * format.bits / 8) {
    error = "its block alignment does not match its channels and sample size";
  } else {
    return format;
  }
  return std::nullopt;
}

std::vector<std::int16_t> ReadSamples(std::string_view data, const Format& format) {
  const size_t bytesPerSample = static_cast<size_t>(format.bits / 8);
  // A truncated file keeps its whole frames.
  const size_t count = data.size() / format.blockAlign * format.channels;
  // Ten bytes of 16-bit stereo hold 10 / 4 = 2 whole frames, so 4 samples; the last two bytes are
  // dropped.
  std::vector<std::int16_t> samples(count);
  for (size_t i = 0; i < count; ++i) {
    // Scaling by 256 spreads 8-bit samples over the 16-bit range: 0 becomes -32768 and 255 becomes
    // 32512.
    if (bytesPerSample == 1) {
      // 8-bit samples are unsigned around 128.
      samples[i] = static_cast<std::int16_t>((static_cast<std::uint8_t>(data[i]) - 128) * 256);
    } else {
      samples[i] = static_cast<std::int16_t>(ReadU16(data, i * 2));
    }
  }
  return samples;
}

}  // namespace

std::optional<PcmData> WavReader::Read(std::string_view bytes, std::string& error) {
  if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") {
    error = "it is not a RIFF/WAVE file";
    return std::nullopt;
  }
  std::optional<Format> format;
  size_t at = 12;
  while (at + 8 <= bytes.size()) {
    const std::string_view id = bytes.substr(at, 4);
    const size_t declared = ReadU32(bytes, at + 4);
    // substr cuts the body at the end of the file, so a declared size that is too large yields a
    // shorter chunk, not a read past the end.
    const std::string_view body = bytes.substr(at + 8, declared);
    if (id == "fmt ") {
      format = ReadFormat(body, error);
      if (!format) return std::nullopt;
    } else if (id == "data") {
      if (!format) {
        error = "its data comes before its format";
        return std::nullopt;
      }
      return PcmData{format->channels, format->frequency, ReadSamples(body, *format)};
    }
    // Chunks are padded to an even size.
    at += 8 + body.size() + (body.size() & 1);
  }
  error = format ? "it has no data chunk" : "it has no format chunk";
  return std::nullopt;
}

}  // namespace engine
