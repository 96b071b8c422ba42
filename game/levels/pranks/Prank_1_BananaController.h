// The banana-and-rocket prank, told in sub-scenes (Group1 the opening, Group2 the banana, Group3 the
// rope, Group4 the wrench, Group5 the rocket); the office camera and both rigs stay hidden. The
// controller animates nothing: it shows texts and panels when the timelines call it, swaps groups
// 1.5 s after each answer, and ends the level when a group's timeline says so (`ShowLC`, `ShowLF`).
// The opening timeline (`PlayableDir_1`) pauses for the tap (`PauseNow`); the call opening's members
// are there but the asset does not use them. No checkpoint.
#pragma once

#include "engine/timeline/TimelinePlayer.h"
#include "game/levels/common/PrankLevel.h"

class Prank_1_BananaController : public PrankLevel {
public:
    static eng::Ref<Prank_1_BananaController> Instance;

    ObjectRef Group1, Group2, Group3, Group4, Group5;
    ObjectRef ManagerText, ManagerText2, ThinkBubble, PleaseSitText;
    eng::Ref<eng::TimelinePlayer> PlayableDir_1;

    void Awake() override;
    void Start() override;
    void TapToStartClick();
    void LiftTheCall();

    void ThrowBananna(ObjectRef OtherButton);
    void ThrowRope(ObjectRef OtherButton);
    void WrenchBtnClick(ObjectRef OtherButton);
    void RocketBtnClick(ObjectRef OtherButton);

    // ---- timeline signals ----
    void PauseNow();
    void ShowManagerText_1();
    void ShowManagerText_2();
    void HideManagerText_1();
    void ShowThinkBubble();
    void ShowFirstOptions();
    void ShowSitText();
    void ShowSecondOptions();
    void ShowLC();
    void ShowLF();

    eng::Task StartLevel();
    eng::Task LiftTheCallNow();
    eng::Task ShowBanana();
    eng::Task ShowRope();
    eng::Task ShowWrench();
    eng::Task ShowRocket();

protected:
    std::vector<std::string> OptionalFields() const override {
        std::vector<std::string> fields = PrankLevel::OptionalFields();
        fields.insert(fields.end(), {"AllPositions"});
        return fields;
    }

private:
    // 1.5 s after an answer: the groups of the stage left off, `next` on, fast-forward offered.
    eng::Task SwapGroups(ObjectList off, ObjectRef next);

    ENG_REFLECT(Prank_1_BananaController)
};
