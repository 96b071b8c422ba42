// The manager-kissing scene: the boss speaks a line, then the player walks to him or stays where
// she is (her scolding line); both win. Neither the boss nor the chapter changes, nothing is saved.
// `ManagerKissingHer` chooses how the office view is prepared at the start.
#pragma once

#include "game/levels/common/TimelineStoryMember.h"

class ManagerKissingController : public TimelineStoryMember {
public:
    static eng::Ref<ManagerKissingController> Instance;

    ObjectRef BossSpeakLeaveText, PAScoldingText;
    bool ManagerKissingHer = false;

    void Awake() override;
    void ShowBossLeaveText();
    void ShowFirstOptions();
    void WalkToHim(ObjectRef OtherButton);
    void StayWhereYouAre(ObjectRef OtherButton);
    // For a second panel the asset may bind; no signal of the scene shows one.
    void JustLikeDadBtnClick(ObjectRef OtherButton);
    void ThanksBtnClick(ObjectRef OtherButton);
    eng::Task ShowWalktohim();
    eng::Task ShowStay();
    eng::Task ShowAngry();
    eng::Task ShowThanks();

protected:
    const Variant& Choices() const override;
    void OfficeViewSteps() override;

    ENG_REFLECT(ManagerKissingController)
};
