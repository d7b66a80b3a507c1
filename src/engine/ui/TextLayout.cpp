/*
 * Breaks text into lines and places glyphs, with y growing upward and lines stacking downward.
 * Build measures the advances first, because line breaking, line widths and glyph placement all
 * sum them. The lines and advances stay until the next Build, and CaretPosition reads them.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Font.h"

namespace engine {

namespace {

// Lines may overrun the width by this much before they wrap: rounding, not content.
constexpr float kWidthSlack = 1e-3f;

// The anchors are numbered row by row, three to a row: MiddleRight is 5, so 5 % 3 = 2 gives column
// 1.0 and 5 / 3 gives row 1. The column is the share of the free width left of the line.
float Column(TextAnchor alignment) {
  return static_cast<float>(static_cast<int>(alignment) % 3) * 0.5f;
}
int Row(TextAnchor alignment) {
  return static_cast<int>(alignment) / 3;
}

}  // namespace

void TextLayout::Build(Font& font, const std::u32string& text, const Rect& area,
                       const Settings& settings) {
  area_ = area;
  alignment_ = settings.alignment;
  const float unit = settings.unitsPerPixel;
  const Font::Metrics metrics = font.GetMetrics(settings.pixelSize);
  ascent_ = metrics.ascent * unit;
  descent_ = metrics.descent * unit;
  // The descent is subtracted, being negative below the baseline: ascent 12, descent -3 and gap 1
  // make 16.
  lineHeight_ = (metrics.ascent - metrics.descent + metrics.lineGap) * unit * settings.lineSpacing;

  MeasureAdvances(font, text, settings);
  // This first pass, unwrapped, only serves to find the longest line; the second pass replaces its
  // lines.
  BreakLines(text, 0, false);
  preferredWidth_ = 0;
  for (const Line& line : lines_) preferredWidth_ = std::max(preferredWidth_, line.width);
  BreakLines(text, area.width, settings.wrap);
  // Taken before truncation, so dropped lines still count.
  preferredHeight_ = static_cast<float>(lines_.size()) * lineHeight_;
  if (settings.truncate) {
    // The slack keeps a rounding error from costing a line: a quotient of 2.9999 still yields 3.
    const auto fitting = static_cast<size_t>(
        lineHeight_ > 0 ? std::floor(area.height / lineHeight_ + kWidthSlack) : 0);
    if (lines_.size() > fitting) lines_.resize(fitting);
  }

  // An empty text still has a line for its caret.
  const float block = static_cast<float>(std::max<size_t>(lines_.size(), 1)) * lineHeight_;
  const int row = Row(alignment_);
  // For an area from 0 to 100 and a block of 40, the top is at 100, 70 or 40 for the upper, middle
  // and lower rows.
  blockTop_ = row == 0 ? area.max().y : row == 1 ? area.center().y + block * 0.5f : area.y + block;

  glyphs_.clear();
  for (size_t k = 0; k < lines_.size(); ++k) {
    const Line& line = lines_[k];
    float x = LineX(line);
    const float baseline = LineBaseline(k);
    for (size_t i = line.begin; i < line.end; ++i) {
      const Font::Glyph glyph = font.GetGlyph(text[i], settings.pixelSize);
      if (glyph.size.x > 0 && text[i] != U' ') {
        const glm::vec2 low(x + glyph.offset.x * unit, baseline + glyph.offset.y * unit);
        glyphs_.push_back({low, low + glyph.size * unit, glyph.uv});
      }
      x += advances_[i];
    }
  }
}

void TextLayout::MeasureAdvances(Font& font, const std::u32string& text, const Settings& settings) {
  advances_.resize(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == U'\n') {
      // A newline keeps a slot of zero width so that advances_ is indexed like the text.
      advances_[i] = 0;
      continue;
    }
    float advance = font.GetGlyph(text[i], settings.pixelSize).advance;
    // Kerning towards the next character is folded in, so a width is a plain sum of advances.
    if (i + 1 < text.size()) advance += font.Kerning(text[i], text[i + 1], settings.pixelSize);
    advances_[i] = advance * settings.unitsPerPixel;
  }
}

void TextLayout::BreakLines(const std::u32string& text, float maxWidth, bool wrap) {
  lines_.clear();
  if (text.empty()) return;
  size_t begin = 0;
  float width = 0;
  // The last space of the current line, where it may break.
  size_t space = text.size();
  for (size_t i = 0; i < text.size(); ++i) {
    const char32_t c = text[i];
    if (c == U'\n') {
      // The newline belongs to no line: "a\nb" gives [0, 1) and [2, 3).
      lines_.push_back({begin, i, LineWidth(begin, i, text)});
      begin = i + 1;
      width = 0;
      space = text.size();
      continue;
    }
    // Spaces may hang past the edge without wrapping, and i > begin leaves at least one character
    // on a line, however narrow the area.
    if (wrap && c != U' ' && i > begin && width + advances_[i] > maxWidth + kWidthSlack) {
      // Break after the last space, or inside a word longer than the line.
      const size_t end = space < text.size() ? space : i;
      lines_.push_back({begin, end, LineWidth(begin, end, text)});
      // The space broken at is skipped and the part of the word already passed is measured again.
      // For "ab cd" with advances of 10 and a width of 45, 'd' overflows: the line is [0, 2), and
      // the next begins at 3 with width 10.
      begin = space < text.size() ? space + 1 : i;
      width = 0;
      for (size_t k = begin; k < i; ++k) width += advances_[k];
      space = text.size();
    }
    if (c == U' ') space = i;
    width += advances_[i];
  }
  lines_.push_back({begin, text.size(), LineWidth(begin, text.size(), text)});
}

// Trailing spaces are left out, so centred and right-aligned lines sit by their visible text.
float TextLayout::LineWidth(size_t begin, size_t end, const std::u32string& text) const {
  while (end > begin && text[end - 1] == U' ') --end;
  float width = 0;
  for (size_t i = begin; i < end; ++i) width += advances_[i];
  return width;
}

float TextLayout::LineX(const Line& line) const {
  return area_.x + (area_.width - line.width) * Column(alignment_);
}

float TextLayout::LineBaseline(size_t line) const {
  return blockTop_ - ascent_ - static_cast<float>(line) * lineHeight_;
}

glm::vec2 TextLayout::CaretPosition(size_t index) const {
  // Empty text, or truncation that left no line, puts the caret where a first line of zero width
  // would be.
  if (lines_.empty()) {
    return {area_.x + area_.width * Column(alignment_), LineBaseline(0) + descent_};
  }
  // Finds the last line beginning at or before the index, so an index where a line begins belongs
  // to that line.
  size_t k = 0;
  while (k + 1 < lines_.size() && lines_[k + 1].begin <= index) ++k;
  const Line& line = lines_[k];
  float x = LineX(line);
  // An index on the space or newline that ended a line, or past truncated text, stays at the
  // line's end.
  const size_t end = std::min(index, line.end);
  for (size_t i = line.begin; i < end; ++i) x += advances_[i];
  return {x, LineBaseline(k) + descent_};
}

}  // namespace engine
