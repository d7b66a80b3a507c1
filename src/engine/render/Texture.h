#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"

namespace engine {

// An image kept in memory; the renderer uploads it and re-uploads after each change.
class Texture : public Asset {
 public:
  enum class Format {
    // Four bytes a pixel: red, green, blue, alpha.
    Rgba8,
    // One byte a pixel, the alpha of white (a font atlas).
    Alpha8,
  };

  static constexpr std::array<std::string_view, 1> kExtensions{".png"};
  static std::shared_ptr<Texture> LoadFromFile(const std::filesystem::path& file);

  Texture(int width, int height, Format format = Format::Rgba8);

  int width() const { return width_; }
  int height() const { return height_; }
  Format format() const { return format_; }
  int bytesPerPixel() const { return format_ == Format::Rgba8 ? 4 : 1; }
  // Rows from the top, bytesPerPixel() bytes per pixel.
  const std::vector<std::uint8_t>& pixels() const { return pixels_; }
  std::vector<std::uint8_t>& EditPixels() {
    ++revision_;
    return pixels_;
  }
  // Bumped by every edit, so the renderer knows when to upload again.
  std::uint32_t revision() const { return revision_; }

 private:
  int width_;
  int height_;
  Format format_;
  std::vector<std::uint8_t> pixels_;
  std::uint32_t revision_ = 1;
};

}  // namespace engine
