#include "framework/CommonEx.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <array>

namespace Brevon {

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
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned int length = 0;
  EVP_Digest(input.data(), input.size(), digest.data(), &length, EVP_md5(), nullptr);
  std::string hex;
  for (unsigned int i = 0; i < length; ++i) hex += fmt::format("{:02X}", digest[i]);
  return hex;
}

}  // namespace Brevon
