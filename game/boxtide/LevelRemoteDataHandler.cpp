/*
 * Supplies the order of rooms and the level data of each one. A lookup needs the room's text asset
 * first, then prefers a stored setting under the same key and falls back to the asset when that
 * text cannot be read. The order in use is a static that starts as the built-in list and returns
 * to it on a statics reset.
 */
#include "game/boxtide/LevelRemoteDataHandler.h"

#include "engine/core/GameObject.h"

#include <algorithm>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Resource.h"
#include "engine/core/Statics.h"
#include "engine/scene/TextAsset.h"
#include "engine/store/JsonRecords.h"
#include "engine/store/Settings.h"

const std::vector<std::string> LevelRemoteDataHandler::defaultLevelOrder = {"level_kidsroom2"};
// Copies the list defined just above; statics in one source file are initialised in order, so the
// two lines must not be swapped.
std::vector<std::string> LevelRemoteDataHandler::remoteLevelOrder = LevelRemoteDataHandler::defaultLevelOrder;

namespace {
const bool kReset = eng::Statics::OnReset([] { LevelRemoteDataHandler::Reset(); });

eng::JsonRecordLimits RecordLimits() {
    eng::JsonRecordLimits limits;
    limits.maxBytes = LevelRemoteDataHandler::kMaxRecordBytes;
    return limits;
}
}  // namespace

LevelRemoteDataHandler& LevelRemoteDataHandler::GetInstance() {
    static LevelRemoteDataHandler instance;
    return instance;
}

void LevelRemoteDataHandler::Reset() { remoteLevelOrder = defaultLevelOrder; }

std::optional<LevelInfoRC> LevelRemoteDataHandler::GetRemoteDataForLevel(const std::string& key) const {
    const std::shared_ptr<eng::TextAsset> asset =
        eng::Resources::Exists(key) ? eng::Resources::Load<eng::TextAsset>(key) : nullptr;
    // The asset is required even when a stored record exists, so a setting alone cannot bring in a
    // room.
    if (!asset) {
        eng::Log::Error("JSON File not found in Resources for : " + eng::Escaped(key));
        return std::nullopt;
    }
    eng::Settings& settings = eng::Settings::Main();
    if (settings.HasKey(key)) {
        LevelInfoRC stored;
        // a stored record that cannot be read must not break the room on every run: the asset's is used
        if (eng::JsonRecords::Read(settings.GetString(key, ""), stored, "stored room data " + key, RecordLimits()))
            return stored;
    }
    LevelInfoRC record;
    // A record is returned whatever this read gives, so an empty result only ever means that the
    // asset was not found.
    eng::JsonRecords::Read(asset->Text(), record, key, RecordLimits());
    return record;
}

void LevelRemoteDataHandler::SetRemoteLevelOrder(const std::vector<std::string>& levels) {
    std::vector<std::string> order;
    for (const std::string& name : levels) {
        if (std::find(defaultLevelOrder.begin(), defaultLevelOrder.end(), name) != defaultLevelOrder.end()) {
            order.push_back(name);
        } else {
            eng::Log::Error("LevelRemoteDataHandler: \"" + eng::Escaped(name) + "\" is not a shipped room; left out");
        }
    }
    // Never leaves the order empty: if no name was accepted, the built-in list is used. Accepted
    // names keep the caller's order, and a name given twice stays twice.
    remoteLevelOrder = order.empty() ? defaultLevelOrder : order;
}
