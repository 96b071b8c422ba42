// The manager-kissing scene: the boss speaks a line, then the player walks to him or stays where
// she is (her scolding line); both win. Neither the boss nor the chapter changes, nothing is saved.
// `ManagerKissingHer` chooses how the office view is prepared at the start.
#pragma once

#include "game/levels/storyline/WalkOrStayScene.h"

class ManagerKissingController : public WalkOrStayScene {
public:
    static eng::Ref<ManagerKissingController> Instance;

    ObjectRef BossSpeakLeaveText, PAScoldingText;
    bool ManagerKissingHer = false;

    void Awake() override;
    void ShowBossLeaveText();
    void ShowFirstOptions();
    eng::Task ShowWalktohim() override;
    eng::Task ShowStay() override;

protected:
    const Variant& Choices() const override;
    void OfficeViewSteps() override;

    ENG_REFLECT(ManagerKissingController)
};
