// The ranges numbers from content must keep where the engine's own arithmetic relies on them (a
// font size, a camera's field of view and clip planes, a particle budget). The loader refuses a value
// outside with one content error naming the file and the field. Limits: plain numeric fields only;
// every float field is also held to what a float can hold, whatever this table says.
#pragma once

#include <string_view>

namespace eng {

class ClassInfo;

struct FieldRange {
    const char* className;
    const char* field;
    double low;
    double high;
};

// The range of that field of that class (or of a class it derives from), or null.
const FieldRange* FindFieldRange(const ClassInfo& cls, std::string_view field);

}  // namespace eng
