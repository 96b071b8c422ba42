// The MS-NRBF writer's layout and the reader's acceptance rules, on generic records.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/store/NrbfReader.h"
#include "engine/store/NrbfWriter.h"
#include "tests/engine/store/StoreTestKit.h"

using eng::NrbfRecord;
using storetest::Bytes;

namespace {

// Checks the exact bytes WriteNrbf produces and which streams ReadNrbf accepts or refuses.
// EveryKind gives a record with each member kind, including null strings and null and empty
// arrays, and serves the layout, round trip and truncation tests. The other streams are assembled
// by hand with Bytes, many of them starting from ClassHead. Refusals are checked by byte offset as
// well as by wording, so a change to the bytes ClassHead emits shifts the expected numbers.
NrbfRecord EveryKind() {
    NrbfRecord r;
    r.className = "Thing";
    r.libraryName = "Lib";
    r.AddInt32("a", 7);
    r.AddSingle("b", 1.5f);
    r.AddBoolean("c", true);
    r.AddString("s", "hi");
    r.AddString("n", std::nullopt);
    r.AddInt32Array("arr", std::vector<int32_t>{1, 2});
    r.AddInt32Array("none", std::nullopt);
    r.AddInt32Array("empty", std::vector<int32_t>{});
    return r;
}

// The head of a stream with one class "C" in library 2, up to its member values.
Bytes ClassHead(const std::vector<std::pair<std::string, std::pair<int, int>>>& members, int32_t classId = 1) {
    Bytes b;
    // The default class id of 1 is also the root id that Header() writes when given none. The
    // "root names nothing" case passes 2 to break that link.
    b.Header().Library(2, "L").U8(5).I32(classId).Text("C").I32(static_cast<int32_t>(members.size()));
    for (const auto& m : members) b.Text(m.first);
    // The format stores all names, then all binary types, then all extra type information, not
    // member by member, so three separate passes are needed.
    for (const auto& m : members) b.U8(m.second.first);
    for (const auto& m : members) {
        // A negative second value marks a type that has no extra information, such as a string.
        // Writing a byte for it would shift everything that follows.
        if (m.second.second >= 0) b.U8(m.second.second);
    }
    // This closing id must match the library defined at the start of the head; the member values
    // come straight after it.
    return b.I32(2);
}

// Each pair is the binary type and its extra information byte. Here 0 with 8 is an Int32
// primitive; below, 1 is a string with no extra byte, and 7 with 8 is an array of Int32.
constexpr std::pair<int, int> kInt{0, 8};
constexpr std::pair<int, int> kString{1, -1};
constexpr std::pair<int, int> kInts{7, 8};

}  // namespace

TEST(NrbfWriter, LaysOutRecordsAsTheDotNetWriter) {
    Bytes expected;
    expected.Header().Library(2, "Lib");
    expected.U8(5).I32(1).Text("Thing").I32(8);
    for (const char* name : {"a", "b", "c", "s", "n", "arr", "none", "empty"}) expected.Text(name);
    for (int type : {0, 0, 0, 1, 1, 7, 7, 7}) expected.U8(type);
    // Eight members give only six bytes here, because the two strings have none. The first three
    // stand for Int32, Single and Boolean, and the last three are the Int32 element type of the
    // arrays.
    for (int info : {8, 11, 1, 8, 8, 8}) expected.U8(info);
    expected.I32(2);
    // Values: the string takes id 3 inline, the arrays are referenced as 4 and 5 and follow in id order.
    expected.I32(7).F32(1.5f).U8(1).U8(6).I32(3).Text("hi").U8(10).U8(9).I32(4).U8(10).U8(9).I32(5);
    // Null members are written as a lone record type 10 and use up no id, so the empty array gets
    // 5, right after 4. It still needs a record of its own, which is what sets it apart from a
    // null one.
    expected.IntArray(4, {1, 2}).IntArray(5, {}).End();

    EXPECT_EQ(eng::WriteNrbf(EveryKind()), expected.Get());
}

TEST(NrbfWriter, LongAndInvalidTextIsPrefixedWithItsUtf8Length) {
    NrbfRecord r;
    r.AddString("s", std::string(300, 'x'));
    r.AddString("bad", std::string("a\xFF", 2));
    const std::vector<uint8_t> bytes = eng::WriteNrbf(r);
    // Record type 6 and the id 3 in four little-endian bytes come before the length. The length
    // holds seven bits per byte, low group first: 300 = 2 * 128 + 44, so 44 with the continuation
    // bit gives 0xAC and the rest gives 0x02.
    const std::vector<uint8_t> prefix300 = {6, 3, 0, 0, 0, 0xAC, 0x02, 'x'};
    EXPECT_NE(std::search(bytes.begin(), bytes.end(), prefix300.begin(), prefix300.end()), bytes.end());

    const eng::NrbfReadResult read = eng::ReadNrbf(bytes);
    ASSERT_TRUE(read) << read.Describe();
    EXPECT_EQ(read.record->members[0].string->size(), 300u);
    // The byte 0xFF is not valid UTF-8, and the reader refuses such text, so the writer puts
    // U+FFFD in its place. That takes three bytes, so the stored length must be 4 and not the 2 of
    // the input.
    EXPECT_EQ(*read.record->members[1].string, "a\xEF\xBF\xBD");
}

TEST(NrbfReader, GivesBackWhatWasWritten) {
    NrbfRecord r = EveryKind();
    r.AddInt32("min", std::numeric_limits<int32_t>::min());
    r.AddSingle("negativeZero", -0.0f);
    r.AddSingle("max", std::numeric_limits<float>::max());
    r.AddString("cjk", "\xE4\xBD\xA0\xE5\xA5\xBD");
    r.AddString("emptyText", "");
    const eng::NrbfReadResult read = eng::ReadNrbf(eng::WriteNrbf(r));
    ASSERT_TRUE(read) << read.Describe();
    EXPECT_EQ(*read.record, r);
    // -0.0f == 0.0f is true, so an equality check alone could miss a lost sign.
    EXPECT_TRUE(std::signbit(read.record->Find("negativeZero")->single));
}

TEST(NrbfReader, ResolvesReferencesBackAndForwardAndShared) {
    // Array 9 comes before the class, string 5 and array 7 after it; two members share array 7.
    Bytes b;
    // The root id 4 given to Header is the id of the class record further along, so the root need
    // not be the first object in the stream. Library id 30 is repeated at the end of the class
    // head.
    b.Header(4).IntArray(9, {9, 9}).Library(30, "L").U8(5).I32(4).Text("C").I32(4);
    for (const char* name : {"first", "s", "second", "third"}) b.Text(name);
    // Four binary types are followed by only three information bytes, since the string member has
    // none.
    b.U8(7).U8(1).U8(7).U8(7).U8(8).U8(8).U8(8).I32(30);
    // Each value is a reference, record type 9 and an id. Only 9 is defined by now; 5 and 7 can be
    // resolved only after the records that follow have been read.
    b.U8(9).I32(9).U8(9).I32(5).U8(9).I32(7).U8(9).I32(7);
    b.U8(6).I32(5).Text("later").IntArray(7, {1, 2, 3}).End();

    const eng::NrbfReadResult read = eng::ReadNrbf(b.Get());
    ASSERT_TRUE(read) << read.Describe();
    EXPECT_EQ(read.record->libraryName, "L");
    EXPECT_EQ(read.record->Find("first")->int32s, (std::vector<int32_t>{9, 9}));
    EXPECT_EQ(read.record->Find("s")->string, "later");
    EXPECT_EQ(read.record->Find("second")->int32s, (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(read.record->Find("third")->int32s, (std::vector<int32_t>{1, 2, 3}));
}

struct Refused {
    const char* what;
    std::vector<uint8_t> bytes;
    // Counted from the start of the stream. The header takes 17 bytes, one for its record type and
    // four for each of its four integers, so a fault at the start of the first record is reported
    // at 17.
    size_t offset;
    const char* says;
};

TEST(NrbfReader, RefusesWhatASaveNeverHoldsAndSaysWhere) {
    eng::NrbfLimits limits;
    // Low limits let short streams cross them by exactly one: 5 members, an array of 9, a string
    // of 17 bytes and a stream of 513.
    limits.maxMembers = 4;
    limits.maxArrayLength = 8;
    limits.maxStringBytes = 16;
    limits.maxStreamBytes = 512;

    // For one Int32 member this is 17 for the header, 7 for the library and 19 for the class head,
    // 43 in all. An Int32 array member gives the same size, but a string member has no information
    // byte, hence the afterHead - 1 in one case below.
    const size_t afterHead = ClassHead({{"x", kInt}}).Size();  // where the first member value sits
    // Several streams stop right after the faulty field. The reader must refuse the field itself
    // before it asks for more bytes, or the error would be about a stream that ends too early.
    std::vector<Refused> cases = {
        {"empty stream", {}, 0, "ends inside the header"},
        {"no header", Bytes().End().Get(), 0, "not the serialization header"},
        {"version 2.0", Bytes().U8(0).I32(1).I32(-1).I32(2).I32(0).End().Get(), 9, "version 2.0"},
        {"root id 0", Bytes().Header(0).End().Get(), 1, "names no object"},
        {"system class record", Bytes().Header().U8(4).I32(1).Text("System.Int32").Get(), 17,
         "record type 4 (SystemClassWithMembersAndTypes)"},
        {"unknown record type", Bytes().Header().U8(99).Get(), 17, "record type 99 (unknown)"},
        {"no MessageEnd", Bytes().Header().IntArray(3, {}).Get(), 27, "no MessageEnd"},
        {"bytes after MessageEnd", ClassHead({{"x", kInt}}).I32(1).End().U8(11).Get(), afterHead + 5,
         "1 bytes follow MessageEnd"},
        {"root names nothing", ClassHead({{"x", kInt}}, 2).I32(1).End().Get(), 1, "root id 1 names no record"},
        {"root is a string", Bytes().Header().U8(6).I32(1).Text("").End().Get(), 17, "is a string, not a class"},
        {"duplicate object id", Bytes().Header().IntArray(3, {}).IntArray(3, {}).End().Get(), 27,
         "id 3 is defined twice"},
        {"duplicate library id", Bytes().Header().Library(2, "a").Library(2, "b").End().Get(), 24,
         "library id 2 is defined twice"},
        {"library not yet defined", Bytes().Header().U8(5).I32(1).Text("C").I32(0).I32(2).End().Get(), 28,
         "library id 2 is not defined"},
        {"unresolved reference", ClassHead({{"a", kInts}}).U8(9).I32(3).End().Get(), afterHead,
         "refers to id 3, which no record defines"},
        {"reference to the wrong kind", ClassHead({{"s", kString}}).U8(9).I32(3).IntArray(3, {}).End().Get(),
         afterHead - 1, "refers to id 3, which is an Int32 array"},
        {"negative reference id", ClassHead({{"a", kInts}}).U8(9).I32(-3).End().Get(), afterHead + 1,
         "id -3 in MemberReference is not positive"},
        {"inline array value", ClassHead({{"a", kInts}}).IntArray(3, {}).End().Get(), afterHead,
         "holds record type 15"},
        {"second class record", ClassHead({}).U8(5).Get(), ClassHead({}).Size(), "a second class record"},
        {"duplicate member name", ClassHead({{"x", kInt}, {"x", kInt}}).Get(), 37, "member 'x' appears twice"},
        {"class-typed member", ClassHead({{"o", {4, -1}}}).Get(), 37, "binary type 4 (Class)"},
        {"Int64 member", ClassHead({{"o", {0, 9}}}).Get(), 38, "Primitive of Int64"},
        {"Single array member", ClassHead({{"o", {7, 11}}}).Get(), 38, "PrimitiveArray of Single"},
        {"Boolean holding 2", ClassHead({{"b", {0, 1}}}).U8(2).End().Get(), afterHead, "holds 2"},
        {"too many members", Bytes().Header().Library(2, "L").U8(5).I32(1).Text("C").I32(5).Get(), 31,
         "member count 5 is outside 0..4"},
        {"negative member count", Bytes().Header().Library(2, "L").U8(5).I32(1).Text("C").I32(-1).Get(), 31,
         "member count -1"},
        {"array too long", Bytes().Header().U8(15).I32(3).I32(9).Get(), 22, "array length 9 is outside 0..8"},
        {"negative array length", Bytes().Header().U8(15).I32(3).I32(-1).Get(), 22, "array length -1"},
        {"array of Int64", Bytes().Header().U8(15).I32(3).I32(1).U8(9).Get(), 26, "array of Int64"},
        {"array longer than the stream", Bytes().Header().U8(15).I32(3).I32(8).U8(8).I32(1).Get(), 27,
         "ends inside ArraySinglePrimitive"},
        {"string over the cap", Bytes().Header().U8(6).I32(3).Text(std::string(17, 'a')).Get(), 22,
         "string of 17 bytes"},
        {"string length of five groups",
         Bytes().Header().U8(6).I32(3).U8(0x80).U8(0x80).U8(0x80).U8(0x80).U8(0x10).Get(), 22,
         "bad string length prefix"},
        {"invalid UTF-8", Bytes().Header().U8(6).I32(3).Text("\xC0\xAF").End().Get(), 22, "not valid UTF-8"},
        {"stream over the cap", std::vector<uint8_t>(513, 0), 0, "over the cap of 512"},
    };
    for (const Refused& c : cases) {
        const eng::NrbfReadResult read = eng::ReadNrbf(c.bytes, limits);
        EXPECT_FALSE(read) << c.what;
        EXPECT_EQ(read.errorOffset, c.offset) << c.what << ": " << read.Describe();
        // The wording separates cases that share an offset: a duplicate member name and a
        // class-typed member are both reported at byte 37.
        EXPECT_NE(read.error.find(c.says), std::string::npos) << c.what << ": " << read.Describe();
        EXPECT_NE(read.Describe().find(eng::Str("at byte ", c.offset, ": ")), std::string::npos) << c.what;
    }
}

TEST(NrbfReader, RefusesEveryTruncationOfAValidStream) {
    const std::vector<uint8_t> whole = eng::WriteNrbf(EveryKind());
    // The loop stops short of the full length, which would be valid. The longest cut lacks only
    // the final MessageEnd byte, so even a stream with all its values present must be refused.
    for (size_t length = 0; length < whole.size(); ++length) {
        const std::vector<uint8_t> cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length));
        const eng::NrbfReadResult read = eng::ReadNrbf(cut);
        EXPECT_FALSE(read) << "cut at " << length;
        // The offset may equal the length, where the next byte was wanted, but must not point past
        // the end of the data.
        EXPECT_LE(read.errorOffset, length) << "cut at " << length;
    }
}
