/*
 * Turns a byte span into an NrbfRecord in one forward pass, then resolves references. ReadNrbf
 * makes a Reader for a single Run, which checks the total size before ReadStream reads the header
 * and picks a handler by each record's type byte. A member value given by reference is noted
 * during the pass, because the record it names may come later; Finish sorts the collected objects
 * by id and fills those members in. The handlers share the cursor pos_ and one error slot, so a
 * false return has to stop the caller for the first error to be reported.
 */
#include "engine/store/NrbfReader.h"

#include <algorithm>
#include <bit>
#include <exception>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/store/NrbfFormat.h"

namespace eng {
namespace {

using nrbf::BinaryType;
using nrbf::PrimitiveType;
using nrbf::RecordType;

// What an id names once its record has been read.
struct Object {
    enum class Kind { String, Int32Array, Class } kind = Kind::String;
    // Position of the record's type byte; it orders duplicates in SortObjects and places the error
    // there and in the root check.
    size_t offset = 0;
    std::string text;
    std::vector<int32_t> values;
    std::optional<size_t> takenBy;  // the member its values were moved to
};

const char* KindName(Object::Kind kind) {
    switch (kind) {
        case Object::Kind::String: return "a string";
        case Object::Kind::Int32Array: return "an Int32 array";
        case Object::Kind::Class: return "a class record";
    }
    return "?";
}

// A member value given as a MemberReference, filled in once the whole stream is read.
struct Pending {
    // Index into record_.members.
    size_t member = 0;
    int32_t id = 0;
    // Where the reference itself stands, so an unresolved or mistyped one is reported at its use
    // and not at its target.
    size_t offset = 0;
};

// Good for one Run, since nothing is reset afterwards. It keeps a view of the bytes and a
// reference to the limits, so both must outlive it.
class Reader {
public:
    Reader(std::span<const uint8_t> bytes, const NrbfLimits& limits) : bytes_(bytes), limits_(limits) {
        objects_.reserve(32);
        pending_.reserve(32);
    }

    // The record is moved out on success alone; after a failure record_ may be half filled, and
    // the result's record stays empty.
    NrbfReadResult Run() {
        NrbfReadResult result;
        if (bytes_.size() > limits_.maxStreamBytes) {
            Fail(0, Str("stream of ", bytes_.size(), " bytes is over the cap of ", limits_.maxStreamBytes));
        } else if (ReadStream()) {
            result.record = std::move(record_);
            return result;
        }
        result.errorOffset = errorOffset_;
        result.error = error_;
        return result;
    }

private:
    // Returns false so that a caller can write "return Fail(...)". A second call would overwrite
    // the first message.
    bool Fail(size_t at, std::string what) {
        errorOffset_ = at;
        error_ = std::move(what);
        return false;
    }

    bool Need(size_t count, const char* inside) {
        // Compares what is left with count instead of adding count to pos_, so a huge count cannot
        // wrap. pos_ stays within the span, so the subtraction cannot wrap either: at 7 of 10
        // bytes, a need of 4 meets 3 left and fails.
        if (bytes_.size() - pos_ >= count) return true;
        return Fail(pos_, Str("stream ends inside ", inside, " (", count, " more bytes needed, ", bytes_.size() - pos_,
                              " left)"));
    }

    bool U8(uint8_t& v, const char* inside) {
        if (!Need(1, inside)) return false;
        v = bytes_[pos_++];
        return true;
    }

    bool U32(uint32_t& v, const char* inside) {
        if (!Need(4, inside)) return false;
        v = 0;
        // Low byte first on any host: 2C 01 00 00 gives 44 + 256 = 300. The cast comes before the
        // shift because a byte promoted to int could overflow when shifted by 24.
        for (int k = 0; k < 4; ++k) v |= static_cast<uint32_t>(bytes_[pos_ + k]) << (8 * k);
        pos_ += 4;
        return true;
    }

    bool I32(int32_t& v, const char* inside) {
        uint32_t u = 0;
        if (!U32(u, inside)) return false;
        v = static_cast<int32_t>(u);
        return true;
    }

    // For ids that must be above zero; the error points at the id's first byte, hence the position
    // saved before reading.
    bool PositiveId(int32_t& id, const char* inside) {
        const size_t at = pos_;
        if (!I32(id, inside)) return false;
        if (id <= 0) return Fail(at, Str("id ", id, " in ", inside, " is not positive"));
        return true;
    }

    // LengthPrefixedString: up to five 7-bit groups; the fifth may carry only 3 bits.
    bool Text(std::string& out, const char* inside) {
        const size_t at = pos_;
        uint32_t length = 0;
        for (int group = 0;; ++group) {
            uint8_t b = 0;
            if (!U8(b, inside)) return false;
            // The fifth group starts at bit 28. The mask refuses payload above bit 30 and also the
            // continuation bit, so the length stays below 2^31 and the loop ends by the fifth
            // byte.
            if (group == 4 && (b & 0xF8) != 0) return Fail(at, Str("bad string length prefix in ", inside));
            // AC 02 reads as 0x2C, then 2 << 7, which is 44 + 256 = 300.
            length |= static_cast<uint32_t>(b & 0x7F) << (7 * group);
            if ((b & 0x80) == 0) break;
        }
        // The cap is tested before the bytes are looked for or copied, so a huge declared length
        // costs no allocation.
        if (length > limits_.maxStringBytes) {
            return Fail(
                at, Str("string of ", length, " bytes in ", inside, " is over the cap of ", limits_.maxStringBytes));
        }
        if (!Need(length, inside)) return false;
        out.assign(reinterpret_cast<const char*>(bytes_.data() + pos_), length);
        if (!nrbf::IsValidUtf8(out)) return Fail(at, Str("string in ", inside, " is not valid UTF-8"));
        pos_ += length;
        return true;
    }

    // Ids are checked for duplicates once the whole stream is in (see SortObjects).
    bool Register(int32_t id, Object object) {
        objects_.emplace_back(id, std::move(object));
        return true;
    }

    // Sorting by id puts duplicates side by side, and the offset breaks ties so the later
    // definition gets the blame: id 3 at bytes 40 and 90 is reported at 90.
    bool SortObjects() {
        std::sort(objects_.begin(), objects_.end(), [](const auto& a, const auto& b) {
            return a.first != b.first ? a.first < b.first : a.second.offset < b.second.offset;
        });
        for (size_t i = 1; i < objects_.size(); ++i) {
            if (objects_[i].first == objects_[i - 1].first) {
                return Fail(objects_[i].second.offset, Str("id ", objects_[i].first, " is defined twice"));
            }
        }
        return true;
    }

    // Binary search, valid only after SortObjects. The pointer stays good through Finish because
    // nothing is added to the table after the sort.
    Object* FindObject(int32_t id) {
        const auto it = std::lower_bound(objects_.begin(), objects_.end(), id,
                                         [](const auto& entry, int32_t key) { return entry.first < key; });
        return it != objects_.end() && it->first == id ? &it->second : nullptr;
    }

    bool ReadStream() {
        uint8_t type = 0;
        if (!U8(type, "the header")) return false;
        if (type != static_cast<uint8_t>(RecordType::SerializedStreamHeader)) {
            return Fail(0, Str("first record is type ", int(type), " (", nrbf::RecordTypeName(type),
                               "), not the serialization header"));
        }
        int32_t headerId = 0, major = 0, minor = 0;
        if (!I32(rootId_, "the header") || !I32(headerId, "the header") || !I32(major, "the header") ||
            !I32(minor, "the header")) {
            return false;
        }
        // The header sits at the very start, so its offsets are fixed: type byte at 0, root id at
        // 1, header id at 5, major version at 9.
        if (major != 1 || minor != 0) return Fail(9, Str("format version ", major, ".", minor, " is not 1.0"));
        // Only the sign can be judged yet; whether the id names the class record is settled in
        // Finish.
        if (rootId_ <= 0) return Fail(1, Str("root id ", rootId_, " names no object"));

        for (size_t records = 0;; ++records) {
            // MessageEnd counts towards the cap, while the header and strings nested in the class
            // record do not: a cap of 4 allows three records and then MessageEnd.
            if (records >= limits_.maxRecords) {
                return Fail(pos_, Str("more than ", limits_.maxRecords, " records"));
            }
            const size_t at = pos_;
            if (!U8(type, "the record list (no MessageEnd)")) return false;
            bool ok = false;
            switch (static_cast<RecordType>(type)) {
                case RecordType::BinaryLibrary: ok = ReadLibrary(at); break;
                case RecordType::ClassWithMembersAndTypes: ok = ReadClass(at); break;
                case RecordType::BinaryObjectString: ok = ReadString(at, nullptr); break;
                case RecordType::ArraySinglePrimitive: ok = ReadArray(at); break;
                case RecordType::MessageEnd: return Finish();
                default:
                    return Fail(at, Str("record type ", int(type), " (", nrbf::RecordTypeName(type),
                                        ") is not one this reader accepts"));
            }
            if (!ok) return false;
        }
    }

    // Library ids have their own table, searched by ReadClass; member references are looked up
    // among objects_ instead. emplace keeps the first entry and reports a repeated id.
    bool ReadLibrary(size_t at) {
        int32_t id = 0;
        std::string name;
        if (!PositiveId(id, "BinaryLibrary") || !Text(name, "BinaryLibrary")) return false;
        if (!libraries_.emplace(id, name).second) return Fail(at, Str("library id ", id, " is defined twice"));
        return true;
    }

    // A BinaryObjectString record (its type byte already read); its text also goes to `value` if given.
    bool ReadString(size_t at, std::optional<std::string>* value) {
        int32_t id = 0;
        Object object{Object::Kind::String, at, {}, {}, {}};
        if (!PositiveId(id, "BinaryObjectString") || !Text(object.text, "BinaryObjectString")) return false;
        // Copied, not moved: the text must also stay in the object table, where another member may
        // refer to it by id.
        if (value != nullptr) *value = object.text;
        return Register(id, std::move(object));
    }

    bool ReadArray(size_t at) {
        int32_t id = 0, length = 0;
        uint8_t element = 0;
        if (!PositiveId(id, "ArraySinglePrimitive")) return false;
        const size_t lengthAt = pos_;
        if (!I32(length, "ArraySinglePrimitive")) return false;
        if (length < 0 || static_cast<size_t>(length) > limits_.maxArrayLength) {
            return Fail(lengthAt, Str("array length ", length, " is outside 0..", limits_.maxArrayLength));
        }
        const size_t typeAt = pos_;
        if (!U8(element, "ArraySinglePrimitive")) return false;
        if (element != static_cast<uint8_t>(PrimitiveType::Int32)) {
            return Fail(typeAt, Str("array of ", nrbf::PrimitiveTypeName(element), " (", int(element),
                                    "), only Int32 arrays are accepted"));
        }
        // The whole payload must be present before resize, so a declared length alone cannot claim
        // memory. It also covers the unchecked pointer reads below: 65536 elements need 262144
        // bytes.
        if (!Need(static_cast<size_t>(length) * 4, "ArraySinglePrimitive")) return false;
        Object object{Object::Kind::Int32Array, at, {}, {}, {}};
        object.values.resize(static_cast<size_t>(length));
        const uint8_t* p = bytes_.data() + pos_;
        for (int32_t& v : object.values) {
            v = static_cast<int32_t>(uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 |
                                     uint32_t{p[3]} << 24);
            p += 4;
        }
        pos_ += static_cast<size_t>(length) * 4;
        return Register(id, std::move(object));
    }

    // The record lists all names, then all binary types, then the extra type bytes, the library id
    // and finally the values. Each stage walks the members in the same order, so index i means the
    // same member throughout.
    bool ReadClass(size_t at) {
        if (classSeen_) return Fail(at, "a second class record; one object per stream is accepted");
        classSeen_ = true;
        const char* inside = "ClassWithMembersAndTypes";
        int32_t id = 0, count = 0;
        // The id is not tested for sign here, because Finish accepts the stream only if the
        // positive root id names this record.
        if (!I32(id, inside) || !Text(record_.className, inside)) return false;
        const size_t countAt = pos_;
        if (!I32(count, inside)) return false;
        if (count < 0 || static_cast<size_t>(count) > limits_.maxMembers) {
            return Fail(countAt, Str("member count ", count, " is outside 0..", limits_.maxMembers));
        }
        // Sized once, before any name is read, so later stages and the reference lists can hold
        // plain indices.
        record_.members.resize(static_cast<size_t>(count));
        // Duplicates found by sorting hashes: names share long prefixes, so sorting the text is slower.
        struct Name {
            size_t hash;
            size_t index;
            size_t offset;
        };
        std::vector<Name> names;
        names.reserve(record_.members.size());
        for (NrbfMember& m : record_.members) {
            const size_t nameAt = pos_;
            if (!Text(m.name, inside)) return false;
            names.push_back({std::hash<std::string>{}(m.name), names.size(), nameAt});
        }
        // Ties go by index, so within a run of equal hashes the second of two matching names is
        // the later one in the stream.
        std::sort(names.begin(), names.end(),
                  [](const Name& a, const Name& b) { return a.hash != b.hash ? a.hash < b.hash : a.index < b.index; });
        for (size_t i = 0; i < names.size(); ++i) {
            // Equal hashes do not prove equal names, so the text is compared too. The whole run is
            // walked because a colliding name may stand between two equal ones.
            for (size_t j = i + 1; j < names.size() && names[j].hash == names[i].hash; ++j) {
                const std::string& name = record_.members[names[j].index].name;
                if (name == record_.members[names[i].index].name) {
                    return Fail(names[j].offset, Str("member '", name, "' appears twice"));
                }
            }
        }
        // Held apart from the members because all the binary types come before the first extra
        // type byte.
        std::vector<BinaryType> kinds(record_.members.size());
        for (size_t i = 0; i < kinds.size(); ++i) {
            const size_t typeAt = pos_;
            uint8_t b = 0;
            if (!U8(b, inside)) return false;
            kinds[i] = static_cast<BinaryType>(b);
            if (kinds[i] != BinaryType::Primitive && kinds[i] != BinaryType::String &&
                kinds[i] != BinaryType::PrimitiveArray) {
                return Fail(typeAt, Str("member '", record_.members[i].name, "' is of binary type ", int(b), " (",
                                        nrbf::BinaryTypeName(b), "), which this reader does not accept"));
            }
        }
        for (size_t i = 0; i < kinds.size(); ++i) {
            NrbfMember& m = record_.members[i];
            // A String has no extra type byte, and reading one would shift everything after it.
            // Primitive, String, PrimitiveArray are followed by two bytes, not three.
            if (kinds[i] == BinaryType::String) {
                m.type = NrbfType::String;
                continue;
            }
            const size_t infoAt = pos_;
            uint8_t p = 0;
            if (!U8(p, inside)) return false;
            const auto prim = static_cast<PrimitiveType>(p);
            if (kinds[i] == BinaryType::PrimitiveArray && prim == PrimitiveType::Int32) {
                m.type = NrbfType::Int32Array;
            } else if (kinds[i] == BinaryType::Primitive && prim == PrimitiveType::Int32) {
                m.type = NrbfType::Int32;
            } else if (kinds[i] == BinaryType::Primitive && prim == PrimitiveType::Single) {
                m.type = NrbfType::Single;
            } else if (kinds[i] == BinaryType::Primitive && prim == PrimitiveType::Boolean) {
                m.type = NrbfType::Boolean;
            } else {
                return Fail(infoAt,
                            Str("member '", m.name, "' is ", nrbf::BinaryTypeName(uint8_t(kinds[i])), " of ",
                                nrbf::PrimitiveTypeName(p), " (", int(p), "), which this reader does not accept"));
            }
        }
        const size_t libraryAt = pos_;
        int32_t libraryId = 0;
        if (!I32(libraryId, inside)) return false;
        // Libraries are looked up during the pass, unlike object references, so BinaryLibrary has
        // to precede the class record.
        const auto library = libraries_.find(libraryId);
        if (library == libraries_.end()) {
            return Fail(libraryAt, Str("library id ", libraryId, " is not defined before its use"));
        }
        record_.libraryName = library->second;

        for (size_t i = 0; i < record_.members.size(); ++i) {
            if (!ReadValue(i)) return false;
        }
        // Registered after its values, so nested strings enter the table first; the later sort
        // makes that order harmless. The entry needs no values, since the members live in record_.
        return Register(id, Object{Object::Kind::Class, at, {}, {}, {}});
    }

    // Int32, Single and Boolean values are bare bytes whose meaning comes from the member's type.
    // A string or array slot holds a nested record with its own type byte.
    bool ReadValue(size_t index) {
        NrbfMember& m = record_.members[index];
        const size_t at = pos_;
        switch (m.type) {
            case NrbfType::Int32: return I32(m.int32, "a member value");
            case NrbfType::Single: {
                uint32_t bits = 0;
                if (!U32(bits, "a member value")) return false;
                // Reuses the bit pattern without conversion: 00 00 80 3F is 0x3F800000, which is
                // 1.0.
                m.single = std::bit_cast<float>(bits);
                return true;
            }
            case NrbfType::Boolean: {
                uint8_t b = 0;
                if (!U8(b, "a member value")) return false;
                if (b > 1) return Fail(at, Str("Boolean member '", m.name, "' holds ", int(b)));
                m.boolean = b == 1;
                return true;
            }
            case NrbfType::String:
            case NrbfType::Int32Array: break;
        }
        uint8_t type = 0;
        if (!U8(type, "a member value")) return false;
        switch (static_cast<RecordType>(type)) {
            // Null needs no work, as the optional has been empty since the members were created.
            case RecordType::ObjectNull: return true;
            case RecordType::MemberReference: {
                int32_t id = 0;
                if (!PositiveId(id, "MemberReference")) return false;
                // Back references wait too, although their target is already read, so one path in
                // Finish serves both directions.
                pending_.push_back({index, id, at});
                return true;
            }
            case RecordType::BinaryObjectString:
                // Only a string may stand inline; an array member must be null or a reference, and
                // anything else reaches the error below.
                if (m.type == NrbfType::String) return ReadString(at, &m.string);
                break;
            default: break;
        }
        return Fail(at, Str("member '", m.name, "' (", NrbfTypeName(m.type), ") holds record type ", int(type), " (",
                            nrbf::RecordTypeName(type), ")"));
    }

    // Runs once at MessageEnd. The sort has to precede the root check and the reference loop, as
    // both use FindObject.
    bool Finish() {
        if (pos_ != bytes_.size()) {
            return Fail(pos_, Str(bytes_.size() - pos_, " bytes follow MessageEnd"));
        }
        if (!SortObjects()) return false;
        const Object* root = FindObject(rootId_);
        if (root == nullptr) return Fail(1, Str("root id ", rootId_, " names no record"));
        if (root->kind != Object::Kind::Class) {
            return Fail(root->offset,
                        Str("root object ", rootId_, " is ", KindName(root->kind), ", not a class record"));
        }
        for (const Pending& p : pending_) {
            NrbfMember& m = record_.members[p.member];
            Object* target = FindObject(p.id);
            if (target == nullptr) {
                return Fail(p.offset, Str("member '", m.name, "' refers to id ", p.id, ", which no record defines"));
            }
            Object& o = *target;
            if (m.type == NrbfType::String && o.kind == Object::Kind::String) {
                // Copied because several members may name the same string.
                m.string = o.text;
            } else if (m.type == NrbfType::Int32Array && o.kind == Object::Kind::Int32Array) {
                // The first reference takes the values; a later one to the same array copies them.
                if (o.takenBy) {
                    m.int32s = record_.members[*o.takenBy].int32s;
                } else {
                    m.int32s = std::move(o.values);
                    // If members 2 and 5 share an array, 2 takes the values and 5 copies them from
                    // 2, as o.values has been moved from. Being an optional, takenBy also marks
                    // member 0 as a taker.
                    o.takenBy = p.member;
                }
            } else {
                return Fail(p.offset, Str("member '", m.name, "' (", NrbfTypeName(m.type), ") refers to id ", p.id,
                                          ", which is ", KindName(o.kind)));
            }
        }
        return true;
    }

    std::span<const uint8_t> bytes_;
    const NrbfLimits& limits_;
    // Next unread byte; it advances only after Need or an equivalent check, so it does not pass
    // the end.
    size_t pos_ = 0;
    size_t errorOffset_ = 0;
    std::string error_;
    int32_t rootId_ = 0;
    bool classSeen_ = false;
    NrbfRecord record_;
    std::map<int32_t, std::string> libraries_;
    // Filled in reading order, then sorted by id in Finish.
    std::vector<std::pair<int32_t, Object>> objects_;
    std::vector<Pending> pending_;
};

}  // namespace

std::string NrbfReadResult::Describe() const {
    if (record) return "accepted";
    return Str("at byte ", errorOffset, ": ", error);
}

// An exception, such as std::bad_alloc while a vector grows, becomes an ordinary refusal. Its
// errorOffset stays 0 and marks no place in the stream.
NrbfReadResult ReadNrbf(std::span<const uint8_t> bytes, const NrbfLimits& limits) {
    try {
        return Reader(bytes, limits).Run();
    } catch (const std::exception& e) {
        NrbfReadResult result;
        result.error = Str("reader failed: ", e.what());
        return result;
    }
}

}  // namespace eng
