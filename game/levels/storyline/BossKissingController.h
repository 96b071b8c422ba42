// The boss-kissing scene: the boss, the assistant and his wife speak in turn, the wife's line at
// normal speed, then the player walks to him (lost) or stays where she is (won). Neither the boss
// nor the chapter changes, nothing is saved. `HideCamera` also turns the office camera off at the
// start.
#pragma once

#include "game/levels/storyline/WalkOrStayScene.h"

class BossKissingController : public WalkOrStayScene {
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
    eng::Task ShowWalktohim() override;
    eng::Task ShowStay() override;

protected:
    const Variant& Choices() const override;
    void OfficeViewSteps() override;
    ObjectRef FirstSpeech() override { return BossIntroText; }

    ENG_REFLECT(BossKissingController)
};
