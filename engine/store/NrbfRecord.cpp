/*
 * Builds, searches and checks a record's ordered member list. The Add methods append in call
 * order, set the type with its matching field and leave the other value fields at their defaults,
 * which the defaulted equality also compares. They do not look for an existing name, so after a
 * repeated one Find still returns the earlier member.
 */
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

// An empty optional means null, which differs from an empty string.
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

NrbfMember* NrbfRecord::Find(std::string_view name) {
    // The cast to const picks the other overload, without which this would call itself. Dropping
    // const again is valid because this object is not const here.
    return const_cast<NrbfMember*>(static_cast<const NrbfRecord&>(*this).Find(name));
}

// Follows the order of shape and ignores extra members. With shape A, B, C and a record A, C, B is
// reported missing, while C is found by search though its place differs.
std::vector<std::string> NrbfRecord::MissingOrMistyped(const NrbfRecord& shape) const {
    std::vector<std::string> out;
    for (size_t i = 0; i < shape.members.size(); ++i) {
        const NrbfMember& want = shape.members[i];
        // Files normally hold the members in the same order, so look in place first.
        const NrbfMember* have = i < members.size() && members[i].name == want.name ? &members[i] : Find(want.name);
        if (have == nullptr) {
            out.push_back(want.name + " missing");
        } else if (have->type != want.type) {
            out.push_back(want.name + " is " + NrbfTypeName(have->type) + ", not " + NrbfTypeName(want.type));
        }
    }
    return out;
}

}  // namespace eng
