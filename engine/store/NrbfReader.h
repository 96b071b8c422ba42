// Reads one object back from an MS-NRBF stream into an NrbfRecord. Narrow on purpose: it accepts the
// header, BinaryLibrary, one ClassWithMembersAndTypes (members of Primitive Int32/Single/Boolean,
// String or PrimitiveArray Int32), BinaryObjectString, MemberReference (back or forward), ObjectNull,
// ArraySinglePrimitive of Int32 and MessageEnd, with nothing after it. Every length and count is capped,
// ids must be unique and every reference must resolve; anything else is refused with the byte offset
// and what was found. It builds only the generic record, never a type named by the stream.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/store/NrbfRecord.h"

namespace eng {

struct NrbfLimits {
    size_t maxStreamBytes = 1u << 20;
    size_t maxStringBytes = 4096;  // names and string values, in UTF-8 bytes
    size_t maxMembers = 256;
    size_t maxArrayLength = 65536;
    size_t maxRecords = 4096;
};

struct NrbfReadResult {
    std::optional<NrbfRecord> record;  // set when the stream was accepted
    size_t errorOffset = 0;
    std::string error;

    explicit operator bool() const { return record.has_value(); }
    // "at byte 17: record type 4 (SystemClassWithMembersAndTypes) is not one this reader accepts"
    std::string Describe() const;
};

// The root object (named by the header) must be the class record. Never throws.
NrbfReadResult ReadNrbf(std::span<const uint8_t> bytes, const NrbfLimits& limits = {});

}  // namespace eng
