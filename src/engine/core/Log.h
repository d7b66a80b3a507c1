#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error, Exception };

// Whether a log line of some level records the stack where it was written.
enum class StackTraceType { None, Full };

// The engine's log. Lines go to standard output and to every listener; any thread may log.
class Log {
 public:
  using Listener =
      std::function<void(LogLevel, const std::string& message, const std::string& stackTrace)>;

  static void Info(std::string_view message);
  static void Warning(std::string_view message);
  static void Error(std::string_view message);
  // Logs an exception with its message and the stack where it was caught.
  static void Exception(const std::exception& error);
  static void Exception(std::exception_ptr error);

  static void SetStackTraceType(LogLevel level, StackTraceType type);
  static StackTraceType GetStackTraceType(LogLevel level);

  // Returns an id for RemoveListener. Listeners are called on the logging thread.
  static int AddListener(Listener listener);
  static void RemoveListener(int id);

  // Standard output echo; tests and the driver mode turn it off.
  static void SetEcho(bool echo);

  // Restores the defaults: echo on, stack traces for all levels, no listeners.
  static void Reset();

 private:
  static void Write(LogLevel level, std::string_view message);
};

}  // namespace engine
