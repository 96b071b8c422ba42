// One object as an MS-NRBF stream holds it: a class name, the library it names, and ordered members
// of a few typed values (Int32, Single, Boolean, string, Int32 array; strings and arrays may be null).
// Plain data: the store knows nothing of what the members mean.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class NrbfType { Int32, Single, Boolean, String, Int32Array };

const char* NrbfTypeName(NrbfType type);

struct NrbfMember {
    std::string name;
    NrbfType type = NrbfType::Int32;
    int32_t int32 = 0;
    float single = 0.0f;
    bool boolean = false;
    std::optional<std::string> string;           // String: nullopt is null
    std::optional<std::vector<int32_t>> int32s;  // Int32Array: nullopt is null

    bool operator==(const NrbfMember&) const = default;
};

struct NrbfRecord {
    std::string className;
    std::string libraryName;
    std::vector<NrbfMember> members;

    void AddInt32(std::string name, int32_t value);
    void AddSingle(std::string name, float value);
    void AddBoolean(std::string name, bool value);
    void AddString(std::string name, std::optional<std::string> value);
    void AddInt32Array(std::string name, std::optional<std::vector<int32_t>> value);

    // The first member of that name, or null.
    const NrbfMember* Find(std::string_view name) const;
    NrbfMember* Find(std::string_view name);
    // The members of `shape` this record lacks or holds as another type, as "Name missing" or
    // "Name is Single, not Int32"; a null string or array is neither.
    std::vector<std::string> MissingOrMistyped(const NrbfRecord& shape) const;

    bool operator==(const NrbfRecord&) const = default;
};

}  // namespace eng
