// The clean-home level as copied for the boss storyline: the player, now the boss, stands alone at
// the chapter's camera with the cup and papers; after the tap to start she thinks it over for 4 s,
// then the carpet room takes over as in the called level. No boss, no call.
#pragma once

#include "engine/core/Task.h"
#include "game/levels/home_family_quiz/CleanHomeLevel.h"

class CleanHomeController1 : public CleanHomeLevel {
public:
    static eng::Ref<CleanHomeController1> Instance;

    ObjectRef bubble;  // the player's thought bubble

    void Awake() override;
    void Start() override;

    void StartLevel() override;
    void OnTapToStart();
    eng::Task StartAnimation();

    ENG_REFLECT(CleanHomeController1)

protected:
    // The call's two objects are declared for the scene and never used here.
    std::vector<std::string> OptionalFields() const override {
        return {"RunObjTemp", "OptionsArray", "CallButton", "BossMainText"};
    }
};
