#pragma once

#include <string_view>

namespace engine {

// A guard for JSON from outside the program (saves, downloads, assets, commands): documents
// nested too deeply would exhaust the stack when they are copied or destroyed, so they are
// refused before they are built.
class JsonDepth {
 public:
  static constexpr int kLimit = 256;

  // Whether the arrays and objects of text nest at most limit deep (brackets inside strings
  // do not count). Malformed text passes: the parser reports it.
  static bool Within(std::string_view text, int limit = kLimit);
};

}  // namespace engine
