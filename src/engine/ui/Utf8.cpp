/*
 * Converts between UTF-8 bytes and code points. Decode reads a length from the lead byte and folds
 * in the continuation bytes, while the counting functions merely skip continuation bytes, so on
 * malformed text their numbers can differ from what Decode yields.
 */
#include "engine/ui/Utf8.h"

namespace engine::utf8 {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsContinuation(unsigned char byte) {
  return (byte & 0xC0) == 0x80;
}

// The length of the sequence a lead byte starts, 0 for a byte that cannot start one.
size_t SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return 4;
  return 0;
}

}  // namespace

void Decode(std::string_view text, std::u32string& out) {
  size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const size_t length = SequenceLength(lead);
    // Checked before the loop, so a sequence cut off by the end of the text is never read past it.
    bool valid = length > 0 && i + length <= text.size();
    // The mask keeps the lead byte's payload: for length 3, 0xFF >> 4 is 0x0F, so E2 82 AC gives
    // 0x2, then 0x82, then 0x20AC.
    char32_t codepoint = length == 1 ? lead : lead & (0xFF >> (length + 1));
    for (size_t k = 1; valid && k < length; ++k) {
      const auto byte = static_cast<unsigned char>(text[i + k]);
      valid = IsContinuation(byte);
      codepoint = (codepoint << 6) | (byte & 0x3F);
    }
    out.push_back(valid ? codepoint : kReplacement);
    // After a malformed sequence just one byte is skipped, so a good character right behind it is
    // still decoded.
    i += valid ? length : 1;
  }
}

void Append(char32_t codepoint, std::string& out) {
  if (codepoint < 0x80) {
    out.push_back(static_cast<char>(codepoint));
  } else if (codepoint < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (codepoint >> 6)));
    out.push_back(static_cast<char>(0x80 | (codepoint & 0x3F)));
  } else if (codepoint < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (codepoint >> 12)));
    out.push_back(static_cast<char>(0x80 | ((codepoint >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (codepoint & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (codepoint >> 18)));
    out.push_back(static_cast<char>(0x80 | ((codepoint >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((codepoint >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (codepoint & 0x3F)));
  }
}

size_t CodepointCount(std::string_view text) {
  size_t count = 0;
  for (char c : text) count += IsContinuation(static_cast<unsigned char>(c)) ? 0 : 1;
  return count;
}

size_t ByteOffset(std::string_view text, size_t index) {
  size_t seen = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (IsContinuation(static_cast<unsigned char>(text[i]))) continue;
    // Compared before it grows: in a two-byte character followed by "a", index 1 gives byte 2.
    if (seen++ == index) return i;
  }
  return text.size();
}

}  // namespace engine::utf8
