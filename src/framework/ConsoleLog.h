#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <glm/glm.hpp>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace Brevon {

// The console's shown log, oldest first: long messages cut into pieces, immediate repeats
// folded into a count, at most kMaxLines kept (the oldest go first).
class ConsoleLog {
 public:
  static constexpr size_t kMaxLines = 1000;

  struct LogText {
    int repeated = 1;
    glm::vec4 color{1.0f};
    std::string text;
    // Offset of the line's top from the content's top: 0 or negative.
    float top = 0;
    float height = 0;
    // The text element showing it while it is in view.
    engine::Ref<engine::Text> visual;

    // "(3) text" once repeated, else the text.
    std::string VisualText() const;
  };

  // Measures the height a text takes in the console.
  using Measure = std::function<float(const std::string&)>;

  explicit ConsoleLog(Measure measure) : measure_(std::move(measure)) {}

  void SetMaxTextLength(size_t length) { maxTextLength_ = length; }
  size_t maxTextLength() const { return maxTextLength_; }

  // Pieces of at most maxTextLength characters, the last one exactly that long; the same text
  // as the last line only counts again.
  void AddToLog(const std::string& str, const glm::vec4& color);
  // Sets every line's top; the total height.
  float ComputeHeight();
  // Every line's text, each followed by "\r\n".
  std::string Export() const;
  void Clear();

  std::deque<LogText>& textList() { return textList_; }

 private:
  void AddPiece(std::string piece, const glm::vec4& color);

  Measure measure_;
  size_t maxTextLength_ = 15000;
  std::deque<LogText> textList_;
};

}  // namespace Brevon
