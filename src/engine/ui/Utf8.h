#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine::utf8 {

// Appends the code points of `text` to `out`; a malformed sequence reads as U+FFFD.
void Decode(std::string_view text, std::u32string& out);
void Append(char32_t codepoint, std::string& out);
size_t CodepointCount(std::string_view text);
// The byte offset of code point `index` (the size of the text past the last one).
size_t ByteOffset(std::string_view text, size_t index);

}  // namespace engine::utf8
