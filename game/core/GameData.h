// The save record: every field of the player's progress, in the order the save file stores them, with
// the values of a new game (the list is GameDataFields.h). GameManager holds the same fields (all
// but PA_WearingOrnaments) and copies them through From / CopyTo.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/store/NrbfRecord.h"
#include "game/core/GameDataFields.h"

struct GameData {
    using IntArray = std::vector<int32_t>;

    static constexpr const char* kClassName = "GameData";
#define GAME_DATA_ONE(...) +1
    static constexpr int kMemberCount = 0 GAME_DATA_FIELDS(GAME_DATA_ONE, GAME_DATA_ONE);
#undef GAME_DATA_ONE

#define GAME_DATA_MEMBER(type, name, ...) type name = __VA_ARGS__;
#define GAME_DATA_NULL_MEMBER(name) std::optional<IntArray> name;  // never set; stored as null
    GAME_DATA_FIELDS(GAME_DATA_MEMBER, GAME_DATA_NULL_MEMBER)
#undef GAME_DATA_MEMBER
#undef GAME_DATA_NULL_MEMBER

    // Calls visit(name, holders.field...) for every field in declaration order. Without ornaments it
    // skips PA_WearingOrnaments, so any holder with the other 81 fields can take part.
    template <bool kWithOrnaments = true, typename Visitor, typename... Holders>
    static void ForEachField(Visitor&& visit, Holders&... holders);

    // A record of the holder's 81 fields; PA_WearingOrnaments stays null.
    template <typename Holder>
    static GameData From(const Holder& holder);
    template <typename Holder>
    void CopyTo(Holder& holder) const;

    eng::NrbfRecord ToRecord() const;
    // Members are taken by name. A missing or mistyped member keeps its default, a null array takes its
    // default array and a short one is padded from it (longer ones are kept); PA_WearingOrnaments is
    // taken as it is. Each such repair is described in `mended` when given.
    static GameData FromRecord(const eng::NrbfRecord& record, std::vector<std::string>* mended = nullptr);

    bool operator==(const GameData&) const = default;
};

template <typename Holder>
GameData GameData::From(const Holder& holder) {
    GameData data;
    ForEachField<false>([](const char*, auto& to, const auto& from) { to = from; }, data, holder);
    return data;
}

template <typename Holder>
void GameData::CopyTo(Holder& holder) const {
    ForEachField<false>([](const char*, auto& to, const auto& from) { to = from; }, holder, *this);
}

template <bool kWithOrnaments, typename Visitor, typename... Holders>
void GameData::ForEachField(Visitor&& visit, Holders&... h) {
#define GAME_DATA_VISIT(type, name, ...) visit(#name, h.name...);
#define GAME_DATA_VISIT_NULL(name) \
    if constexpr (kWithOrnaments) visit(#name, h.name...);
    GAME_DATA_FIELDS(GAME_DATA_VISIT, GAME_DATA_VISIT_NULL)
#undef GAME_DATA_VISIT
#undef GAME_DATA_VISIT_NULL
}
