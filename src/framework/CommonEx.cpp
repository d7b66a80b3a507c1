/*
 * Turns loosely formatted text into strict values: numbers and booleans with a fallback instead of
 * an exception, paths with one kind of separator, text without its byte-order mark. The functions
 * share no state and work on views, copying only for the result. The digest goes through the ASCII
 * conversion first, so a change to that conversion changes every digest of non-ASCII text.
 */
#include "framework/CommonEx.h"

#include <fmt/format.h>
#include <nettle/md5.h>

#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace Brevon {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) {
    text.remove_prefix(1);
  }
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) {
    text.remove_suffix(1);
  }
  return text;
}

// Blanks and one leading plus are removed first because from_chars accepts neither. The parse must
// end exactly at the end of the text, so " +7 " gives 7, while "12px", an empty text or an
// out-of-range number gives defaultValue.
template <class T>
T ParseWhole(std::string_view text, T defaultValue) {
  text = Trimmed(text);
  if (text.starts_with('+')) text.remove_prefix(1);
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() && !text.empty() ? value
                                                                                   : defaultValue;
}

}  // namespace

std::vector<std::uint8_t> CommonEx::GetBytes(std::string_view text) {
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  return {text.begin(), text.end()};
}

std::string CommonEx::GetWithoutBOM(std::string_view text) {
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  return std::string(text);
}

std::string CommonEx::PreparePath(std::string_view path, bool checkEndSeparator) {
  std::string prepared(path);
  for (char& character : prepared) {
    if (character == '\\') character = '/';
  }
  if (checkEndSeparator && !prepared.ends_with('/')) prepared += '/';
  return prepared;
}

bool CommonEx::ToBoolean(std::string_view text) {
  // Blanks are not trimmed here, so "true " with its five characters is false.
  if (text.size() != 4) return false;
  std::string lower;
  for (char character : text)
    lower += static_cast<char>(std::tolower(static_cast<unsigned char>(character)));
  return lower == "true";
}

int CommonEx::ToInt(std::string_view text, int defaultValue) {
  return ParseWhole(text, defaultValue);
}

float CommonEx::ToFloat(std::string_view text, float defaultValue) {
  return ParseWhole(text, defaultValue);
}

int CommonEx::ToInt(float number) {
  return static_cast<int>(std::nearbyint(number));
}

std::string CommonEx::ToAscii(std::string_view text) {
  std::string ascii;
  ascii.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte < 0x80) {
      ascii += static_cast<char>(byte);
      continue;
    }
    // A lead byte starts one character; characters beyond U+FFFF are two UTF-16 units.
    if (byte >= 0xC0) ascii += byte >= 0xF0 ? "??" : "?";
  }
  return ascii;
}

std::string CommonEx::ComputeMD5(std::string_view text, std::string_view salt) {
  const std::string input = ToAscii(text) + ToAscii(salt);
  md5_ctx context;
  md5_init(&context);
  md5_update(&context, input.size(), reinterpret_cast<const std::uint8_t*>(input.data()));
  std::array<std::uint8_t, MD5_DIGEST_SIZE> digest{};
  md5_digest(&context, digest.size(), digest.data());
  std::string hex;
  // The zero padding keeps two digits per byte: 0x0A becomes "0A", and 16 bytes make 32 digits.
  for (std::uint8_t byte : digest) hex += fmt::format("{:02X}", byte);
  return hex;
}

}  // namespace Brevon
