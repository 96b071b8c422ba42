/*
 * Holds analytics parameters as an ordered list and writes it out as JSON or as one line of text,
 * both in the order the keys were first set.
 */
#include "engine/platform/ServiceParams.h"

#include <nlohmann/json.hpp>

namespace eng {

ServiceParams& ServiceParams::Set(std::string key, ServiceParamValue value) {
    // A repeated key keeps its place and takes the new value: setting a=1, b=2, a=3 leaves a=3,
    // b=2.
    for (auto& entry : entries) {
        if (entry.first == key) {
            entry.second = std::move(value);
            return *this;
        }
    }
    entries.emplace_back(std::move(key), std::move(value));
    return *this;
}

nlohmann::ordered_json ServiceParams::ToJson() const {
    // Starting from an object makes an empty list come out as {} instead of null.
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    for (const auto& [key, value] : entries) {
        if (const auto* i = std::get_if<int64_t>(&value)) {
            out[key] = *i;
        } else if (const auto* s = std::get_if<std::string>(&value)) {
            out[key] = *s;
        } else {
            out[key] = nullptr;
        }
    }
    return out;
}

std::string ServiceParams::ToText() const {
    std::string text;
    for (const auto& [key, value] : entries) {
        // After one entry the text holds at least "=", so this test is false only for the first.
        if (!text.empty()) text += ", ";
        text += key + "=";
        if (const auto* i = std::get_if<int64_t>(&value)) {
            text += std::to_string(*i);
        } else if (const auto* s = std::get_if<std::string>(&value)) {
            text += *s;
        } else {
            text += "<none>";
        }
    }
    return "{" + text + "}";
}

}  // namespace eng
