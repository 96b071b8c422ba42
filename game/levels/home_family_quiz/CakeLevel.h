// What the two cake levels share for their cutting mini-game: the turntable's switch, the cut and
// Done buttons, the completion each level runs its own way, and the running level the mini-game's
// pieces act on.
#pragma once

#include "engine/core/Task.h"
#include "engine/timeline/TimelinePlayer.h"
#include "game/levels/common/LevelScript.h"

class CakeLevel : public LevelScript {
public:
    ObjectRef ClickButton, DoneButton;
    eng::Ref<eng::TimelinePlayer> PlayableDir;
    bool CanRotateCake = true;

    // The cake level that is running, or null: both are tested, the first live one acts.
    static CakeLevel* Running();

    void StopCakeNow();
    void StartCakeNow();
    void PlayTimelinePlayer();
    void ShowTapToStart();
    // Every line cut or Done: the level's serving steps.
    virtual eng::Task CakeCuttingPiecesCompleted() = 0;

    ENG_REFLECT(CakeLevel)

protected:
    // The pause signal: the timeline waits for the tap.
    void PauseTimeline();
    // The tap: the timeline plays on and the level's start is reported.
    void ResumeOnTap();
    // `HideAllOptions` with the pulse: the other answer goes, every panel hides 1 s later.
    void Answer(const ObjectRef& OtherButton, eng::Task outcome);
};
