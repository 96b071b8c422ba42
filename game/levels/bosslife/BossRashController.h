// The rash level: the boss phones the player to his cabin, where he stands without his trousers.
// She asks about it, he shows a rash, and she helps him (rubbing an ice pack, `DragBossRash`, over
// the rash until the brush `BossRashClean` finds 80 % soothed: won) or runs away for a rewarded
// video (the escape cut-scene, whose signals end the level). Opens with the boss's call after the
// walk gate. The ice pack and the brush find the level through `Instance`.
// Limits: the chosen answer stays live through its pulse (the level end still counts once).
#pragma once

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Task.h"
#include "engine/fx/ParticleSystem.h"
#include "game/levels/office/ScrubReportController.h"

namespace eng {
class TimelinePlayer;
}

class BossRashController : public ScrubReportController {
public:
    static eng::Ref<BossRashController> Instance;

    ObjectRef CallButton, BossMainText;
    ObjectRef PA_WherePants, PA_Suprise, PA_NotThatType, PA_SoundsFun;
    ObjectList RashPositions;           // where the rash sits on each boss choice
    std::vector<AnimatorRef> NudeBoss;  // the trouserless model of each boss choice
    ObjectRef MassageCharacter;
    eng::Ref<eng::ParticleSystem> IceEffect;
    ObjectRef BossSpeak1, BossSpeak2;
    ObjectRef RashImage, Boss_NoPants;
    eng::Ref<eng::TimelinePlayer> PlayableDir_1;  // the escape cut-scene, playing when shown
    ObjectRef RunObjTemp;

    void Awake() override;
    void Start() override;
    void Update() override;

    void StartLevel();
    void BossCalling();
    void LiftTheCall();
    eng::Task LiftTheCallNow();

    // ---- answers ----
    void WhereAreYourPants(ObjectRef OtherButton);
    void WhatASuprise(ObjectRef OtherButton);
    void IamNotThatType(ObjectRef OtherButton);
    void SoundsFun(ObjectRef OtherButton);
    void NotThatType(ObjectRef OtherButton);
    void HelpHimClick(ObjectRef OtherButton);
    void RunAwayClick(ObjectRef OtherButton);

    // ---- sequences ----
    eng::Task HideAllOptions();
    eng::Task Show1();
    eng::Task ShowSup();
    eng::Task Show2(int Index);
    eng::Task HelpNow();
    void ShowRash();
    void VideoSuccess();
    void RunNow();

    // ---- scene-bound ----
    void ShowLC();
    void TweenComp();
    void ShowGameView();

    // The brush at 80 %: the percentage and the rash go and the level is won.
    void ScrubCompleted() override;

    ENG_REFLECT(BossRashController)

protected:
    std::vector<std::string> OptionalFields() const override { return {"PaintImage", "DoneButton", "RunObjTemp"}; }

private:
    // The pulse of this level: every panel hides 0.1 s after the tap.
    void Answer(const ObjectRef& OtherButton, eng::Task outcome);
    // `Show1` and `ShowSup`: the player's question in `bubble`, the boss's answer and the rash.
    eng::Task FirstStageAnswer(ObjectRef bubble);
    // The model of the boss choice in force, or null (logged) when the list has none for it.
    AnimatorRef ChosenBoss() const;
    static int BossIndex();
};
