/*
 * Encodes the whole image in memory and only then hands the bytes to AtomicFile, so a failed
 * encoding never touches the target file.
 */
#include "engine/render/PngWriter.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"

namespace engine {

namespace {

// Callback for stb, which may deliver the PNG in several pieces; context is the string that
// collects them.
void Append(void* context, void* data, int size) {
  static_cast<std::string*>(context)->append(static_cast<const char*>(data),
                                             static_cast<size_t>(size));
}

}  // namespace

bool PngWriter::WriteBottomUpRgb(const std::filesystem::path& file, int width, int height,
                                 const std::vector<std::uint8_t>& pixels) {
  constexpr int kChannels = 3;
  const int stride = width * kChannels;
  if (width <= 0 || height <= 0 || pixels.size() < static_cast<size_t>(stride) * height) {
    Log::Error("PNG " + file.string() + ": no image to write");
    return false;
  }
  std::string bytes;
  // PNG stores the top row first. The flag is global to stb_image_write, so it is set before each
  // write.
  stbi_flip_vertically_on_write(1);
  const int encoded =
      stbi_write_png_to_func(Append, &bytes, width, height, kChannels, pixels.data(), stride);
  if (!encoded || !AtomicFile::Write(file, bytes)) {
    Log::Error("PNG " + file.string() + " cannot be written");
    return false;
  }
  return true;
}

}  // namespace engine
