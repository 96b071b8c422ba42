// The parameter dictionary of analytics events: string keys in the caller's order, each with an
// integer, a text or no value. Limits: no nesting, no floats (no event sends them).
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace eng {

using ServiceParamValue = std::variant<std::monostate, int64_t, std::string>;

struct ServiceParams {
    std::vector<std::pair<std::string, ServiceParamValue>> entries;

    ServiceParams& Set(std::string key, ServiceParamValue value);
    bool Empty() const { return entries.empty(); }
    // {"Level":"4","lastMissionID":null}
    nlohmann::ordered_json ToJson() const;
    // Level=4, lastMissionID=<none>: for the call record.
    std::string ToText() const;
};

}  // namespace eng
