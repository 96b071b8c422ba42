// The comment-reply level in the boss's storyline: the same comments and replies, opened by the tap
// to start instead of the boss's call (Zoda plays the boss), with chapter 4 set for the level.
#pragma once

#include "game/levels/office/CommentsController.h"

class CommentsController_Boss : public CommentsController {
public:
    static eng::Ref<CommentsController_Boss> Instance;

    void Awake() override;
    void Start() override;
    void Update() override {}

    void ShowTapToStart();
    void TapToStartClick();

    void LiftTheCall() override;
    eng::Task LiftTheCallNow() override;

    ENG_REFLECT(CommentsController_Boss)

protected:
    std::vector<std::string> OptionalFields() const override {
        return {"RunObjTemp", "OtherButtonReff", "CallButton", "BossMainText"};
    }
};
