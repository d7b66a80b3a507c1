/*
 * Measures bracket nesting in one pass over the characters, without recursion, so deep input costs
 * no stack here.
 */
#include "engine/core/JsonDepth.h"

namespace engine {

bool JsonDepth::Within(std::string_view text, int limit) {
  int depth = 0;
  bool inString = false;
  bool escaped = false;
  for (const char character : text) {
    if (inString) {
      // Keeps an escaped quote from ending the string.
      if (escaped) {
        escaped = false;
      } else if (character == '\\') {
        escaped = true;
      } else if (character == '"') {
        inString = false;
      }
    } else if (character == '"') {
      inString = true;
    } else if (character == '[' || character == '{') {
      // With limit 2, the third open bracket fails.
      if (++depth > limit) return false;
    } else if (character == ']' || character == '}') {
      --depth;
    }
  }
  return true;
}

}  // namespace engine
