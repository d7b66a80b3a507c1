/*
 * Registers a log listener on construction, gathers messages under a mutex and removes the
 * listener on destruction.
 */
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Log.h"

// The messages logged while it lives, from any thread.
class LogCapture {
 public:
  LogCapture()
      : listener_(engine::Log::AddListener(
            [this](engine::LogLevel, const std::string& message, const std::string&) {
              std::lock_guard lock(mutex_);
              lines_.push_back(message);
            })) {}
  ~LogCapture() { engine::Log::RemoveListener(listener_); }
  // The listener captured this object's address, so the object must stay in place.
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<std::string> lines() {
    std::lock_guard lock(mutex_);
    return lines_;
  }

 private:
  // Declared before listener_, so the mutex and the list exist once messages can arrive.
  std::mutex mutex_;
  std::vector<std::string> lines_;
  int listener_;
};
