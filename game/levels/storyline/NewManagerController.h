// The new-manager scene: the old boss (model 2) opens it, a son and a daughter speak, and three
// answer stages lead through the sub-scenes to a won level; every ending selects and saves boss
// model 5, the manager.
#pragma once

#include "game/levels/storyline/WalkOrStayScene.h"

class NewManagerController : public WalkOrStayScene {
public:
    static eng::Ref<NewManagerController> Instance;

    ObjectRef BossIntroText, AmazingText, DateText, SeeYouText, SonSpeakText, DaughterSpeakText;
    ObjectRef YouareCuteToo, ThankYouObj, CantWaitObj;

    void Awake() override;
    // ---- signals ----
    void ShowBossIntroText();
    void HideBossIntroText();
    void ShowAmazingText();
    void HideAmazingText();
    void ShowDateText();
    void HideDateText();
    void ShowSeeYouText();
    void HideSeeYouText();
    void ShowSonText();
    void ShowDaughterText();
    void YouAreCuteToo();
    void ThankYouEvent();
    void CantWaitObjEvent();
    void ShowZeroOptions();
    void ShowFirstOptions();
    void ShowSecondOptions();
    void ShowLevelComletePage();
    // ---- answers, in the order of the story (the first two stages' handlers are shared) ----
    void LoveToBtnClick(ObjectRef OtherButton);
    void LeaveMeBtnClick(ObjectRef OtherButton);
    eng::Task ShowWalktohim() override;
    eng::Task ShowStay() override;
    eng::Task ShowAngry() override;
    eng::Task ShowThanks() override;
    eng::Task ShowLove();
    eng::Task ShowLeaveMe();

protected:
    const Variant& Choices() const override;

    ENG_REFLECT(NewManagerController)
};
