// The wig level: the boss phones, the player walks to a display of three wigs and picks one; the
// boss is shown wearing it (one of the rig's wigs, his own hair hidden), and the level is won
// whichever it was.
#pragma once

#include "game/levels/home_family_quiz/ChoiceSpotLevel.h"

class WigController : public ChoiceSpotLevel {
public:
    static eng::Ref<WigController> Instance;

    eng::Ref<eng::BoxCollider> Dress1, Dress2, Dress3;

    void Awake() override;
    void LiftTheCall();
    eng::Task LiftTheCallNow();
    eng::Task DressSelected(int index);

    ENG_REFLECT(WigController)

protected:
    const char* BossController() const override { return "Controllers/Boss_Wig"; }
};
