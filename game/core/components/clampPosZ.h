// Meant to drag its object in depth between `ZValues` (minimum, maximum) while a press on its
// collider is held. As built it adds the pointer's depth movement times `dragSpeed` to z, and a
// pointer has no depth, so it moves nothing; every frame an x above `ZValues`.y sets z to it, and
// an x below `ZValues`.x sets z to that. Nothing in the game refers to it.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"

class clampPosZ : public eng::Behaviour, public eng::IPointerDownHandler, public eng::IDragHandler {
public:
    glm::vec2 ZValues{0.0f};
    float dragSpeed = 1.0f;

    void Update() override;
    void OnPointerDown(const eng::PointerEvent& event) override;
    void OnDrag(const eng::PointerEvent& event) override;

    ENG_REFLECT(clampPosZ)

private:
    glm::vec3 lastMousePos{0.0f};
};
