// The plain fail page (page 3): a failure tick and the level-fail sound when it shows; retry plays
// the same level again, continue skips it (no salary, meter or chapter bar).
#pragma once

#include "engine/core/Component.h"

class LevelFailPage : public eng::Behaviour {
public:
    void OnEnable() override;
    void SameLevel();
    void NextLevel();

    ENG_REFLECT(LevelFailPage)
};
