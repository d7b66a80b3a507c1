#pragma once

#include <climits>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Random.h"

namespace Brevon {

// Text, number and collection helpers.
class CommonEx {
 public:
  static bool IsNullOrEmpty(std::string_view text) { return text.empty(); }
  template <class Container>
  static bool IsNullOrEmpty(const Container* items) {
    return !items || items->empty();
  }
  static bool HasContent(std::string_view text) { return !text.empty(); }
  static bool HasContent(std::string_view text, size_t minLength) {
    return !text.empty() && text.size() >= minLength;
  }

  // UTF-8 bytes, without a byte-order mark.
  static std::vector<std::uint8_t> GetBytes(std::string_view text);
  // The text without its leading UTF-8 byte-order mark, if it has one.
  static std::string GetWithoutBOM(std::string_view text);
  // Backslashes become slashes; with checkEndSeparator the path ends in "/".
  static std::string PreparePath(std::string_view path, bool checkEndSeparator = false);

  // True only for "true" in any letter case.
  static bool ToBoolean(std::string_view text);
  // The whole text as a number (blanks around it allowed), else the default.
  static int ToInt(std::string_view text, int defaultValue = 0);
  static float ToFloat(std::string_view text, float defaultValue = 0);
  // Rounded to the nearest integer, halves to even.
  static int ToInt(float number);

  // 32 upper-case hexadecimal digits of the MD5 of the ASCII encoding of text + salt
  // (characters outside ASCII count as '?').
  static std::string ComputeMD5(std::string_view text, std::string_view salt);
  // The ASCII encoding of UTF-8 text: every character outside ASCII becomes '?'.
  static std::string ToAscii(std::string_view text);

  template <class T, class U>
  static T* As(U* object) {
    return dynamic_cast<T*>(object);
  }
  template <class Container>
  static bool HasItem(const Container* items) {
    return items && !items->empty();
  }
  template <class T>
  static int LastIndex(const std::vector<T>& list) {
    return static_cast<int>(list.size()) - 1;
  }
  // The last element, or a default one for an empty list.
  template <class T>
  static T LastOne(const std::vector<T>& list) {
    return list.empty() ? T{} : list.back();
  }
  // A uniformly drawn element, or defaultValue for an empty list.
  template <class T>
  static T RandomOne(const std::vector<T>& list, T defaultValue = T{}) {
    if (list.empty()) return defaultValue;
    return list[static_cast<size_t>(engine::Random::Range(0, INT_MAX)) % list.size()];
  }
};

}  // namespace Brevon
