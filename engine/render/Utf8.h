// UTF-8 decoding for text drawing and character counts. Limits: a malformed sequence, an overlong
// form or a surrogate decodes as U+FFFD and decoding goes on at the next byte.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace eng {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

std::u32string DecodeUtf8(std::string_view text);
size_t CountUtf8Characters(std::string_view text);

}  // namespace eng
