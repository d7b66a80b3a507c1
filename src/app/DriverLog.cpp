/*
 * Takes over the engine's log: each message arrives through the listener at Write, which puts it
 * on the error stream and, during a capture, into a buffer. One mutex guards the stream, the flag
 * and the buffer, so lines logged from several threads do not mix.
 */
#include "app/DriverLog.h"

#include <utility>

namespace {

const char* Prefix(engine::LogLevel level) {
  switch (level) {
    case engine::LogLevel::Info:
      return "";
    case engine::LogLevel::Warning:
      return "Warning: ";
    case engine::LogLevel::Error:
      return "Error: ";
    case engine::LogLevel::Exception:
      return "Exception: ";
  }
  return "";
}

bool Severe(engine::LogLevel level) {
  return level == engine::LogLevel::Error || level == engine::LogLevel::Exception;
}

}  // namespace

DriverLog::DriverLog(std::ostream& errors) : errors_(errors) {
  engine::Log::SetEcho(false);
  listener_ =
      engine::Log::AddListener([this](engine::LogLevel level, const std::string& message,
                                      const std::string& trace) { Write(level, message, trace); });
}

DriverLog::~DriverLog() {
  // The listener captured this, so it must not outlive the object.
  engine::Log::RemoveListener(listener_);
}

void DriverLog::StartCapture() {
  std::lock_guard lock(mutex_);
  // Lines left from a capture that was not stopped are dropped.
  captured_.clear();
  capturing_ = true;
}

std::vector<std::string> DriverLog::StopCapture() {
  std::lock_guard lock(mutex_);
  capturing_ = false;
  // Leaves the buffer empty for the next capture.
  return std::exchange(captured_, {});
}

void DriverLog::Write(engine::LogLevel level, const std::string& message,
                      const std::string& trace) {
  const std::string line = Prefix(level) + message;
  std::lock_guard lock(mutex_);
  errors_ << line << '\n';
  // Traces name addresses, which differ from run to run; only standard error gets them.
  if (Severe(level)) errors_ << trace;
  // Flushed per message, so that the last lines are not lost in the buffer if the process dies.
  errors_.flush();
  if (capturing_) captured_.push_back(line);
}
