#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// The calls that led to the caller, one "  at <function> (<file>:<line>)" line per frame,
// innermost first, leaving out the leading frames of functions whose names start with one of
// `skipped`. Functions are named from the
// executable's own symbol table and debug information (libbacktrace, read on the first
// trace), so builds that export no symbols still give readable traces.
class StackTrace {
 public:
  static std::string Capture(std::initializer_list<std::string_view> skipped);
};

}  // namespace engine
