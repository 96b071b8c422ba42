// The entrance or looping motion of an interface element, replayed on every activation: a scale
// pulse, a sliding loop on world x or y, or (none of those) an entrance after `delay` seconds: a
// slide in from world x `MoveFromX` or y `MoveFromY`, a pop from zero scale on real time, or a
// plain show at the element's first scale. Only the first mode that applies plays.
#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"

class animateUI : public eng::Behaviour {
public:
    bool PositionX = false;
    bool PositionY = false;
    bool ScaleThis = false;
    bool loop = false;
    bool LoopMovenentX = false;
    bool LoopMovenentY = false;
    float delay = 0.0f;
    float time = 0.25f;
    float MoveFromX = 0.0f;
    float MoveFromY = 0.0f;
    float MovementX = 0.0f;
    float MovementY = 0.0f;
    float scaleLength = 1.05f;

    void Awake() override;
    void OnEnable() override;
    void AnimateMe();
    void PlaySound() {}

    ENG_REFLECT(animateUI)

private:
    glm::vec3 MyInitialScale{1.0f};
};
