// Shared steps of the walk's play tests: the level road's walk level given a row's walk settings,
// the live walk and its parts, holding the screen until a popup opens, and the video's answer.
#pragma once

#include <string>

#include "engine/platform/FakeAdverts.h"
#include "game/core/GameManager.h"
#include "game/core/LevelController.h"
#include "game/progression/walk/StartingMiniGame.h"
#include "tests/play/levelroad/RoadFixture.h"

namespace walk {

struct Settings {
    MidPointObject kind;
    int item;  // PersinalityTestIndex
};

// The level road's walk level from `save` (its position set here); the level is made, not started.
inline PlayHarness WalkLevel(GameData save) {
    save.CurrentLevel = road::kWalkLevel;
    return PlayHarness::FromSave(save, road::RoadContent());
}

// The row's walk settings applied before the level starts; returns once the walk runs.
inline void StartWalk(PlayHarness& game, Settings settings) {
    LevelController::Instance->MidPointObjectReff = settings.kind;
    LevelController::Instance->PersinalityTestIndex = settings.item;
    road::Opened(game);
}

inline StartingMiniGame& Live() { return *StartingMiniGame::Instance; }

inline bool Shown(const eng::Ref<eng::GameObject>& object) { return object && object->ActiveSelf(); }

// Holds the screen from now until `object` shows (or the time-out); true when it did.
inline bool HoldUntil(PlayHarness& game, const eng::Ref<eng::GameObject>& object, double timeout = 12.0) {
    game.Press("Canvas/HoldToRun");
    const bool shown = game.RunUntil([&] { return Shown(object); }, timeout);
    game.Release();
    return shown;
}

inline void Watched(PlayHarness& game) { game.Adverts().FinishLast(eng::AdOutcome::Watched); }

}  // namespace walk
