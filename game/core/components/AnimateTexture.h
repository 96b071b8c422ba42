// Scrolls the main texture of its own renderer at a constant rate: every frame the offset is
// (t x `MoveX`, t x `MoveY`) for t the game time since start.
#pragma once

#include "engine/core/Component.h"

class AnimateTexture : public eng::Behaviour {
public:
    float MoveX = 0.0f;
    float MoveY = 0.0f;

    void Update() override;

    ENG_REFLECT(AnimateTexture)
};
