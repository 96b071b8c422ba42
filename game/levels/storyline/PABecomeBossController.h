// The assistant-becomes-boss scene: chapter 4 and boss model 5 are saved in the first frame; the
// manager speaks, the player kisses or slaps him, and the cabin sub-scene (`GoToCabinNow`) ends the
// level 4 s later: won after a kiss or no answer, lost after a slap. No walk runs before it.
#pragma once

#include "game/levels/common/TimelineStoryMember.h"

class PABecomeBossController : public TimelineStoryMember {
public:
    static eng::Ref<PABecomeBossController> Instance;

    ObjectRef ManagerText;
    int Index = 1;  // 1 after kissing (or no answer), 2 after slapping; read by the cabin

    void Awake() override;
    void ShowManagerText();
    void HideManagerText();
    void ShowFirstOptions();
    void GoToCabinNow();
    void KissHimNow(ObjectRef OtherButton);
    void SlapHimNow(ObjectRef OtherButton);
    eng::Task ShowKiss();
    eng::Task ShowSlap();
    eng::Task ShowCabin();

protected:
    const Variant& Choices() const override;
    void FirstFrameSteps() override;
    ObjectRef FirstSpeech() override { return ManagerText; }

    ENG_REFLECT(PABecomeBossController)
};
