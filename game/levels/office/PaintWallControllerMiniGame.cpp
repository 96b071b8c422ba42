/*
 * Runs painting as a step inside a host level. StartLevel shows the props and places the camera;
 * the brush's completion and the Done button then both lead to OnLevelDone, which closes the panel
 * and calls the host back.
 */
#include "game/levels/office/PaintWallControllerMiniGame.h"

#include "engine/core/Reflect.h"
#include "engine/core/Statics.h"
#include "game/core/GameManager.h"

eng::Ref<PaintWallControllerMiniGame> PaintWallControllerMiniGame::Instance;

namespace {
const bool kReset = eng::Statics::OnReset([] { PaintWallControllerMiniGame::Instance = nullptr; });
}

void PaintWallControllerMiniGame::Awake() { Instance = this; }

void PaintWallControllerMiniGame::OnDisable() {
    // The object can be disabled when no GameManager is set, hence the test.
    if (GameManager::Instance) Hide(GameManager::Instance->CameraReff);
}

void PaintWallControllerMiniGame::StartLevel() {
    GameManager& gm = *GameManager::Instance;
    Show(gm.SkipButton);
    Show(dragObj);
    Show(blackMark);
    Show(gm.CameraReff);
    if (gm.CameraReff && cameraPos) {
        gm.CameraReff->SetPosition(cameraPos->Position());
        gm.CameraReff->SetEuler(cameraPos->Euler());
    }
    Show(HelpImage);
    Show(PercentParent);
}

void PaintWallControllerMiniGame::OnLevelDone() {
    // This raises CleaningCompleted before the host is called, so a later press of Done returns at
    // once.
    FinishScrubbing();
    // Calling an empty std::function throws, so a host that set no callback is passed over.
    if (onPaintDone) onPaintDone();
}

// Once per run: a Done pressed after the brush completed would call the host a second time.
void PaintWallControllerMiniGame::DoneButtonClicked() {
    if (CleaningCompleted) return;
    OnLevelDone();
    Hide(DoneButton);
}

ENG_REFLECT_IMPL(PaintWallControllerMiniGame, ScrubReportController, ENG_FIELDS(cameraPos, dragObj),
                 ENG_METHODS(StartLevel, OnLevelDone, DoneButtonClicked))
