// MS-NRBF constants shared by the writer and the reader, and the UTF-8 checks its strings need.
// Limits: only the names of record and primitive types; no behaviour beyond naming and UTF-8.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace eng::nrbf {

enum class RecordType : uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
    MethodCall = 21,
    MethodReturn = 22,
};

enum class BinaryType : uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

enum class PrimitiveType : uint8_t {
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
    Null = 17,
    String = 18,
};

// The header a .NET writer puts first: root id 1, header id -1, version 1.0.
inline constexpr int32_t kRootId = 1;
inline constexpr int32_t kHeaderId = -1;
inline constexpr int32_t kLibraryId = 2;

// Names for log lines; "unknown" for values outside the enumeration.
const char* RecordTypeName(uint8_t value);
const char* BinaryTypeName(uint8_t value);
const char* PrimitiveTypeName(uint8_t value);

bool IsValidUtf8(std::string_view text);
// Replaces every invalid sequence with U+FFFD, so what is written can always be read back.
std::string ToValidUtf8(std::string_view text);

}  // namespace eng::nrbf
