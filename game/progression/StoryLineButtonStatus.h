// The HUD's story button: shown from the first chapter's start on, with the bar of the chapter
// being played; and, when the level starts, the three notice badges (office, closet, story) and
// the milestones that become claimable as a chapter's bar passes 25, 50, 75 and 100 %. Badges are
// only ever switched on here. Limits: the office and closet tests read the price tables of
// LoadLevelsOrderData; without them only the story badge is decided.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

class StoryLineButtonStatus : public eng::Behaviour {
public:
    using ObjectRef = eng::Ref<eng::GameObject>;
    using IntArray = std::vector<int32_t>;

    ObjectRef StoryLineButton;
    ObjectRef AlertImage_Office, AlertImage_Closet, AlertImage_Story;
    std::vector<ObjectRef> StoryObjects;
    std::vector<eng::Ref<eng::Text>> BarFillingTextArray;
    std::vector<eng::Ref<eng::UiImage>> BarFillingImageArray;
    IntArray MyData;  // the office area being looked at by AlertButton

    void OnEnable() override;
    void Start() override;

    void AlertButton();
    void AdjustRewards(int tempNum, IntArray& StoryFillReward);

    ENG_REFLECT(StoryLineButtonStatus)
};
