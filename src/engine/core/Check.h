#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/core/Log.h"

namespace engine {

// Whether a failed ENGINE_CHECK ends the process (debug builds) or only logs an error.
#ifdef NDEBUG
inline constexpr bool kFailedCheckAborts = false;
#else
inline constexpr bool kFailedCheckAborts = true;
#endif

// Reports a programmer error found by ENGINE_CHECK at `file`:`line`.
inline void CheckFailed(std::string_view message, const char* file, int line) {
  const std::string text = std::string(message) + " (" + file + ":" + std::to_string(line) + ")";
  if constexpr (kFailedCheckAborts) {
    std::fprintf(stderr, "Check failed: %s\n", text.c_str());
    std::abort();
  } else {
    Log::Error("Check failed: " + text);
  }
}

}  // namespace engine

// A programmer error when `condition` is false: debug builds print `message` with the file and
// line and abort; release builds log it as an error and go on.
#define ENGINE_CHECK(condition, message) \
  ((condition) ? void() : ::engine::CheckFailed((message), __FILE__, __LINE__))
