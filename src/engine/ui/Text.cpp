/*
 * Turns a UTF-8 string into textured quads: it is decoded to code points, laid out in lines, and
 * each placed glyph becomes one quad. The measuring methods and the mesh building share one layout
 * object and each lays out afresh, so its contents belong to whichever ran last.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Utf8.h"

REGISTER_COMPONENT_AS(engine::Text, "Text");

namespace engine {

Font* Text::EffectiveFont() const {
  if (font) return font.get();
  // Created once, on the first call that finds no font, and then shared by all texts without one.
  static const std::shared_ptr<Font> fallback = Font::Default();
  return fallback.get();
}

std::shared_ptr<Texture> Text::mainTexture() const {
  const Font* face = EffectiveFont();
  return face ? face->texture() : nullptr;
}

bool Text::Layout(const Rect& area, float pixelsPerUnit) {
  Font* face = EffectiveFont();
  if (!face || !face->loaded() || fontSize <= 0) return false;
  TextLayout::Settings settings;
  // At least one pixel, since the next step divides by it. A fontSize of 14 at 1.3 pixels per unit
  // gives 18.2, rounded to 18, and then 14 / 18, about 0.778 units per pixel.
  settings.pixelSize = std::max(1, static_cast<int>(std::lround(fontSize * pixelsPerUnit)));
  // Sizes in units follow fontSize exactly, whatever the rounding of the pixel size.
  settings.unitsPerPixel = static_cast<float>(fontSize) / static_cast<float>(settings.pixelSize);
  settings.alignment = alignment;
  settings.wrap = horizontalOverflow == HorizontalWrapMode::Wrap;
  settings.truncate = verticalOverflow == VerticalWrapMode::Truncate;
  settings.lineSpacing = lineSpacing;
  codepoints_.clear();
  utf8::Decode(text, codepoints_);
  layout_.Build(*face, codepoints_, area, settings);
  return true;
}

bool Text::LayoutNow() {
  RectTransform* rect = rectTransform();
  const Canvas* owner = canvas();
  return Layout(rect ? rect->rect() : Rect(), owner ? owner->scaleFactor : 1.0f);
}

float Text::preferredHeight() {
  // Runs a full layout on each call, so fields changed just before are counted.
  return LayoutNow() ? layout_.preferredHeight() : 0.0f;
}
float Text::preferredWidth() {
  return LayoutNow() ? layout_.preferredWidth() : 0.0f;
}
float Text::lineHeight() {
  return LayoutNow() ? layout_.lineHeight() : 0.0f;
}

glm::vec2 Text::CaretPosition(size_t index) {
  return LayoutNow() ? layout_.CaretPosition(index) : glm::vec2(0.0f);
}

void Text::OnPopulateMesh(VertexHelper& mesh) {
  if (!Layout(meshRect(), pixelsPerUnit())) return;
  for (const TextLayout::PlacedGlyph& glyph : layout_.glyphs()) {
    // Corners run bottom left, top left, top right, bottom right. The texture corners follow the
    // same order, with uv.xy at the glyph's min and uv.zw at its max.
    mesh.AddQuad({glyph.min, glm::vec2(glyph.min.x, glyph.max.y), glyph.max,
                  glm::vec2(glyph.max.x, glyph.min.y)},
                 color,
                 {glm::vec2(glyph.uv.x, glyph.uv.y), glm::vec2(glyph.uv.x, glyph.uv.w),
                  glm::vec2(glyph.uv.z, glyph.uv.w), glm::vec2(glyph.uv.z, glyph.uv.y)});
  }
}

std::size_t Text::MeshStateHash() const {
  std::size_t seed = Graphic::MeshStateHash();
  HashValue(seed, text);
  const Font* face = EffectiveFont();
  HashValue(seed, face);
  // Mixed in so that a new generation changes the hash even when the font pointer and the text
  // stay the same.
  HashValue(seed, face ? face->generation() : 0u);
  HashValue(seed, fontSize);
  HashValue(seed, alignment);
  HashValue(seed, horizontalOverflow);
  HashValue(seed, verticalOverflow);
  HashValue(seed, lineSpacing);
  return seed;
}

}  // namespace engine
