/*
 * Converts between JSON text and records by walking their reflection tables. Read caps the size,
 * parses under a depth limit, then lets Reader fill the record; Write builds an ordered tree and
 * dumps it. Both directions recurse between a record function and a value function, so lists and
 * records nest freely. A refusal inside the parse or the Reader travels as an exception and
 * becomes one log line and a false result in Read.
 */
#include "engine/store/JsonRecords.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include "engine/core/Color.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"

namespace eng {
namespace {
using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

// A refusal with the place inside the text ("item[2].order") and what was wrong.
struct Refusal : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Fills a record by mutual recursion: ReadRecord goes through the fields, ReadValue converts one
// value and calls back for nested records. `at` grows along the way, so field "item", element 2,
// field "order" gives "item[2].order". The first mismatch throws, and fields read before it have
// already been written.
class Reader {
public:
    explicit Reader(const JsonRecordLimits& limits) : limits_(limits) {}

    void ReadRecord(const RecordInfo& info, const Json& j, void* record, const std::string& at) {
        if (!j.is_object()) Fail(at, Str("expected an object for ", info.name, ", found ", Kind(j)));
        for (const FieldInfo& f : info.fields) {
            auto it = j.find(f.name);
            if (it == j.end() || it->is_null()) continue;  // absent: the initialiser stays
            ReadValue(*f.type, *it, f.address(record), at.empty() ? f.name : at + "." + f.name);
        }
    }

private:
    static std::string Kind(const Json& j) {
        if (j.is_string()) return "a string";
        if (j.is_boolean()) return "true or false";
        if (j.is_number()) return "a number";
        if (j.is_array()) return "a list";
        if (j.is_object()) return "an object";
        return "null";
    }
    // Throws rather than returning a status, so a mismatch at any depth unwinds straight to Read.
    // An empty `at` is the outermost record.
    [[noreturn]] static void Fail(const std::string& at, const std::string& what) {
        throw Refusal((at.empty() ? std::string("the top level") : at) + ": " + what);
    }
    // The length must match exactly. Values go to `out` one by one, which for the glm vectors is
    // the address of the first of their contiguous components.
    static void Numbers(const Json& j, size_t count, float* out, const std::string& at) {
        if (!j.is_array() || j.size() != count) Fail(at, Str("expected a list of ", count, " numbers"));
        for (size_t i = 0; i < count; ++i) {
            if (!j[i].is_number()) Fail(at, Str("expected a list of ", count, " numbers"));
            out[i] = j[i].get<float>();
        }
    }

    void ReadValue(const TypeDesc& type, const Json& j, void* p, const std::string& at) {
        switch (type.kind) {
            case TypeKind::Bool:
                if (!j.is_boolean()) Fail(at, "expected true or false, found " + Kind(j));
                *static_cast<bool*>(p) = j.get<bool>();
                return;
            case TypeKind::Int: {
                // A double holds each 32-bit integer exactly, so the test goes by value and not by
                // spelling: 3 and 3.0 both give 3, while 2.5 is refused. The 0.5 is only a filler
                // for values that are not numbers.
                const double d = j.is_number() ? j.get<double>() : 0.5;
                if (!j.is_number() || std::floor(d) != d) Fail(at, "expected a whole number, found " + j.dump());
                // Has to come before the cast below, because converting an out-of-range double to
                // int is undefined behaviour.
                if (d < std::numeric_limits<int>::min() || d > std::numeric_limits<int>::max())
                    Fail(at, "the number " + j.dump() + " is out of range");
                type.setInt(p, static_cast<int>(d));
                return;
            }
            case TypeKind::Float:
                // Integers pass too, so a float field accepts 3 as well as 3.0.
                if (!j.is_number()) Fail(at, "expected a number, found " + Kind(j));
                *static_cast<float*>(p) = j.get<float>();
                return;
            case TypeKind::Double:
                if (!j.is_number()) Fail(at, "expected a number, found " + Kind(j));
                *static_cast<double*>(p) = j.get<double>();
                return;
            case TypeKind::String:
                if (!j.is_string()) Fail(at, "expected a string, found " + Kind(j));
                *static_cast<std::string*>(p) = j.get<std::string>();
                return;
            case TypeKind::Vec2: Numbers(j, 2, &(*static_cast<glm::vec2*>(p))[0], at); return;
            case TypeKind::Vec3: Numbers(j, 3, &(*static_cast<glm::vec3*>(p))[0], at); return;
            case TypeKind::Vec4: Numbers(j, 4, &(*static_cast<glm::vec4*>(p))[0], at); return;
            case TypeKind::Quat: {
                float v[4];
                // The text order is x, y, z, w but the glm constructor takes w first: [0, 0, 0, 1]
                // becomes quat(1, 0, 0, 0), the identity.
                Numbers(j, 4, v, at);
                *static_cast<glm::quat*>(p) = glm::quat(v[3], v[0], v[1], v[2]);
                return;
            }
            case TypeKind::Color: {
                float v[4];
                Numbers(j, 4, v, at);
                *static_cast<Color*>(p) = Color(v[0], v[1], v[2], v[3]);
                return;
            }
            case TypeKind::Enum: {
                const EnumInfo* names = EnumRegistry::Find(type.valueType);
                // A name is tried first, and an unknown one is refused with the enumeration's name
                // in the message. When the type has no registered names, a string falls through to
                // the last refusal.
                if (j.is_string() && names) {
                    if (auto v = names->ValueOf(j.get<std::string>())) {
                        type.setInt(p, *v);
                        return;
                    }
                    Fail(at, "no value " + j.dump() + " in " + names->name);
                }
                // The number is not compared with the known values, so one without a name is
                // accepted, matching what WriteValue emits for it. A fraction such as 2.0 is not
                // an integer to the library and is refused.
                if (j.is_number_integer()) {
                    type.setInt(p, j.get<int>());
                    return;
                }
                Fail(at, "expected a name or a number, found " + Kind(j));
            }
            case TypeKind::List: {
                if (!j.is_array()) Fail(at, "expected a list, found " + Kind(j));
                // Checked before the resize, so an oversized list never allocates its elements.
                if (j.size() > limits_.maxListItems)
                    Fail(at, Str("a list of ", j.size(), " items is more than ", limits_.maxListItems));
                type.listResize(p, 0);  // fresh elements start from their initialisers
                type.listResize(p, j.size());
                for (size_t i = 0; i < j.size(); ++i) {
                    // A null element keeps its slot and its initialiser: [1, null, 3] still gives
                    // three elements, with 3 at index 2.
                    if (j[i].is_null()) continue;
                    ReadValue(*type.element, j[i], type.listAt(p, i), Str(at, "[", i, "]"));
                }
                return;
            }
            case TypeKind::Record: ReadRecord(*type.record(), j, p, at); return;
            case TypeKind::ObjectRef:
            case TypeKind::ResourceRef:
            case TypeKind::Other: return;  // not data: left as it is
        }
    }

    // Only a reference is kept, so the limits must outlive the Reader; Read uses it as a temporary
    // within one statement.
    const JsonRecordLimits& limits_;
};

// Declared ahead because WriteRecord and WriteValue call each other.
OrderedJson WriteValue(const TypeDesc& type, const void* p);

OrderedJson WriteRecord(const RecordInfo& info, const void* record) {
    // The ordered JSON type keeps insertion order; the plain one would sort the keys by name.
    OrderedJson out = OrderedJson::object();
    for (const FieldInfo& f : info.fields) {
        const TypeKind k = f.type->kind;
        // The same kinds that ReadValue leaves alone, so their keys do not appear in the text at
        // all.
        if (k == TypeKind::ObjectRef || k == TypeKind::ResourceRef || k == TypeKind::Other) continue;
        // The const is cast away only to fit the accessor's signature; the field is just read.
        out[f.name] = WriteValue(*f.type, f.address(const_cast<void*>(record)));
    }
    return out;
}

OrderedJson WriteValue(const TypeDesc& type, const void* p) {
    switch (type.kind) {
        case TypeKind::Bool: return *static_cast<const bool*>(p);
        case TypeKind::Int: return type.getInt(p);
        case TypeKind::Float: return *static_cast<const float*>(p);
        case TypeKind::Double: return *static_cast<const double*>(p);
        case TypeKind::String: return *static_cast<const std::string*>(p);
        case TypeKind::Vec2: {
            const auto& v = *static_cast<const glm::vec2*>(p);
            // A braced list of numbers becomes a JSON array, the shape Numbers expects when
            // reading.
            return {v.x, v.y};
        }
        case TypeKind::Vec3: {
            const auto& v = *static_cast<const glm::vec3*>(p);
            return {v.x, v.y, v.z};
        }
        case TypeKind::Vec4: {
            const auto& v = *static_cast<const glm::vec4*>(p);
            return {v.x, v.y, v.z, v.w};
        }
        case TypeKind::Quat: {
            const auto& q = *static_cast<const glm::quat*>(p);
            return {q.x, q.y, q.z, q.w};
        }
        case TypeKind::Color: {
            const auto& c = *static_cast<const Color*>(p);
            return {c.r, c.g, c.b, c.a};
        }
        case TypeKind::Enum: {
            const int v = type.getInt(p);
            const EnumInfo* names = EnumRegistry::Find(type.valueType);
            // Names are preferred, so stored text survives a renumbering of the enumeration. A
            // value without a name is written as its number.
            std::string name = names ? names->NameOf(v) : std::string();
            if (!name.empty()) return name;
            return v;
        }
        case TypeKind::List: {
            OrderedJson out = OrderedJson::array();
            void* list = const_cast<void*>(p);
            for (size_t i = 0, n = type.listSize(p); i < n; ++i)
                out.push_back(WriteValue(*type.element, type.listAt(list, i)));
            return out;
        }
        case TypeKind::Record: return WriteRecord(*type.record(), p);
        case TypeKind::ObjectRef:
        case TypeKind::ResourceRef:
        case TypeKind::Other: break;
    }
    // Reached for list elements that are not data: the list keeps its length and holds null in
    // their place.
    return nullptr;
}
}  // namespace

bool JsonRecords::Read(std::string_view text, const RecordInfo& info, void* record, const std::string& where,
                       const JsonRecordLimits& limits) {
    // Tested before parsing, so oversized text costs no parse work.
    if (text.size() > limits.maxBytes) {
        Log::Error(Str(where, ": ", text.size(), " bytes of JSON is more than the ", limits.maxBytes, " allowed for ",
                       info.name, "; nothing read"));
        return false;
    }
    Json j;
    try {
        // The depth is checked while parsing, so a hostile nesting never builds its tree.
        const size_t maxDepth = limits.maxDepth;
        // The parser reports the outermost value at depth 0 and adds one for each container around
        // a value. With a limit of 32, a number inside 33 nested lists is reported at depth 33 and
        // throws.
        Json::parser_callback_t depthCheck = [maxDepth](int depth, Json::parse_event_t, Json&) {
            if (static_cast<size_t>(depth) > maxDepth) throw Refusal(Str("nesting deeper than ", maxDepth, " levels"));
            return true;
        };
        // The two flags turn on exceptions, which the handlers below rely on, and skipping of
        // comments. Empty text is a parse error too.
        j = Json::parse(text.begin(), text.end(), depthCheck, true, true);
    } catch (const Refusal& e) {
        Log::Error(Str(where, ": ", e.what(), "; nothing read"));
        return false;
    } catch (const Json::exception& e) {
        Log::Error(Str(where, ": not valid JSON (", e.what(), "); nothing read"));
        return false;
    }
    // Only Refusal is caught here, since ReadValue checks a value's kind before each conversion. A
    // new kind must do the same, or the library's own type error would escape to the caller.
    try {
        Reader(limits).ReadRecord(info, j, record, "");
    } catch (const Refusal& e) {
        Log::Error(Str(where, ": ", e.what(), "; nothing read"));
        return false;
    }
    return true;
}

// A negative indent puts everything on one line; zero or more breaks lines and indents by that
// many spaces per level.
std::string JsonRecords::Write(const RecordInfo& info, const void* record, int indent) {
    return WriteRecord(info, record).dump(indent);
}

}  // namespace eng
