// The selected hairstyle, its eyebrows and ornament on a copy of the player's figure (the screens
// and scenes that show her outside the office rig). Reapplied whenever the figure becomes active.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class ShowHairAndOrnaments : public eng::Behaviour {
public:
    eng::Ref<eng::GameObject> HairStyleobjects, EyebrowObjects;
    std::vector<eng::Ref<eng::GameObject>> OrnamentsWearing;

    void OnEnable() override;
    void ShowSelectedHairAndOrnament();

    ENG_REFLECT(ShowHairAndOrnaments)
};
