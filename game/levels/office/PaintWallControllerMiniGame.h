// The paint mini-game inside another level. Its host activates the object, sets `onPaintDone` and
// calls `StartLevel`; the mini-game shows the tool, the wall and the office camera at `cameraPos`,
// and calls `onPaintDone` once, when the brush reaches 99 % or the player presses Done (from 90 %).
// The host deactivates the object afterwards, which hides the office camera. The mini-game never
// ends a level, and runs once per scene load (nothing clears `CleaningCompleted`).
#pragma once

#include <functional>

#include "game/levels/office/ScrubReportController.h"

class PaintWallControllerMiniGame : public ScrubReportController {
public:
    static eng::Ref<PaintWallControllerMiniGame> Instance;

    ObjectRef cameraPos, dragObj;
    std::function<void()> onPaintDone;

    void Awake() override;
    void OnDisable() override;
    void StartLevel();
    void OnLevelDone();
    void DoneButtonClicked();
    void ScrubCompleted() override { OnLevelDone(); }

protected:
    // The mini-game has no markers of its own: its camera point is `cameraPos`.
    std::vector<std::string> OptionalFields() const override { return {"OptionsArray", "AllPositions"}; }

    ENG_REFLECT(PaintWallControllerMiniGame)
};
