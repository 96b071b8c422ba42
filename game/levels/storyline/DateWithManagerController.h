// The date with the manager (boss model 5, not saved): think it over (on into the date), get angry
// (lost), check on her (won), or pick the beach or a cafe, each with its own music and closing
// sub-scene, which the date's `ShowManagerText2` signal plays (the beach unless the cafe was
// chosen). A walk runs before it only when the level asset sets a walk object.
#pragma once

#include <vector>

#include "game/core/SoundSource.h"
#include "game/levels/common/TimelineStoryMember.h"

class DateWithManagerController : public TimelineStoryMember {
public:
    static eng::Ref<DateWithManagerController> Instance;

    ObjectRef ManagerText, ManagerText2;
    eng::Ref<SoundSource> MainAudioSource;
    std::vector<float> AudioClips_Level;  // placeholder music tones: [0] the beach, [1] the cafe
    int Index_Beach = 1;                  // 1 beach, 2 cafe

    void Awake() override;
    void ShowManagerText();
    void HideManagerText();
    void ShowManagerText2();
    void HideManagerText2();
    void ShowFirstOptions();
    void ShowSecondOptions();
    void GoToBeach(ObjectRef OtherButton);
    void GoToCafe(ObjectRef OtherButton);
    void IWillThink(ObjectRef OtherButton);
    void GetAngryOnHer(ObjectRef OtherButton);
    void CheckHerStatus(ObjectRef OtherButton);
    eng::Task ShowThink();
    eng::Task ShowAngry();
    eng::Task CheckHer();
    void ShowBeachOrCafe();
    eng::Task ShowBeach();
    eng::Task ShowCafe();

protected:
    const Variant& Choices() const override;

private:
    void ChoosePlace(ObjectRef OtherButton, int index);

    ENG_REFLECT(DateWithManagerController)
};
