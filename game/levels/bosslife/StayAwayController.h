// The stay-away scenes: a girl warns the player to stay away from the boss. "I will forget him"
// wins; "I will go to him" leads to a second scene whose two answers both lose. Staged by timelines
// in three sub-scenes with their own characters and cameras; the office stays hidden throughout.
// Limits: the chosen answer stays live through its pulse (the level end still counts once).
#pragma once

#include <string>
#include <vector>

#include "engine/core/Task.h"
#include "engine/timeline/TimelinePlayer.h"
#include "game/levels/common/LevelScript.h"

class StayAwayController : public LevelScript {
public:
    static eng::Ref<StayAwayController> Instance;

    ObjectRef GirlWarningText, PAReplayText, StillLoveText, LetsGetTogetherText, IAMInLoveWithHer;
    ObjectRef Group1, Group2, Group3;
    eng::Ref<eng::TimelinePlayer> PlayableDir;   // the warning scene, playing from the level's start
    eng::Ref<eng::TimelinePlayer> PlayableDir2;  // the go-to-him scene
    int TempIndex = 1;                           // 1 "I still love you", 2 "let's get together"

    void Awake() override;
    void Start() override;
    void TapToStartClick();

    // ---- timeline signals ----
    void StopTimelinePlayer();
    void PlayTimelinePlayer();
    void ShowWarningText();
    void ShowFirstOptions();
    void ShowSecondOptions();
    void ShowStillLoveText();
    void ShowIamInLoveText();
    void HideInLove();
    void ShowDoneText();

    // ---- answers ----
    void ForgetHimBtnClick(ObjectRef OtherButton);
    void GoToHimBtnClick(ObjectRef OtherButton);
    void StillLoveYouBtnClick(ObjectRef OtherButton);
    void LetsGetBtnClick(ObjectRef OtherButton);

    // ---- sequences ----
    eng::Task ShowForget();
    eng::Task ShowGoToHim();
    eng::Task ShowLoveYou();

    ENG_REFLECT(StayAwayController)

protected:
    std::vector<std::string> OptionalFields() const override { return {"AllPositions"}; }

private:
    void HideAllOptions(const ObjectRef& OtherButton, eng::Task outcome);
};
