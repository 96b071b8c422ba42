// Where the room game finds its rooms and their level data: the built-in level order and, per room,
// the level-data record read from the room's JSON text asset or from the stored setting of the same
// name that overrides it. Stored text is outside input: it is read with a size cap inside the
// reader's guard, and a text that cannot be read leaves the asset's record in use.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/boxtide/LevelInfoRC.h"

class LevelRemoteDataHandler {
public:
    static constexpr size_t kMaxRecordBytes = 256 * 1024;  // a room's record is a few kilobytes

    static LevelRemoteDataHandler& GetInstance();

    static const std::vector<std::string> defaultLevelOrder;
    static std::vector<std::string> remoteLevelOrder;

    int TotalLevel() const { return static_cast<int>(defaultLevelOrder.size()); }

    // The room's record, or none when the room has no text asset (logged).
    std::optional<LevelInfoRC> GetRemoteDataForLevel(const std::string& key) const;

    const std::vector<std::string>& GetDefaultLevelOrder() const { return defaultLevelOrder; }
    const std::vector<std::string>& GetRemoteLevelOrder() const { return remoteLevelOrder; }
    // Only shipped rooms may be named: a name outside the built-in order is logged and left out.
    void SetRemoteLevelOrder(const std::vector<std::string>& levels);

    // Resets the order in use to the built-in one (with the game's statics).
    static void Reset();
};
