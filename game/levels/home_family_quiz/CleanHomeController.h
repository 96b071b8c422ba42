// The clean-home level opened by the boss's call: after the call the office goes dark and the
// carpet room takes over; the player walks the vacuum over the dirty carpet with the stick. Done is
// offered from 70 % cleaned, and at 82 % the level is won by itself. It cannot be lost.
#pragma once

#include "engine/core/Task.h"
#include "game/levels/home_family_quiz/CleanHomeLevel.h"

class CleanHomeController : public CleanHomeLevel {
public:
    static eng::Ref<CleanHomeController> Instance;

    void Awake() override;
    void Start() override;

    void StartLevel() override;
    void BossCalling();
    void LiftTheCall();
    eng::Task LiftTheCallNow();

    ENG_REFLECT(CleanHomeController)
};
