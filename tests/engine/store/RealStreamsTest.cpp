// Streams written by a real .NET BinaryFormatter: the narrow reader refuses each one at a stated
// byte, and the writer lays out what it shares with them byte for byte.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/store/NrbfReader.h"
#include "engine/store/NrbfWriter.h"
#include "tests/engine/store/StoreTestKit.h"

namespace {

constexpr const char* kProgramLibrary = "Program, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

std::vector<uint8_t> Real(const char* name) {
    const std::vector<uint8_t> bytes = storetest::ReadAll(storetest::RealStreamsDir() / name);
    EXPECT_FALSE(bytes.empty()) << name << " missing from " << storetest::RealStreamsDir();
    return bytes;
}

bool Contains(const std::vector<uint8_t>& haystack, const std::vector<uint8_t>& needle) {
    return std::search(haystack.begin(), haystack.end(), needle.begin(), needle.end()) != haystack.end();
}

}  // namespace

TEST(RealStreams, EachIsRefusedAtTheRecordItCannotTake) {
    DESKDAY_NEED_REAL_STREAMS();
    struct Case {
        const char* file;
        size_t offset;
        const char* says;
    };
    const Case cases[] = {
        {"rt_string_empty.bin", 17, "root object 1 is a string"},
        {"rt_string_nihao.bin", 17, "root object 1 is a string"},
        {"rt_int32_min.bin", 17, "record type 4 (SystemClassWithMembersAndTypes)"},
        {"rt_single_max.bin", 17, "record type 4"},
        {"rt_char_max.bin", 17, "record type 4"},
        {"rt_bool_true.bin", 17, "record type 4"},
        {"rt_decimal_minusone.bin", 17, "record type 4"},
        {"rt_exception.bin", 17, "record type 4"},
        {"tv_primitives.dat", 0xF5, "member 'byte_v' is Primitive of Byte"},
        {"tv_primitive_arrays.dat", 0xE8, "member 'decimals' is of binary type 3 (SystemClass)"},
        {"tv_empty_string.dat", 0x86, "member 'xp' is Primitive of UInt64"},
        {"tv_string_array.dat", 17, "record type 17 (ArraySingleString)"},
    };
    for (const Case& c : cases) {
        const std::vector<uint8_t> bytes = Real(c.file);
        const eng::NrbfReadResult read = eng::ReadNrbf(bytes);
        EXPECT_FALSE(read) << c.file;
        EXPECT_EQ(read.errorOffset, c.offset) << c.file << ": " << read.Describe();
        EXPECT_NE(read.error.find(c.says), std::string::npos) << c.file << ": " << read.Describe();
    }
}

TEST(RealStreams, HeaderLibraryAndInlineStringMatchTheDotNetWriter) {
    DESKDAY_NEED_REAL_STREAMS();
    // tv_empty_string.dat holds class TestData.Entity {string entityName = "", int level = 1, ulong xp}.
    const std::vector<uint8_t> real = Real("tv_empty_string.dat");
    eng::NrbfRecord r;
    r.className = "TestData.Entity";
    r.libraryName = kProgramLibrary;
    r.AddString("entityName", "");
    r.AddInt32("level", 1);
    const std::vector<uint8_t> ours = eng::WriteNrbf(r);

    // Header and library record, then the class record up to its member count.
    const size_t headAndLibrary = 17 + 5 + 1 + std::string_view(kProgramLibrary).size();
    const size_t classStart = headAndLibrary + 5 + 1 + r.className.size();
    ASSERT_GE(real.size(), classStart);
    EXPECT_TRUE(std::equal(ours.begin(), ours.begin() + static_cast<std::ptrdiff_t>(classStart), real.begin()));
    // The empty string, inline where it is met with the id after the library's: 06 03000000 00.
    const std::vector<uint8_t> emptyString = {6, 3, 0, 0, 0, 0};
    EXPECT_TRUE(Contains(real, emptyString));
    EXPECT_TRUE(Contains(ours, emptyString));
}

TEST(RealStreams, Int32ArrayIsAReferenceAndALaterArrayRecord) {
    DESKDAY_NEED_REAL_STREAMS();
    // In tv_primitive_arrays.dat the "ints" member (the 6th) is referenced as id 8 and holds 0..4.
    const std::vector<uint8_t> real = Real("tv_primitive_arrays.dat");
    eng::NrbfRecord r;
    r.className = "TestData.PrimitiveArrays";
    r.libraryName = kProgramLibrary;
    r.AddInt32Array("ints", std::vector<int32_t>{0, 1, 2, 3, 4});
    std::vector<uint8_t> ours = eng::WriteNrbf(r);

    // Our array record is the 30 bytes before MessageEnd, with id 3; renumber it as the real one.
    std::vector<uint8_t> array(ours.end() - 31, ours.end() - 1);
    ASSERT_EQ(array[0], 15);
    EXPECT_EQ(array[1], 3);
    array[1] = 8;
    EXPECT_TRUE(Contains(real, array));
    EXPECT_TRUE(Contains(real, {9, 8, 0, 0, 0}));
    EXPECT_TRUE(Contains(ours, {9, 3, 0, 0, 0}));
    ASSERT_GT(real.size(), size_t{0xEB + 5});
    // Its member type: PrimitiveArray (7, the 6th of the types from 0xDD), element Int32 (8, the 6th
    // additional info from 0xEB), as ours declares it.
    EXPECT_EQ(real[0xDD + 5], 7);
    EXPECT_EQ(real[0xEB + 5], 8);
    EXPECT_TRUE(Contains(ours, {7, 8, 2, 0, 0, 0}));
}
