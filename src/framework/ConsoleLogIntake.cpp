/*
 * Log lines from any thread wait in one deque behind a mutex until Take moves them out in order of
 * arrival. HandleLog builds its text before locking, so the lock covers little more than the open
 * check and the queue change. Lines logged while closed are lost, whereas Queue adds its line
 * either way.
 */
#include "framework/ConsoleLogIntake.h"

namespace Brevon {

glm::vec4 ConsoleLogIntake::ColorOf(engine::LogLevel level) {
  switch (level) {
    case engine::LogLevel::Info:
      return {1, 1, 1, 1};
    case engine::LogLevel::Warning:
      return {1, 0.92f, 0.016f, 1};
    case engine::LogLevel::Error:
    case engine::LogLevel::Exception:
      break;
  }
  return {1, 0.25f, 0.25f, 1};
}

void ConsoleLogIntake::HandleLog(engine::LogLevel level, const std::string& message,
                                 const std::string& stackTrace) {
  if (message.empty()) return;
  std::string text = message;
  // A warning "a" with trace "b" waits as "a\nb"; an info line goes without its trace.
  if (level != engine::LogLevel::Info && !stackTrace.empty()) text += "\n" + stackTrace;
  std::lock_guard lock(mutex_);
  if (!open_) return;
  if (threadedList_.size() == kMaxPending) {
    threadedList_.pop_front();
    ++dropped_;
  }
  threadedList_.push_back({std::move(text), ColorOf(level)});
}

void ConsoleLogIntake::Queue(std::string text, const glm::vec4& color) {
  std::lock_guard lock(mutex_);
  threadedList_.push_back({std::move(text), color});
}

void ConsoleLogIntake::SetOpen(bool open) {
  std::lock_guard lock(mutex_);
  open_ = open;
}

// The drop notice takes one of the places: with 3 dropped and a count of 10, it comes first and at
// most 9 waiting lines follow. A count of 0 leaves the drop count for the next call.
std::vector<ConsoleLogIntake::Line> ConsoleLogIntake::Take(size_t count) {
  std::lock_guard lock(mutex_);
  std::vector<Line> lines;
  if (dropped_ > 0 && count > 0) {
    lines.push_back({"(" + std::to_string(dropped_) + " lines dropped while waiting)",
                     ColorOf(engine::LogLevel::Warning)});
    dropped_ = 0;
  }
  while (lines.size() < count && !threadedList_.empty()) {
    lines.push_back(std::move(threadedList_.front()));
    threadedList_.pop_front();
  }
  return lines;
}

size_t ConsoleLogIntake::pending() {
  std::lock_guard lock(mutex_);
  return threadedList_.size();
}

}  // namespace Brevon
