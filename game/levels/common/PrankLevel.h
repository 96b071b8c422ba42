// The base of the prank levels: their shared fields (the two prompts, and the phone-call opening's
// button and line for the pranks that open with a call) and the steps every prank takes, so an
// answer is one line:
//
//   void RainPrankController::CandleBtnClick(ObjectRef OtherButton) { Answer(OtherButton, ShowCandle()); }
//
// Start steps: `BeginPrankLevel` (the prank flag, the rigs' controllers, rigs and camera shown), then
// the tap opening; play: `BeginPlay`, `OpenStage` per stage, `Answer` per choice, `Win` or `Lose`.
// A checkpoint level passes its own `LevelProgressIndex` (set to 1 when stage 2 opens, cleared by a
// win). Limits: the level's own steps, markers and props stay in its controller.
#pragma once

#include <cstdint>
#include <string>

#include "game/levels/common/LevelScript.h"

class PrankLevel : public LevelScript {
public:
    ObjectRef Message_1, Message_2;
    ObjectRef CallButton, BossMainText;  // the phone-call opening's; other pranks leave them unset

    // The prank flag, the named controllers loaded into the rigs (`""` keeps a rig's), then camera
    // and rigs shown.
    static void BeginPrankLevel(const std::string& playerController, const std::string& bossController);
    // The level controller's tap-to-start button (when it has one) and the upgrade buttons shown.
    static void ShowTapToStartButton();
    // The first step of play after the tap: pages, tap-to-start and upgrade buttons hidden, the skip
    // button shown, then `GameManager.ShowFastForwardBtn` when `fastForward`.
    static void BeginPlay(bool fastForward = true);
    // The level start reported through `LevelController.PushTheAnalytics`, when there is one.
    void PushAnalyticsData();

    // Stage `stage` (0 or 1) opens: its panel and prompt shown, normal speed; a checkpoint level
    // passes its `LevelProgressIndex`, set to 1 when stage 2 opens.
    void OpenStage(int stage, int32_t* LevelProgressIndex = nullptr);
    // An answer: the panels' exit (`HideAllOptions`), the outcome sequence started, the click sound.
    void Answer(ObjectRef OtherButton, eng::Task outcome);
    // The prank form of the choice exit: the option pulse (every panel hidden at 1 s), and at 1 s the
    // prompts hidden and the fast-forward button shown.
    void HideAllOptions(ObjectRef OtherButton);

    // A win clears the checkpoint before it is reported; a loss leaves it as it is.
    static void Win(int32_t* LevelProgressIndex = nullptr);
    static void Lose();

protected:
    std::vector<std::string> OptionalFields() const override { return {"CallButton", "BossMainText"}; }

private:
    eng::Task HidePrompts();

    ENG_REFLECT(PrankLevel)
};
