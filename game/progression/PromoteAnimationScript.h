// The promotion cut-scene on `GameManager.PromotionAnimation`, shown by the level loader in place
// of a level when the promotion bar is full: the chapter's scene, the bar sweeping from 80 to 100
// in 2 s, then the bag, the congratulations and the confetti, the caption at 3 s, the new job
// title at 4 s and the button that goes on at 5 s. The title is raised and saved as the cut-scene
// opens, so quitting during it keeps the promotion. Limits: the title never passes the last one.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

class PromoteAnimationScript : public eng::Behaviour {
public:
    using ObjectRef = eng::Ref<eng::GameObject>;

    std::vector<ObjectRef> AllTimelines;  // one cut-scene per chapter
    eng::Ref<eng::UiImage> PromitionFill;
    ObjectRef PromotionPointer;
    ObjectRef PromotionBag, CongratsImage, ConfiteeEffect;
    ObjectRef PromotedToObj;             // its parent is the caption panel
    eng::Ref<eng::Text> PlayerNameText;  // its parent shows at once, the text itself later
    ObjectRef AllNames;                  // one picture per job title
    ObjectRef TapToStartBtn;

    void OnEnable() override;

    void changePromotionFill(float newValue);
    void OnComplete();
    void HidePromotionAnimation();

    ENG_REFLECT(PromoteAnimationScript)

private:
    eng::Task ActivateNow();
};
