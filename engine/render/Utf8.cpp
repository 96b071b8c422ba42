// UTF-8 decoding.
#include "engine/render/Utf8.h"

namespace eng {

namespace {

// Decodes one code point at text[i] and moves i past it.
char32_t DecodeOne(std::string_view text, size_t& i) {
    // Plain char may be signed, which would make bytes from 0x80 up negative and spoil the
    // comparisons and shifts.
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80) {
        ++i;
        return lead;
    }
    int extra = 0;
    char32_t cp = 0, minimum = 0;
    if ((lead & 0xE0) == 0xC0)
        extra = 1, cp = lead & 0x1F, minimum = 0x80;
    else if ((lead & 0xF0) == 0xE0)
        extra = 2, cp = lead & 0x0F, minimum = 0x800;
    else if ((lead & 0xF8) == 0xF0)
        extra = 3, cp = lead & 0x07, minimum = 0x10000;
    else {
        ++i;
        return kReplacementCharacter;
    }
    // The last byte needed is at i + extra. For a sequence cut short only the lead is skipped, so
    // the bytes after it are decoded on their own.
    if (i + static_cast<size_t>(extra) >= text.size()) {
        ++i;
        return kReplacementCharacter;
    }
    for (int k = 1; k <= extra; ++k) {
        const unsigned char next = byte(i + static_cast<size_t>(k));
        if ((next & 0xC0) != 0x80) {
            ++i;
            return kReplacementCharacter;
        }
        // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        cp = (cp << 6) | (next & 0x3F);
    }
    i += static_cast<size_t>(extra) + 1;
    // Here i is already past the whole sequence, so the overlong C0 80 gives one replacement
    // character, not two.
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return kReplacementCharacter;
    return cp;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    // Each code point takes at least one byte, so the byte count is enough room.
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) out.push_back(DecodeOne(text, i));
    return out;
}

// Runs the same decoder, so the count equals DecodeUtf8(text).size(), replacements included.
size_t CountUtf8Characters(std::string_view text) {
    size_t count = 0;
    for (size_t i = 0; i < text.size(); ++count) DecodeOne(text, i);
    return count;
}

}  // namespace eng
