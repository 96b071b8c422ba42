// Names a place in a content file for error lines: "file: children[2]/components[0] (Foo).Bar: what".
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/scene/ContentError.h"

namespace eng {

inline std::string JoinPlace(std::string_view where, std::string_view part, char separator = '/') {
    if (where.empty()) return std::string(part);
    if (part.empty()) return std::string(where);
    std::string out(where);
    out += separator;
    out += part;
    return out;
}

[[noreturn]] inline void FailAt(const std::string& file, std::string_view where, std::string_view key,
                                std::string_view what) {
    std::string place = JoinPlace(where, key, '.');
    throw ContentError(place.empty() ? Str(file, ": ", what) : Str(file, ": ", place, ": ", what));
}

}  // namespace eng
