/*
 * Walks the current call stack with libbacktrace, writes one text line per frame and then cuts the
 * unwanted leading ones. Capture hands its string through the library's void pointer to OnFrame,
 * which appends to it, or passes it on to OnSymbol when a frame has no function name. Library
 * errors are ignored, so a failure gives a shorter or empty trace.
 */
#include "engine/core/StackTrace.h"

#include <backtrace.h>
#include <cxxabi.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace engine {

namespace {

constexpr std::string_view kLead = "  at ";

void OnBacktraceError(void* /*data*/, const char* /*message*/, int /*error*/) {}

backtrace_state* BacktraceState() {
  // process-wide: the executable's debug information, read once; threaded, as a log line may
  // come from any thread.
  static backtrace_state* state = backtrace_create_state(nullptr, 1, &OnBacktraceError, nullptr);
  return state;
}

std::string Demangled(const char* symbol) {
  int status = 0;
  // The demangler returns a malloc'd buffer, hence free as the deleter; a name it cannot demangle,
  // such as main, is used as it stands.
  const std::unique_ptr<char, decltype(&std::free)> name(
      abi::__cxa_demangle(symbol, nullptr, nullptr, &status), &std::free);
  return status == 0 && name ? name.get() : symbol;
}

void OnSymbol(void* data, std::uintptr_t pc, const char* symbol, std::uintptr_t /*value*/,
              std::uintptr_t /*size*/) {
  auto& trace = *static_cast<std::string*>(data);
  // With no symbol either, the frame still gets a line, showing its address in hex.
  trace += symbol ? fmt::format("  at {}\n", Demangled(symbol)) : fmt::format("  at {:#x}\n", pc);
}

int OnFrame(void* data, std::uintptr_t pc, const char* file, int line, const char* function) {
  auto& trace = *static_cast<std::string*>(data);
  // libbacktrace's mark past the outermost frame.
  if (pc == static_cast<std::uintptr_t>(-1)) return 0;
  if (!function) {
    // No debug information for this frame: the symbol table names it.
    backtrace_syminfo(BacktraceState(), pc, &OnSymbol, &OnBacktraceError, data);
  } else if (file) {
    trace += fmt::format("  at {} ({}:{})\n", Demangled(function), file, line);
  } else {
    trace += fmt::format("  at {}\n", Demangled(function));
  }
  // Zero tells libbacktrace to go on to the next frame.
  return 0;
}

}  // namespace

std::string StackTrace::Capture(std::initializer_list<std::string_view> skipped) {
  std::string trace;
  if (backtrace_state* state = BacktraceState())
    backtrace_full(state, 0, &OnFrame, &OnBacktraceError, &trace);
  size_t start = 0;
  const auto isSkipped = [&](std::string_view frame) {
    return std::any_of(skipped.begin(), skipped.end(),
                       [&](std::string_view name) { return frame.starts_with(name); });
  };
  while (start < trace.size()) {
    const size_t end = trace.find('\n', start);
    // The name follows the lead that the format strings above write, so both must stay the same
    // length. The first frame that is not skipped ends the loop; later matches stay in the trace.
    if (!isSkipped(std::string_view(trace).substr(start + kLead.size()))) break;
    start = end == std::string::npos ? trace.size() : end + 1;
  }
  return trace.substr(start);
}

}  // namespace engine
