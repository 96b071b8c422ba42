// The boss-call scrubbing level: the boss phones, the player answers, and after the phone
// sequence the camera turns to the surface, which the player scrubs with a dragged tool until the
// brush completes at 0.99 or the player presses Done. The level always ends won.
// `PaintWallController` and `CleanComputerController` are its two levels; each says what its start
// adds and which Done steps it takes first.
#pragma once

#include "engine/core/Task.h"
#include "game/levels/office/ScrubReportController.h"

class ScrubPhoneLevel : public ScrubReportController {
public:
    ObjectRef CallButton, BossMainText, MassageCharacter;
    ObjectRef RunObjTemp;

    void Start() override;
    void Update() override;
    void StartLevel();
    void BossCalling();
    void LiftTheCall();
    eng::Task LiftTheCallNow();
    void ShowGameView();
    void DoneButtonClicked();
    void ScrubCompleted() override;

protected:
    // The level's own set-up at the end of `StartLevel`'s placing, before the call.
    virtual void OwnSetUp() {}
    // Whether Done hides its button before the other steps (else after them).
    virtual bool DoneHidesButtonFirst() const { return false; }

    ENG_REFLECT(ScrubPhoneLevel)
};
