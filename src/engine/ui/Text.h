#pragma once

#include <memory>
#include <string>

#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace engine {

// A run of text in one font, size and colour, laid out in its rectangle. Without a font it
// uses DejaVuSans; with a font that could not be loaded it draws nothing.
class Text : public Graphic {
 public:
  enum class HorizontalWrapMode { Wrap = 0, Overflow = 1 };
  enum class VerticalWrapMode { Truncate = 0, Overflow = 1 };

  std::string text;
  std::shared_ptr<Font> font;
  // Height of the em square, in canvas units.
  int fontSize = 14;
  TextAnchor alignment = TextAnchor::UpperLeft;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow = VerticalWrapMode::Overflow;
  float lineSpacing = 1;

  template <class F>
  void Fields(F& f) {
    Graphic::Fields(f);
    f("text", text);
    f("font", font);
    f("fontSize", fontSize);
    f("alignment", alignment);
    f("horizontalOverflow", horizontalOverflow);
    f("verticalOverflow", verticalOverflow);
    f("lineSpacing", lineSpacing);
  }

  // The height all lines take at the rectangle's width, and the width of the longest line.
  float preferredHeight();
  float preferredWidth();
  // The foot of a caret before code point `index`, in the rectangle's local space, and the
  // height of a line.
  glm::vec2 CaretPosition(size_t index);
  float lineHeight();

  std::shared_ptr<Texture> mainTexture() const override;
  void OnPopulateMesh(VertexHelper& mesh) override;

 protected:
  std::size_t MeshStateHash() const override;

 private:
  Font* EffectiveFont() const;
  // Lays the text out in `area` at `pixelsPerUnit`; false without a font.
  bool Layout(const Rect& area, float pixelsPerUnit);
  // Lays out as the rectangle and canvas stand now.
  bool LayoutNow();

  std::u32string codepoints_;
  TextLayout layout_;
};

}  // namespace engine
