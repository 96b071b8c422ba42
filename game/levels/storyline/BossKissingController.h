// The boss-kissing scene: the boss, the assistant and his wife speak in turn, the wife's line at
// normal speed, then the player walks to him (lost) or stays where she is (won). Neither the boss
// nor the chapter changes, nothing is saved. `HideCamera` also turns the office camera off at the
// start.
#pragma once

#include "game/levels/common/TimelineStoryMember.h"

class BossKissingController : public TimelineStoryMember {
public:
    static eng::Ref<BossKissingController> Instance;

    ObjectRef BossIntroText, PaText, WifeText, PAText_Lie, PAText_SendHer;
    bool HideCamera = false;

    void Awake() override;
    void ShowBossIntroText();
    void HideBossIntroText();
    void ShowPaText();
    void HidePaText();
    void ShowWifeText();
    void HideWifeText();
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
    ObjectRef FirstSpeech() override { return BossIntroText; }

    ENG_REFLECT(BossKissingController)
};
