#include "engine/store/NrbfRecord.h"

#include <utility>

namespace eng {

const char* NrbfTypeName(NrbfType type) {
    switch (type) {
        case NrbfType::Int32: return "Int32";
        case NrbfType::Single: return "Single";
        case NrbfType::Boolean: return "Boolean";
        case NrbfType::String: return "String";
        case NrbfType::Int32Array: return "Int32[]";
    }
    return "?";
}

void NrbfRecord::AddInt32(std::string name, int32_t value) {
    NrbfMember& m = members.emplace_back();
    m.name = std::move(name);
    m.type = NrbfType::Int32;
    m.int32 = value;
}

void NrbfRecord::AddSingle(std::string name, float value) {
    NrbfMember& m = members.emplace_back();
    m.name = std::move(name);
    m.type = NrbfType::Single;
    m.single = value;
}

void NrbfRecord::AddBoolean(std::string name, bool value) {
    NrbfMember& m = members.emplace_back();
    m.name = std::move(name);
    m.type = NrbfType::Boolean;
    m.boolean = value;
}

void NrbfRecord::AddString(std::string name, std::optional<std::string> value) {
    NrbfMember& m = members.emplace_back();
    m.name = std::move(name);
    m.type = NrbfType::String;
    m.string = std::move(value);
}

void NrbfRecord::AddInt32Array(std::string name, std::optional<std::vector<int32_t>> value) {
    NrbfMember& m = members.emplace_back();
    m.name = std::move(name);
    m.type = NrbfType::Int32Array;
    m.int32s = std::move(value);
}

const NrbfMember* NrbfRecord::Find(std::string_view name) const {
    for (const NrbfMember& m : members) {
        if (m.name == name) return &m;
    }
    return nullptr;
}

}  // namespace eng
