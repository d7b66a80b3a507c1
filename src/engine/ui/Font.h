#pragma once

#include <cstdint>
#include <filesystem>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/FieldCodec.h"
#include "engine/render/Texture.h"

namespace engine {

// A TrueType face from the system's font folder, rendered on demand into one atlas texture
// shared by every size: one byte of coverage a pixel, drawn as white with that alpha. Fonts are
// named by file name without extension ("DejaVuSans-Bold").
class Font {
 public:
  // Pixel metrics of one glyph at one size. The bitmap's lower-left corner is `offset` from
  // the pen on the baseline; `uv` holds the lower-left (x, y) and upper-right (z, w) texture
  // coordinates.
  struct Glyph {
    glm::vec2 offset{0.0f};
    glm::vec2 size{0.0f};
    float advance = 0;
    glm::vec4 uv{0.0f};
  };
  // Pixels above and below (negative) the baseline, and the gap between lines.
  struct Metrics {
    float ascent = 0;
    float descent = 0;
    float lineGap = 0;
  };

  static constexpr std::string_view kDefaultName = "DejaVuSans";
  static constexpr int kAtlasSize = 1024;

  // The font of that name, loaded once. When the name is not a plain file name or the file
  // is missing or unreadable, the error is logged once and the font draws nothing.
  static std::shared_ptr<Font> Find(std::string_view name);
  static std::shared_ptr<Font> Default() { return Find(kDefaultName); }
  static const std::filesystem::path& folder();

  const std::string& name() const { return name_; }
  bool loaded() const { return face_ != nullptr; }
  Metrics GetMetrics(int pixelSize) const;
  // Renders the glyph into the atlas the first time it is asked for at that size. An unloaded
  // font has empty glyphs and metrics.
  Glyph GetGlyph(char32_t codepoint, int pixelSize);
  float Kerning(char32_t left, char32_t right, int pixelSize) const;

  const std::shared_ptr<Texture>& texture() const { return texture_; }
  // Null for an unloaded font.
  // Bumped when a full atlas is cleared: glyphs taken earlier are no longer valid.
  std::uint32_t generation() const { return generation_; }

  ~Font();

 private:
  struct Face;

  Font(std::string name, std::vector<unsigned char> data);
  static std::shared_ptr<Font> Load(std::string_view name);
  void ClearAtlas();
  // Packs a width x height block; false when the atlas has no room.
  bool Pack(int width, int height, glm::ivec2& corner);
  Glyph Render(char32_t codepoint, int pixelSize);

  std::string name_;
  std::vector<unsigned char> data_;
  std::unique_ptr<Face> face_;
  std::shared_ptr<Texture> texture_;
  std::unordered_map<std::uint64_t, Glyph> glyphs_;
  std::vector<unsigned char> bitmap_;
  std::uint32_t generation_ = 0;
};

// A font field holds the font's name.
template <>
struct FieldCodec<std::shared_ptr<Font>> {
  static void Read(const nlohmann::ordered_json& value, std::shared_ptr<Font>& member,
                   FieldReadContext& context) {
    if (value.is_string()) {
      member = Font::Find(value.get<std::string>());
    } else if (!value.is_null()) {
      context.Misfit(value, "a font name");
    }
  }
  static void Write(nlohmann::ordered_json& value, const std::shared_ptr<Font>& member) {
    value = member ? nlohmann::ordered_json(member->name()) : nlohmann::ordered_json();
  }
};

}  // namespace engine
