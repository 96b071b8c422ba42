// The HUD. For now only its instance and the refresh the game manager and the page switcher call
// after a change of cash or day; the HUD work fills its texts and buttons.
#pragma once

#include "engine/core/Component.h"

class IngameDetails : public eng::Behaviour {
public:
    static eng::Ref<IngameDetails> Instance;

    void Awake() override;
    void UpdateIngameText();

    ENG_REFLECT(IngameDetails, eng::Behaviour, ENG_FIELDS(), ENG_METHODS(UpdateIngameText))
};
