#pragma once

#include <cstddef>
#include <deque>
#include <glm/glm.hpp>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace Brevon {

// Log lines waiting for the console, taken from any thread. At most kMaxPending wait: older
// ones are dropped and counted, and the next batch begins with how many were.
class ConsoleLogIntake {
 public:
  static constexpr size_t kMaxPending = 2000;

  struct Line {
    std::string text;
    glm::vec4 color;
  };

  static glm::vec4 ColorOf(engine::LogLevel level);

  // Only while open; an empty message is ignored. Safe on any thread.
  void HandleLog(engine::LogLevel level, const std::string& message, const std::string& stackTrace);
  // A line of the console's own, in its colour, open or not.
  void Queue(std::string text, const glm::vec4& color);
  void SetOpen(bool open);
  // Up to `count` of the oldest waiting lines.
  std::vector<Line> Take(size_t count);
  size_t pending();

 private:
  std::mutex mutex_;
  std::deque<Line> threadedList_;
  size_t dropped_ = 0;
  bool open_ = false;
};

}  // namespace Brevon
