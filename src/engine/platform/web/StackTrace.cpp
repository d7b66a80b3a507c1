// StackTrace in the browser: the JavaScript engine's trace of the WebAssembly frames (named by
// the module's name section, --profiling-funcs), each line as "  at <function> (<place>)".
#include "engine/core/StackTrace.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <vector>

namespace engine {

namespace {

constexpr std::string_view kLead = "  at ";

// "    at name (place)" lines from the browser.
std::string BrowserTrace() {
  constexpr int kFlags = EM_LOG_JS_STACK | EM_LOG_NO_PATHS;
  const int size = emscripten_get_callstack(kFlags, nullptr, 0);
  std::vector<char> text(static_cast<size_t>(std::max(size, 0)) + 1);
  emscripten_get_callstack(kFlags, text.data(), static_cast<int>(text.size()));
  return text.data();
}

}  // namespace

std::string StackTrace::Capture(std::initializer_list<std::string_view> skipped) {
  const std::string browser = BrowserTrace();
  std::string trace;
  bool leading = true;
  for (size_t start = 0; start < browser.size();) {
    const size_t end = std::min(browser.find('\n', start), browser.size());
    std::string_view line = std::string_view(browser).substr(start, end - start);
    start = end + 1;
    const auto at = line.find("at ");
    // The game's frames only, not the JavaScript glue between them.
    if (at == std::string_view::npos || line.find("wasm-function") == std::string_view::npos) {
      continue;
    }
    line = line.substr(at + 3);
    const std::string_view name = line.substr(0, line.find(' '));
    const bool isSkipped =
        std::any_of(skipped.begin(), skipped.end(),
                    [&](std::string_view prefix) { return name.starts_with(prefix); });
    if (leading && isSkipped) continue;
    leading = false;
    trace += std::string(kLead) + std::string(line) + "\n";
  }
  return trace;
}

}  // namespace engine
