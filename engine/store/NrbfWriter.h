// Writes one NrbfRecord as an MS-NRBF stream, laid out as a .NET BinaryFormatter lays out such an
// object: header (root id 1), BinaryLibrary id 2, the ClassWithMembersAndTypes record with its member
// values (strings inline, arrays as MemberReferences, ids counted up from 3 in member order), then the
// ArraySinglePrimitive records in id order, then MessageEnd. Limits: one object per stream; text that
// is not valid UTF-8 is written with U+FFFD in place of the bad bytes.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/store/NrbfRecord.h"

namespace eng {

std::vector<uint8_t> WriteNrbf(const NrbfRecord& record);

}  // namespace eng
