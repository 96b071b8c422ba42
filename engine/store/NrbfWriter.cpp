/*
 * Serializes a record by appending to one byte vector through a small encoder. The class record
 * describes all its members before the first value, so the member list is walked several times and
 * each walk must keep the same order. Arrays cannot stand inside the class record: the value loop
 * writes a reference and queues the array, and the last loop writes the queue out.
 */
#include "engine/store/NrbfWriter.h"

#include <bit>
#include <string_view>

#include "engine/store/NrbfFormat.h"

namespace eng {
namespace {

using nrbf::BinaryType;
using nrbf::PrimitiveType;
using nrbf::RecordType;

// Appends to a vector it does not own, which must outlive it.
class Bytes {
public:
    explicit Bytes(std::vector<uint8_t>& out) : out_(out) {}

    void U8(uint8_t v) { out_.push_back(v); }
    void Record(RecordType t) { U8(static_cast<uint8_t>(t)); }
    void I32(int32_t v) { U32(static_cast<uint32_t>(v)); }
    void U32(uint32_t v) {
        // Low byte first whatever the host order: 300 becomes 2C 01 00 00.
        for (int shift = 0; shift < 32; shift += 8) out_.push_back(static_cast<uint8_t>(v >> shift));
    }
    void F32(float v) { U32(std::bit_cast<uint32_t>(v)); }

    // LengthPrefixedString: the UTF-8 byte count in 7-bit groups, low group first.
    void Text(std::string_view text) {
        // Declared outside the if because text may end up viewing it until the final insert.
        std::string repaired;
        if (!nrbf::IsValidUtf8(text)) {
            repaired = nrbf::ToValidUtf8(text);
            text = repaired;
        }
        // Measured after the repair, which can change the byte count.
        uint32_t length = static_cast<uint32_t>(text.size());
        // A do loop, so empty text still writes its single zero byte. 300 gives AC, then 02.
        do {
            uint8_t group = length & 0x7F;
            length >>= 7;
            if (length != 0) group |= 0x80;
            U8(group);
        } while (length != 0);
        out_.insert(out_.end(), text.begin(), text.end());
    }

private:
    std::vector<uint8_t>& out_;
};

// Three types share Primitive; the extra type byte written later tells them apart.
BinaryType BinaryTypeOf(NrbfType type) {
    switch (type) {
        case NrbfType::Int32:
        case NrbfType::Single:
        case NrbfType::Boolean: return BinaryType::Primitive;
        case NrbfType::String: return BinaryType::String;
        case NrbfType::Int32Array: return BinaryType::PrimitiveArray;
    }
    return BinaryType::Primitive;
}

}  // namespace

std::vector<uint8_t> WriteNrbf(const NrbfRecord& record) {
    std::vector<uint8_t> out;
    // A starting guess to save regrowth, not a limit.
    out.reserve(256 + record.members.size() * 48);
    Bytes w(out);

    w.Record(RecordType::SerializedStreamHeader);
    w.I32(nrbf::kRootId);
    w.I32(nrbf::kHeaderId);
    w.I32(1);
    w.I32(0);

    w.Record(RecordType::BinaryLibrary);
    w.I32(nrbf::kLibraryId);
    w.Text(record.libraryName);

    w.Record(RecordType::ClassWithMembersAndTypes);
    // The same id as in the header, which is how a reader finds the root object.
    w.I32(nrbf::kRootId);
    w.Text(record.className);
    w.I32(static_cast<int32_t>(record.members.size()));
    for (const NrbfMember& m : record.members) w.Text(m.name);
    for (const NrbfMember& m : record.members) w.U8(static_cast<uint8_t>(BinaryTypeOf(m.type)));
    for (const NrbfMember& m : record.members) {
        switch (m.type) {
            case NrbfType::Int32:
            case NrbfType::Int32Array: w.U8(static_cast<uint8_t>(PrimitiveType::Int32)); break;
            case NrbfType::Single: w.U8(static_cast<uint8_t>(PrimitiveType::Single)); break;
            case NrbfType::Boolean: w.U8(static_cast<uint8_t>(PrimitiveType::Boolean)); break;
            // Strings have no extra type byte, and ReadClass expects none.
            case NrbfType::String: break;
        }
    }
    w.I32(nrbf::kLibraryId);

    // One id counter, as the .NET writer keeps: every string and referenced array takes the next id
    // where it is met; the arrays are queued and follow the class record.
    int32_t nextId = nrbf::kLibraryId + 1;
    // Points into the caller's record, which stays unchanged during the call, so no array is
    // copied.
    std::vector<std::pair<int32_t, const std::vector<int32_t>*>> queued;
    for (const NrbfMember& m : record.members) {
        switch (m.type) {
            case NrbfType::Int32: w.I32(m.int32); break;
            case NrbfType::Single: w.F32(m.single); break;
            case NrbfType::Boolean: w.U8(m.boolean ? 1 : 0); break;
            case NrbfType::String:
                if (!m.string) {
                    w.Record(RecordType::ObjectNull);
                } else {
                    w.Record(RecordType::BinaryObjectString);
                    // Nulls use up no id: a string, a null, an array and a string take 3, none, 4
                    // and 5.
                    w.I32(nextId++);
                    w.Text(*m.string);
                }
                break;
            case NrbfType::Int32Array:
                if (!m.int32s) {
                    w.Record(RecordType::ObjectNull);
                } else {
                    w.Record(RecordType::MemberReference);
                    w.I32(nextId);
                    // The increment waits until here so the reference and the queued array carry
                    // the same id.
                    queued.emplace_back(nextId++, &*m.int32s);
                }
                break;
        }
    }

    for (const auto& [id, values] : queued) {
        w.Record(RecordType::ArraySinglePrimitive);
        w.I32(id);
        w.I32(static_cast<int32_t>(values->size()));
        w.U8(static_cast<uint8_t>(PrimitiveType::Int32));
        for (int32_t v : *values) w.I32(v);
    }

    w.Record(RecordType::MessageEnd);
    return out;
}

}  // namespace eng
