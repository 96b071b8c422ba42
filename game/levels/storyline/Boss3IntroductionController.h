// The third boss's introduction: a manager speaks in three steps while the stored boss is shown,
// the player replies twice and thinks, then compliments the boss's name or makes fun of it; the
// chosen branch's own timeline ends the level (`ShowLC` or `ShowLF`). Nothing is saved.
#pragma once

#include "game/levels/common/TimelineStoryMember.h"

class Boss3IntroductionController : public TimelineStoryMember {
public:
    static eng::Ref<Boss3IntroductionController> Instance;

    ObjectRef ManagerText, ManagerText2, ManagerText3, PaText_1, PaText_2, PA_ThinkBubble;

    void Awake() override;
    void ShowManagerText_1();
    void HideManagerText_1();
    void ShowPAText_1();
    void ShowManagerText_2();
    void HideManagerText_2();
    void ShowPAText_2();
    void ShowManagerText_3();
    void ShowThinkBubble();
    void HideThinkBubble();
    void ShowFirstOptions();
    void ShowLC();
    void ShowLF();
    void ComplementName(ObjectRef OtherButton);
    void MakeFunName(ObjectRef OtherButton);
    eng::Task ShowComplement();
    eng::Task ShowMakeFun();

protected:
    const Variant& Choices() const override;
    void FirstFrameSteps() override;

    ENG_REFLECT(Boss3IntroductionController)
};
