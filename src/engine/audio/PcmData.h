#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// Decoded sound: interleaved signed 16-bit samples.
struct PcmData {
  int channels = 0;
  int frequency = 0;
  std::vector<std::int16_t> samples;

  // Sample frames: one sample per channel.
  size_t frames() const { return channels > 0 ? samples.size() / channels : 0; }
};

}  // namespace engine
