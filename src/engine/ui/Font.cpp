/*
 * Loads TrueType files by name and rasterises their glyphs on demand with stb_truetype into one
 * single-channel atlas per font. Find caches what Load returns, and the constructor leaves a font
 * unloaded when its bytes cannot be parsed. GetGlyph answers from its map or has Render pack, draw
 * and copy a new glyph. When the atlas is full it is wiped and generation() changes, so code that
 * keeps glyph coordinates must compare generations and ask for them again.
 */
#include "engine/ui/Font.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <map>

#define STB_RECT_PACK_IMPLEMENTATION
#define STBRP_STATIC
#include <stb/stb_rect_pack.h>
#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb/stb_truetype.h>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr int kMaxPixelSize = 512;
// Empty texels kept around each glyph so that filtering does not bleed between glyphs.
constexpr int kPadding = 1;

// With dots and slashes refused, the name joined to a font folder can only mean a file directly in
// it. The cast is needed because std::isalnum is undefined for negative char values.
bool IsPlainName(std::string_view name) {
  return !name.empty() && name.size() < 128 && std::all_of(name.begin(), name.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_';
  });
}

// The size takes the low 16 bits, which it fits because GetGlyph clamps it first: 'A' (65) at 32
// pixels gives 65 * 65536 + 32 = 4259872.
std::uint64_t GlyphKey(char32_t codepoint, int pixelSize) {
  return (static_cast<std::uint64_t>(codepoint) << 16) | static_cast<std::uint64_t>(pixelSize);
}

}  // namespace

// The packer keeps pointers into `nodes`, and `info` points into the font's data_, so neither
// buffer may be resized or replaced while the face is in use.
struct Font::Face {
  stbtt_fontinfo info{};
  stbrp_context packer{};
  std::vector<stbrp_node> nodes;
};

const std::filesystem::path& Font::folder() {
  static const std::filesystem::path path = "/usr/share/fonts/truetype/dejavu";
  return path;
}

std::shared_ptr<Font> Font::Find(std::string_view name) {
  // process-wide: fonts are read-only files, shared by every App. Failures are remembered too,
  // so each is logged once.
  static std::map<std::string, std::shared_ptr<Font>, std::less<>> fonts;
  if (auto found = fonts.find(name); found != fonts.end()) return found->second;
  std::shared_ptr<Font> font = Load(name);
  fonts.emplace(std::string(name), font);
  return font;
}

std::shared_ptr<Font> Font::Load(std::string_view name) {
  if (!IsPlainName(name)) {
    Log::Error("Font '" + std::string(name) +
               "' is not a font file name; text using it draws nothing");
    return std::shared_ptr<Font>(new Font(std::string(name), {}));
  }
  const std::string fileName = std::string(name) + ".ttf";
  // A font shipped with the assets goes before the system's.
  std::filesystem::path file = Resources::root() / "Fonts" / fileName;
  // With an error code, a failed lookup counts as a missing file instead of throwing, and the
  // system folder is tried.
  std::error_code error;
  if (!std::filesystem::exists(file, error)) file = folder() / fileName;
  std::ifstream stream(file, std::ios::binary);
  std::vector<unsigned char> data;
  if (stream) data.assign(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
  std::shared_ptr<Font> font(new Font(std::string(name), std::move(data)));
  if (!font->loaded()) {
    Log::Error("Font file " + file.string() +
               " is missing or not a TrueType font (install fonts-dejavu-core); text using it "
               "draws nothing");
  }
  return font;
}

// face_ is set only once parsing has succeeded, so loaded() also implies a texture and a ready
// packer. ClearAtlas uses both and must come last.
Font::Font(std::string name, std::vector<unsigned char> data)
    : name_(std::move(name)), data_(std::move(data)) {
  if (data_.empty()) return;
  auto face = std::make_unique<Face>();
  const int offset = stbtt_GetFontOffsetForIndex(data_.data(), 0);
  if (offset < 0 || !stbtt_InitFont(&face->info, data_.data(), offset)) return;
  face->nodes.resize(kAtlasSize);
  face_ = std::move(face);
  texture_ = std::make_shared<Texture>(kAtlasSize, kAtlasSize, Texture::Format::Alpha8);
  ClearAtlas();
}

// Defined here because destroying face_ needs the complete Face type, which the header only
// declares.
Font::~Font() = default;

// The glyph map and the packer must be reset together, or cached glyphs would point at space given
// to others. The texels are zeroed because Render never writes the padding, where old coverage
// would otherwise remain.
void Font::ClearAtlas() {
  glyphs_.clear();
  stbrp_init_target(&face_->packer, kAtlasSize, kAtlasSize, face_->nodes.data(),
                    static_cast<int>(face_->nodes.size()));
  auto& coverage = texture_->EditPixels();
  std::fill(coverage.begin(), coverage.end(), 0);
  ++generation_;
}

Font::Metrics Font::GetMetrics(int pixelSize) const {
  if (!face_) return {};
  int ascent = 0, descent = 0, lineGap = 0;
  stbtt_GetFontVMetrics(&face_->info, &ascent, &descent, &lineGap);
  // Scales font units so that one em spans pixelSize: at 2048 units per em and 32 pixels, the
  // factor is 1/64.
  const float scale = stbtt_ScaleForMappingEmToPixels(&face_->info, static_cast<float>(pixelSize));
  return {ascent * scale, descent * scale, lineGap * scale};
}

float Font::Kerning(char32_t left, char32_t right, int pixelSize) const {
  if (!face_) return 0;
  const float scale = stbtt_ScaleForMappingEmToPixels(&face_->info, static_cast<float>(pixelSize));
  return stbtt_GetCodepointKernAdvance(&face_->info, static_cast<int>(left),
                                       static_cast<int>(right)) *
         scale;
}

Font::Glyph Font::GetGlyph(char32_t codepoint, int pixelSize) {
  if (!face_) return {};
  // Clamping before the key is made lets out-of-range sizes share an entry: 0 is stored as 1, and
  // 900 as 512.
  pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
  const std::uint64_t key = GlyphKey(codepoint, pixelSize);
  if (auto found = glyphs_.find(key); found != glyphs_.end()) return found->second;
  // Render may clear the map, so the new glyph is inserted only afterwards and no iterator is held
  // across the call.
  const Glyph glyph = Render(codepoint, pixelSize);
  return glyphs_.emplace(key, glyph).first->second;
}

bool Font::Pack(int width, int height, glm::ivec2& corner) {
  stbrp_rect rect{};
  rect.w = width;
  rect.h = height;
  if (!stbrp_pack_rects(&face_->packer, &rect, 1)) return false;
  corner = {rect.x, rect.y};
  return true;
}

Font::Glyph Font::Render(char32_t codepoint, int pixelSize) {
  const stbtt_fontinfo& info = face_->info;
  const float scale = stbtt_ScaleForMappingEmToPixels(&info, static_cast<float>(pixelSize));
  // A codepoint the font lacks gives index 0, the font's own missing-glyph shape.
  const int index = stbtt_FindGlyphIndex(&info, static_cast<int>(codepoint));
  int advance = 0, bearing = 0;
  stbtt_GetGlyphHMetrics(&info, index, &advance, &bearing);
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  stbtt_GetGlyphBitmapBox(&info, index, scale, scale, &x0, &y0, &x1, &y1);
  Glyph glyph;
  glyph.advance = advance * scale;
  const int width = x1 - x0;
  const int height = y1 - y0;
  // Glyphs without an outline, such as the space, keep their advance and take no atlas room.
  if (width <= 0 || height <= 0) return glyph;

  glm::ivec2 corner;
  if (!Pack(width + 2 * kPadding, height + 2 * kPadding, corner)) {
    ClearAtlas();
    // A second failure means the block does not fit even an empty atlas; the glyph then still
    // advances the pen but has zero size.
    if (!Pack(width + 2 * kPadding, height + 2 * kPadding, corner)) return glyph;
  }
  bitmap_.assign(static_cast<size_t>(width) * height, 0);
  stbtt_MakeGlyphBitmap(&info, bitmap_.data(), width, height, width, scale, scale, index);
  // Packed corners count rows from the top, as the texture stores them.
  const glm::ivec2 origin = corner + kPadding;
  auto& coverage = texture_->EditPixels();
  for (int row = 0; row < height; ++row) {
    std::copy_n(
        bitmap_.begin() + static_cast<std::ptrdiff_t>(row) * width, width,
        coverage.begin() + static_cast<std::ptrdiff_t>(origin.y + row) * kAtlasSize + origin.x);
  }
  // Bitmap boxes grow downwards from the baseline.
  glyph.offset = {static_cast<float>(x0), static_cast<float>(-y1)};
  glyph.size = {static_cast<float>(width), static_cast<float>(height)};
  const float atlas = static_cast<float>(kAtlasSize);
  // Rows count from the top, so the lower edge has the larger v: a 20x30 glyph at origin (1, 1)
  // gets (1, 31, 21, 1) / 1024.
  glyph.uv = {origin.x / atlas, (origin.y + height) / atlas, (origin.x + width) / atlas,
              origin.y / atlas};
  return glyph;
}

}  // namespace engine
