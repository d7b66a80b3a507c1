#pragma once

#include <mutex>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Log.h"

// The log in driver mode: off standard output, which carries only answers; every line goes
// to `errors` (standard error), and while a capture runs it is kept for the answer as well.
class DriverLog {
 public:
  explicit DriverLog(std::ostream& errors);
  ~DriverLog();
  DriverLog(const DriverLog&) = delete;
  DriverLog& operator=(const DriverLog&) = delete;

  void StartCapture();
  // The lines logged since StartCapture, which ends the capture.
  std::vector<std::string> StopCapture();

 private:
  void Write(engine::LogLevel level, const std::string& message, const std::string& trace);

  std::ostream& errors_;
  std::mutex mutex_;
  bool capturing_ = false;
  std::vector<std::string> captured_;
  int listener_ = 0;
};
