/*
 * Writes log lines to standard output and passes them to listeners. The public calls for each
 * level end in Write, which captures a stack trace if the level asks for one, prints under the
 * lock, then calls the listeners with the lock released. One mutex in the shared LogState guards
 * the settings and the listener list; it is not recursive, so code holding it must not call back
 * into the log.
 */
#include "engine/core/Log.h"

#include <execinfo.h>

#include <array>
#include <cstdio>
#include <mutex>
#include <vector>

#include "engine/core/StackTrace.h"

namespace engine {

namespace {

struct LogState {
  std::mutex mutex;
  std::vector<std::pair<int, Log::Listener>> listeners;
  // Indexed by the numeric value of LogLevel, Info 0 to Exception 3, so a new level needs a larger
  // array.
  std::array<StackTraceType, 4> stackTraces{StackTraceType::Full, StackTraceType::Full,
                                            StackTraceType::Full, StackTraceType::Full};
  int nextListenerId = 1;
  bool echo = true;
};

LogState& State() {
  // process-wide: the log runs before, between and after Apps, on every thread.
  static LogState state;
  return state;
}

// Severe lines get named frames; others, which only listeners see, the cheap raw frames.
std::string CaptureStackTrace(LogLevel level) {
  if (level == LogLevel::Error || level == LogLevel::Exception) {
    // By name: inlining decides which of them have frames. Debug information names functions
    // of anonymous namespaces without their namespace.
    return StackTrace::Capture({"engine::StackTrace::", "CaptureStackTrace",
                                "engine::(anonymous namespace)::CaptureStackTrace",
                                "engine::Log::"});
  }
  // Skip the frames of the log itself.
  constexpr int kLogFrames = 3;
  std::array<void*, 48> frames{};
  const int count = backtrace(frames.data(), static_cast<int>(frames.size()));
  char** symbols = backtrace_symbols(frames.data(), count);
  std::string trace;
  // With 10 frames captured, 0 to 2 are skipped and 7 lines come out; a null symbols gives an
  // empty trace.
  for (int i = kLogFrames; symbols && i < count; ++i) {
    trace += "  at ";
    trace += symbols[i];
    trace += '\n';
  }
  // backtrace_symbols returns one allocated block that holds the strings too, so a single free
  // releases everything.
  std::free(symbols);
  return trace;
}

const char* Prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "";
    case LogLevel::Warning:
      return "Warning: ";
    case LogLevel::Error:
      return "Error: ";
    case LogLevel::Exception:
      return "Exception: ";
  }
  return "";
}

}  // namespace

void Log::Info(std::string_view message) {
  Write(LogLevel::Info, message);
}
void Log::Warning(std::string_view message) {
  Write(LogLevel::Warning, message);
}
void Log::Error(std::string_view message) {
  Write(LogLevel::Error, message);
}
void Log::Exception(const std::exception& error) {
  Write(LogLevel::Exception, error.what());
}

// Rethrows to reach the message, since an exception_ptr cannot be inspected directly; error must
// not be null.
void Log::Exception(std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    Exception(e);
  } catch (...) {
    Write(LogLevel::Exception, "unknown exception");
  }
}

void Log::SetStackTraceType(LogLevel level, StackTraceType type) {
  std::lock_guard lock(State().mutex);
  State().stackTraces[static_cast<size_t>(level)] = type;
}

StackTraceType Log::GetStackTraceType(LogLevel level) {
  std::lock_guard lock(State().mutex);
  return State().stackTraces[static_cast<size_t>(level)];
}

int Log::AddListener(Listener listener) {
  std::lock_guard lock(State().mutex);
  const int id = State().nextListenerId++;
  State().listeners.emplace_back(id, std::move(listener));
  return id;
}

void Log::RemoveListener(int id) {
  std::lock_guard lock(State().mutex);
  std::erase_if(State().listeners, [id](const auto& entry) { return entry.first == id; });
}

void Log::SetEcho(bool echo) {
  std::lock_guard lock(State().mutex);
  State().echo = echo;
}

// nextListenerId keeps counting, so an id from before the reset cannot remove a listener added
// later.
void Log::Reset() {
  std::lock_guard lock(State().mutex);
  State().listeners.clear();
  State().stackTraces.fill(StackTraceType::Full);
  State().echo = true;
}

void Log::Write(LogLevel level, std::string_view message) {
  // A string_view need not end in a null character, which the %s below relies on.
  const std::string text(message);
  const bool wantsTrace = GetStackTraceType(level) == StackTraceType::Full;
  const std::string trace = wantsTrace ? CaptureStackTrace(level) : std::string();
  std::vector<Listener> listeners;
  {
    std::lock_guard lock(State().mutex);
    if (State().echo) {
      std::fprintf(stdout, "%s%s\n", Prefix(level), text.c_str());
      const bool severe = level == LogLevel::Error || level == LogLevel::Exception;
      if (severe && !trace.empty()) std::fputs(trace.c_str(), stdout);
      std::fflush(stdout);
    }
    for (const auto& entry : State().listeners) listeners.push_back(entry.second);
  }
  // Works on a copy of the list without the lock, so a listener can add or remove listeners
  // without deadlock; one removed meanwhile by another thread may still get this line.
  for (const auto& listener : listeners) listener(level, text, trace);
}

}  // namespace engine
