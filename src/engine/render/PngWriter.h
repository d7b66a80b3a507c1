#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace engine {

// Saves images as PNG files.
class PngWriter {
 public:
  // Writes RGB pixels whose rows run from the bottom (as the GPU reads them back); replaces the
  // file atomically. False, with a log line, when it cannot.
  static bool WriteBottomUpRgb(const std::filesystem::path& file, int width, int height,
                               const std::vector<std::uint8_t>& pixels);
};

}  // namespace engine
