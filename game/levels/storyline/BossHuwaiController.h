// The kiss-or-slap scene: the manager speaks twice, then the player kisses him (won) or slaps him
// (lost). Boss model 5 is shown from the first frame, not saved.
#pragma once

#include "game/levels/common/TimelineStoryMember.h"

class BossHuwaiController : public TimelineStoryMember {
public:
    static eng::Ref<BossHuwaiController> Instance;

    ObjectRef ManagerText, ManagerText2;

    void Awake() override;
    void ShowManagerText();
    void HideManagerText();
    void ShowManagerText2();
    void HideManagerText2();
    void ShowFirstOptions();
    void KissHimNow(ObjectRef OtherButton);
    void SlapHimNow(ObjectRef OtherButton);
    eng::Task ShowKiss();
    eng::Task ShowSlap();

protected:
    const Variant& Choices() const override;
    ObjectRef FirstSpeech() override { return ManagerText; }

    ENG_REFLECT(BossHuwaiController)
};
