/*
 * Builds the JSON "game" section of the engine's state dump and registers it under that name.
 * InstallGame hands over GameSection as a function, so the values are read when it is called, not
 * at registration. Progress and level come from the GameManager in the scene and are null without
 * one, while the flags are statics and the time scale is the engine's, so both are reported either
 * way.
 */
#include "game/core/GameModule.h"

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/driver/StateDump.h"
#include "game/core/GameData.h"
#include "game/core/GameManager.h"

namespace {

nlohmann::json GameSection() {
    nlohmann::json out;
    if (GameManager::Instance) {
        GameManager& gm = *GameManager::Instance;
        nlohmann::json progress = nlohmann::json::object();
        GameData::ForEachField<false>([&](const char* name, const auto& value) { progress[name] = value; }, gm);
        out["progress"] = std::move(progress);
        const int level = gm.LoadedLevelNumber();
        // A negative level number becomes null in the dump, while level 0 is kept as a number.
        out["level"] = level >= 0 ? nlohmann::json(level) : nlohmann::json(nullptr);
    } else {
        out["progress"] = nullptr;
        out["level"] = nullptr;
    }
    out["flags"] = {
        {"ShowFastForwardButtonStatus", GameManager::ShowFastForwardButtonStatus},
        {"ShowRunBefortStartStatus", GameManager::ShowRunBefortStartStatus},
        {"GameRunning", GameManager::GameRunning},
        {"LevelCompletedBool", GameManager::LevelCompletedBool},
        {"LevelFailedBool", GameManager::LevelFailedBool},
        {"ShowDirectUpgrade", GameManager::ShowDirectUpgrade},
        {"PhoneLevelAvailable", GameManager::PhoneLevelAvailable},
        {"MidPath_Office_Index", GameManager::MidPath_Office_Index},
        {"PrankLevelPlaying", GameManager::PrankLevelPlaying},
        {"TriviaLevelPlaying", GameManager::TriviaLevelPlaying},
    };
    out["timeScale"] = eng::Time::TimeScale();
    return out;
}

}  // namespace

void InstallGame(eng::Engine& engine) {
    (void)engine;
    eng::StateDump::AddSection("game", GameSection);
}
