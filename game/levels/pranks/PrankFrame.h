// What the prank levels share: the prank flag and the rigs' controllers at the start, the tap
// opening and the first step of play, the stage opening with its prompt and checkpoint, the prank
// form of the choice exit, and the two level ends. Each prank level keeps its own fields and its
// own `LevelProgressIndex` and passes them in; nothing here holds state.
// Limits: the levels' own steps, markers and props stay in their controllers.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Task.h"

class PrankFrame {
public:
    using ObjectRef = eng::Ref<eng::GameObject>;
    using ObjectList = std::vector<ObjectRef>;

    // Start steps 1-3: `GameManager.PrankLevelPlaying` set, the named controllers loaded into the
    // rigs' animators (an empty path keeps the rig's controller), camera and rigs shown or hidden.
    static void BeginPrankLevel(const std::string& playerController, const std::string& bossController, bool showPlayer,
                                bool showBoss, bool showCamera);

    // The level controller's tap-to-start button (when it has one) and the upgrade buttons shown.
    static void ShowTapToStart();
    // The first step of play after the tap: pages hidden, tap-to-start and upgrade buttons hidden,
    // the skip button shown, then `GameManager.ShowFastForwardBtn` when `fastForward`.
    static void BeginPlay(bool fastForward = true);
    // The level start reported through `LevelController.PushTheAnalytics`, when there is one.
    static void PushAnalyticsData();

    // Stage `stage` (0 or 1) opens: its panel and prompt shown and normal speed. A checkpoint level
    // passes its `LevelProgressIndex`, set to 1 when stage 2 opens.
    static void OpenStage(const ObjectList& OptionsArray, int stage, const ObjectRef& message,
                          int32_t* LevelProgressIndex = nullptr);

    // The prank form of the choice exit: the level script's option pulse (every panel hidden at 1 s),
    // and at 1 s the prompts hidden and the fast-forward button shown too. Start it on the level.
    static eng::Task HideAllOptions(ObjectRef OtherButton, ObjectList OptionsArray, ObjectList messages);

    // A win clears the checkpoint before it is reported; a loss leaves it as it is.
    static void Win(int32_t* LevelProgressIndex = nullptr);
    static void Lose();

    // The click sound with its haptic, played by every choice handler.
    static void ButtonSound();
};
