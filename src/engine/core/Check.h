#pragma once

#include <string_view>

namespace engine {

// Whether a failed ENGINE_CHECK ends the process (debug builds) or only logs an error.
#ifdef NDEBUG
inline constexpr bool kFailedCheckAborts = false;
#else
inline constexpr bool kFailedCheckAborts = true;
#endif

// Reports a programmer error found by ENGINE_CHECK at `file`:`line`; out of line and cold, so
// that checks cost their callers only the test.
[[gnu::cold, gnu::noinline]] void CheckFailed(std::string_view message, const char* file, int line);

}  // namespace engine

// A programmer error when `condition` is false: debug builds print `message` with the file and
// line and abort; release builds log it as an error and go on.
#define ENGINE_CHECK(condition, message) \
  ((condition) ? void() : ::engine::CheckFailed((message), __FILE__, __LINE__))
