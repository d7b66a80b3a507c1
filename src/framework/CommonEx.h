#pragma once

#include <string>
#include <string_view>

namespace Brevon {

// Text helpers.
class CommonEx {
 public:
  // 32 upper-case hexadecimal digits of the MD5 of the ASCII encoding of text + salt
  // (characters outside ASCII count as '?').
  static std::string ComputeMD5(std::string_view text, std::string_view salt);
  // The ASCII encoding of UTF-8 text: every character outside ASCII becomes '?'.
  static std::string ToAscii(std::string_view text);
};

}  // namespace Brevon
