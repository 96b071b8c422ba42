/*
 * Turns raw NRBF tag bytes into names for messages, and checks or repairs UTF-8 text. The name
 * functions are plain lookups on the byte. IsValidUtf8 and ToValidUtf8 share SequenceLength as
 * their one definition of a valid sequence, so text that comes out of the repair passes the check.
 */
#include "engine/store/NrbfFormat.h"

namespace eng::nrbf {

// Takes the raw byte instead of the enum, so a value read from a damaged stream can still be
// named. 18 to 20 are not in the enumeration and give "unknown".
const char* RecordTypeName(uint8_t value) {
    switch (value) {
        case 0: return "SerializedStreamHeader";
        case 1: return "ClassWithId";
        case 2: return "SystemClassWithMembers";
        case 3: return "ClassWithMembers";
        case 4: return "SystemClassWithMembersAndTypes";
        case 5: return "ClassWithMembersAndTypes";
        case 6: return "BinaryObjectString";
        case 7: return "BinaryArray";
        case 8: return "MemberPrimitiveTyped";
        case 9: return "MemberReference";
        case 10: return "ObjectNull";
        case 11: return "MessageEnd";
        case 12: return "BinaryLibrary";
        case 13: return "ObjectNullMultiple256";
        case 14: return "ObjectNullMultiple";
        case 15: return "ArraySinglePrimitive";
        case 16: return "ArraySingleObject";
        case 17: return "ArraySingleString";
        case 21: return "MethodCall";
        case 22: return "MethodReturn";
        default: return "unknown";
    }
}

const char* BinaryTypeName(uint8_t value) {
    switch (value) {
        case 0: return "Primitive";
        case 1: return "String";
        case 2: return "Object";
        case 3: return "SystemClass";
        case 4: return "Class";
        case 5: return "ObjectArray";
        case 6: return "StringArray";
        case 7: return "PrimitiveArray";
        default: return "unknown";
    }
}

// Numbering starts at 1 and skips 4, so 0 and 4 both give "unknown".
const char* PrimitiveTypeName(uint8_t value) {
    switch (value) {
        case 1: return "Boolean";
        case 2: return "Byte";
        case 3: return "Char";
        case 5: return "Decimal";
        case 6: return "Double";
        case 7: return "Int16";
        case 8: return "Int32";
        case 9: return "Int64";
        case 10: return "SByte";
        case 11: return "Single";
        case 12: return "TimeSpan";
        case 13: return "DateTime";
        case 14: return "UInt16";
        case 15: return "UInt32";
        case 16: return "UInt64";
        case 17: return "Null";
        case 18: return "String";
        default: return "unknown";
    }
}

namespace {

// Length of the valid UTF-8 sequence starting at text[i], or 0 when it is not one
// (overlong forms, surrogates and code points past U+10FFFF are invalid).
size_t SequenceLength(std::string_view text, size_t i) {
    // The cast matters where char is signed: 0xE2 would otherwise be negative and fail the
    // comparisons. The caller must pass an `i` inside the text.
    const auto byte = [&](size_t k) { return static_cast<uint8_t>(text[k]); };
    const uint8_t b0 = byte(i);
    if (b0 < 0x80) return 1;
    size_t length = 0;
    uint32_t cp = 0;
    if ((b0 & 0xE0) == 0xC0) {
        length = 2;
        cp = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        length = 3;
        cp = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        length = 4;
        cp = b0 & 0x07;
    } else {
        // A continuation byte (0x80 to 0xBF) cannot start a sequence, nor can 0xF8 and above.
        return 0;
    }
    // Refuses a sequence cut off by the end of the text and keeps the loop below in bounds.
    if (i + length > text.size()) return 0;
    for (size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    // Smallest code point for each length, indexed by length. C0 80 decodes to 0, below the 0x80
    // that two bytes require, so it is refused.
    static constexpr uint32_t kMinimum[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kMinimum[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return length;
}

}  // namespace

bool IsValidUtf8(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        if (static_cast<uint8_t>(text[i]) < 0x80) {
            ++i;
            continue;
        }
        const size_t n = SequenceLength(text, i);
        if (n == 0) return false;
        i += n;
    }
    return true;
}

std::string ToValidUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const size_t n = SequenceLength(text, i);
        if (n == 0) {
            // One U+FFFD stands for one bad byte, and the scan resumes at the next. E2 82 followed
            // by "A" gives two replacements and keeps the "A".
            out += "\xEF\xBF\xBD";
            ++i;
        } else {
            out.append(text.substr(i, n));
            i += n;
        }
    }
    return out;
}

}  // namespace eng::nrbf
