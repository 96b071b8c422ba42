/*
 * Converts the progress struct to the record form of the save file and back. Both directions walk
 * the one field list through ForEachField and pick the conversion from each field's C++ type at
 * compile time, so an added field of a type already in use needs no change here. Writing is a
 * straight copy, while reading starts from new-game values and replaces only what the record can
 * supply, reporting the rest.
 */
#include "game/core/GameData.h"

#include <algorithm>
#include <type_traits>

#include "engine/core/Log.h"

namespace {

// What the game's own code library is called in files written by the engine the old saves came from;
// readers never look at it.
constexpr const char* kLibraryName = "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// Whatever is not one of the four named types falls through to Int32Array, which covers both
// IntArray and the optional array. A field of a new type needs a line here and a branch in both
// conversions.
template <typename T>
constexpr eng::NrbfType TypeOf() {
    if constexpr (std::is_same_v<T, int32_t>) return eng::NrbfType::Int32;
    if constexpr (std::is_same_v<T, float>) return eng::NrbfType::Single;
    if constexpr (std::is_same_v<T, bool>) return eng::NrbfType::Boolean;
    if constexpr (std::is_same_v<T, std::string>) return eng::NrbfType::String;
    return eng::NrbfType::Int32Array;
}

}  // namespace

eng::NrbfRecord GameData::ToRecord() const {
    eng::NrbfRecord record;
    record.className = kClassName;
    record.libraryName = kLibraryName;
    // The count includes the null array, which is also written as a member, so the vector does not
    // regrow during the walk.
    record.members.reserve(kMemberCount);
    ForEachField(
        [&](const char* name, const auto& field) {
            using T = std::decay_t<decltype(field)>;
            if constexpr (std::is_same_v<T, int32_t>) {
                record.AddInt32(name, field);
            } else if constexpr (std::is_same_v<T, float>) {
                record.AddSingle(name, field);
            } else if constexpr (std::is_same_v<T, bool>) {
                record.AddBoolean(name, field);
            } else if constexpr (std::is_same_v<T, std::string>) {
                record.AddString(name, field);
            } else {
                // Takes the plain arrays and the optional one alike; an optional without a value
                // is what becomes the stored null.
                record.AddInt32Array(name, field);
            }
        },
        *this);
    return record;
}

GameData GameData::FromRecord(const eng::NrbfRecord& record, std::vector<std::string>* mended) {
    // Starts as a new game, so each early return below leaves that field at its default.
    GameData data;
    const auto note = [&](std::string text) {
        if (mended != nullptr) mended->push_back(std::move(text));
    };
    size_t expected = 0;  // files normally hold the members in declaration order
    ForEachField(
        [&](const char* name, auto& field) {
            using T = std::decay_t<decltype(field)>;
            // Tries the expected position first and searches by name only on a mismatch. If a file
            // lacks Haptics, slot 1 holds BarPercentage, the search finds nothing, and the later
            // fields are one slot off and are found by name instead.
            const bool inPlace = expected < record.members.size() && record.members[expected].name == name;
            const eng::NrbfMember* m = inPlace ? &record.members[expected] : record.Find(name);
            // Advances before the early returns, so the position follows the field list and not
            // the number of members found.
            ++expected;
            if (m == nullptr) {
                note(eng::Str(name, " missing"));
                return;
            }
            // Checked before any value is read, since only the member slot that matches the type
            // holds the value. Nothing is converted: a float stored where an integer belongs is
            // reported and the default stays.
            if (m->type != TypeOf<T>()) {
                note(eng::Str(name, " is ", eng::NrbfTypeName(m->type), ", not ", eng::NrbfTypeName(TypeOf<T>())));
                return;
            }
            if constexpr (std::is_same_v<T, int32_t>) {
                field = m->int32;
            } else if constexpr (std::is_same_v<T, float>) {
                field = m->single;
            } else if constexpr (std::is_same_v<T, bool>) {
                field = m->boolean;
            } else if constexpr (std::is_same_v<T, std::string>) {
                if (m->string) {
                    field = *m->string;
                } else {
                    note(eng::Str(name, " null"));
                }
            } else if constexpr (std::is_same_v<T, std::optional<IntArray>>) {
                // Copied whole, null included and without a note, because null is the normal state
                // of this field.
                field = m->int32s;
            } else if (!m->int32s) {
                note(eng::Str(name, " null"));
            } else if (m->int32s->size() < field.size()) {
                // Later code indexes these arrays up to their new-game length.
                note(eng::Str(name, " ", m->int32s->size(), " of ", field.size()));
                // Overwrites only the front and leaves the default tail. A stored {1, 1} for
                // UnlockedHairArray, whose default is {1, 0, 0, 0, 0, 0}, becomes {1, 1, 0, 0, 0,
                // 0}.
                std::copy(m->int32s->begin(), m->int32s->end(), field.begin());
            } else {
                // An array of the default length or longer replaces the default entirely, so extra
                // entries survive a load and the next save.
                field = *m->int32s;
            }
        },
        data);
    return data;
}
