// Drags an object, or its parent, along one screen-aligned axis within world bounds while a press
// that began on its collider is held: `moveX` follows the pointer in x between `distanceXmin` and
// `distanceXmax`, else `moveY` in y between `distanceYmin` and `distanceYmax`; outside the bounds
// it stays put. A move puts the object at z 0. `moveDiagonal` moves nothing. Nothing reacts while
// `canMoveObject` is off.
#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/PointerEvents.h"

class MoveObject : public eng::Behaviour,
                   public eng::IPointerDownHandler,
                   public eng::IPointerUpHandler,
                   public eng::IDragHandler {
public:
    bool canMoveObject = true;
    bool childGO = false;
    eng::Ref<eng::GameObject> goToMove;
    bool moveDiagonal = false;
    bool moveX = false;
    bool moveY = false;
    float distanceXmin = 0.0f;
    float distanceXmax = 0.0f;
    float distanceYmin = 0.0f;
    float distanceYmax = 0.0f;
    glm::vec3 screenPoint{0.0f};
    glm::vec3 offset{0.0f};
    glm::vec3 curPosition{0.0f};

    void OnEnable() override;
    void OnPointerDown(const eng::PointerEvent& event) override;
    void OnDrag(const eng::PointerEvent& event) override;
    void OnPointerUp(const eng::PointerEvent& event) override { (void)event; }

    ENG_REFLECT(MoveObject)
};
