/*
 * Holds the console's lines, folding repeats and cutting long messages into pieces. Each line
 * carries its measured height; ComputeHeight turns the heights into positions, which must be done
 * again after lines are added or dropped. The text objects of visible lines are destroyed here
 * when their line goes.
 */
#include "framework/ConsoleLog.h"

#include "engine/core/App.h"

namespace Brevon {

std::string ConsoleLog::LogText::VisualText() const {
  return repeated < 2 ? text : "(" + std::to_string(repeated) + ") " + text;
}

void ConsoleLog::AddToLog(const std::string& str, const glm::vec4& color) {
  // The first piece takes the remainder, so that every later one is full.
  size_t start = 0;
  if (str.size() > maxTextLength_) {
    // With a limit of 2000, a text of 4500 gives pieces of 500, 2000 and 2000. The loop stops
    // before the last full piece, which the final call adds.
    const size_t head = str.size() % maxTextLength_;
    if (head > 0) AddPiece(str.substr(0, head), color);
    start = head;
  }
  for (; start + maxTextLength_ < str.size(); start += maxTextLength_) {
    AddPiece(str.substr(start, maxTextLength_), color);
  }
  AddPiece(str.substr(start), color);
}

void ConsoleLog::AddPiece(std::string piece, const glm::vec4& color) {
  // Only the line directly before is compared, by its text without the count; the first colour
  // stays.
  if (!textList_.empty() && textList_.back().text == piece) {
    LogText& last = textList_.back();
    ++last.repeated;
    if (engine::Text* visual = last.visual.get()) {
      visual->text = last.VisualText();
      last.height = measure_(visual->text);
    }
    return;
  }
  const float height = measure_(piece);
  textList_.push_back({1, color, std::move(piece), 0, height, {}});
  if (textList_.size() > kMaxLines) {
    // The text object must go first, as nothing would refer to it after pop_front.
    if (engine::Text* visual = textList_.front().visual.get()) {
      engine::DestroyImmediate(visual->gameObject());
    }
    textList_.pop_front();
  }
}

float ConsoleLog::ComputeHeight() {
  float total = 0;
  for (LogText& line : textList_) {
    // Heights 20 and 30 give tops 0 and -20 and a total of 50.
    line.top = -total;
    total += line.height;
  }
  return total;
}

std::string ConsoleLog::Export() const {
  std::string text;
  for (const LogText& line : textList_) text += line.VisualText() + "\n";
  std::string crlf;
  crlf.reserve(text.size() + text.size() / 16);
  for (char c : text) {
    if (c == '\n') crlf += '\r';
    crlf += c;
  }
  return crlf;
}

void ConsoleLog::Clear() {
  for (LogText& line : textList_) {
    if (engine::Text* visual = line.visual.get()) engine::DestroyImmediate(visual->gameObject());
  }
  textList_.clear();
}

}  // namespace Brevon
