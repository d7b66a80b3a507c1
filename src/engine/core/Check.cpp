/*
 * Adds the source position to a failed check's message, then aborts or logs, as kFailedCheckAborts
 * decides at compile time.
 */
#include "engine/core/Check.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/core/Log.h"

namespace engine {

void CheckFailed(std::string_view message, const char* file, int line) {
  const std::string text = std::string(message) + " (" + file + ":" + std::to_string(line) + ")";
  if constexpr (kFailedCheckAborts) {
    std::fprintf(stderr, "Check failed: %s\n", text.c_str());
    std::abort();
  } else {
    Log::Error("Check failed: " + text);
  }
}

}  // namespace engine
