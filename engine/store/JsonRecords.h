// JSON text to and from plain records (structs listed with ENG_RECORD), through their reflected
// fields. Reading is lenient the way stored data needs it: keys are matched by field name, unknown
// keys are ignored, absent keys and JSON null keep the record's initialisers, lists of records are
// read element by element (each element starting from the element type's initialisers), and
// comments are allowed. It refuses, with one log line naming `where` and the place, text over the
// size cap, JSON that does not parse, nesting past the depth cap, lists past the item cap and a
// value of the wrong kind for its field; a refused read leaves the record as it was.
// Field kinds: bool, integers, float, double, string, enumerations (name or number), vectors,
// quaternions ([x, y, z, w]), colours ([r, g, b, a]), lists and records. References and resources
// are neither read nor written.
// Writing gives the fields in declaration order; `indent` < 0 gives one line.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace eng {

struct RecordInfo;

struct JsonRecordLimits {
    size_t maxBytes = 1u << 20;  // stored room data is a few kilobytes
    size_t maxDepth = 32;
    size_t maxListItems = 65536;
};

class JsonRecords {
public:
    template <typename R>
    static bool Read(std::string_view text, R& record, const std::string& where, const JsonRecordLimits& limits = {}) {
        R copy = record;
        if (!Read(text, R::StaticRecord(), &copy, where, limits)) return false;
        record = std::move(copy);
        return true;
    }
    template <typename R>
    static std::string Write(const R& record, int indent = -1) {
        return Write(R::StaticRecord(), &record, indent);
    }

    // The type-erased forms: `record` points at a record described by `info`. The reading form
    // writes into `record` as it goes; use the template to keep a refused read from changing it.
    static bool Read(std::string_view text, const RecordInfo& info, void* record, const std::string& where,
                     const JsonRecordLimits& limits = {});
    static std::string Write(const RecordInfo& info, const void* record, int indent = -1);
};

}  // namespace eng
