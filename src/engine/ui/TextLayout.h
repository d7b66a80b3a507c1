#pragma once

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/core/RectTransform.h"

namespace engine {

class Font;

// Where text sits in its rectangle: rows upper, middle, lower; columns left, centre, right.
enum class TextAnchor {
  UpperLeft = 0,
  UpperCenter = 1,
  UpperRight = 2,
  MiddleLeft = 3,
  MiddleCenter = 4,
  MiddleRight = 5,
  LowerLeft = 6,
  LowerCenter = 7,
  LowerRight = 8,
};

// Breaks text into lines and places its glyphs in a rectangle, in the rectangle's local units.
class TextLayout {
 public:
  struct Settings {
    // The size glyphs are rendered at, and the units one of its pixels covers.
    int pixelSize = 14;
    float unitsPerPixel = 1;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    // Drops the lines that do not fit the rectangle's height.
    bool truncate = false;
    float lineSpacing = 1;
  };
  struct PlacedGlyph {
    glm::vec2 min;
    glm::vec2 max;
    glm::vec4 uv;
  };

  void Build(Font& font, const std::u32string& text, const Rect& area, const Settings& settings);

  const std::vector<PlacedGlyph>& glyphs() const { return glyphs_; }
  float lineHeight() const { return lineHeight_; }
  // Height of all lines, truncation aside; width of the longest line without wrapping.
  float preferredHeight() const { return preferredHeight_; }
  float preferredWidth() const { return preferredWidth_; }
  // The foot of a caret standing before character `index` (after the last for the size).
  glm::vec2 CaretPosition(size_t index) const;

 private:
  struct Line {
    size_t begin;
    size_t end;
    float width;
  };

  void MeasureAdvances(Font& font, const std::u32string& text, const Settings& settings);
  void BreakLines(const std::u32string& text, float maxWidth, bool wrap);
  float LineWidth(size_t begin, size_t end, const std::u32string& text) const;
  float LineX(const Line& line) const;
  float LineBaseline(size_t line) const;

  std::vector<float> advances_;
  std::vector<Line> lines_;
  std::vector<PlacedGlyph> glyphs_;
  Rect area_;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  float ascent_ = 0;
  float descent_ = 0;
  float lineHeight_ = 0;
  float preferredHeight_ = 0;
  float preferredWidth_ = 0;
  float blockTop_ = 0;
};

}  // namespace engine
