// The car's steering on the drives along a road: a sideways pan moves the car body across the
// road (a full screen height of pan at `speed` 1 is one local unit), inside `range`; the body
// eases to its steered place and leans into the turn. A second pan starts where the first left
// the car. It sits on the path follower's object that carries the car.
#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/core/components/MyUIComponents/PanZoom.h"

class CarController : public eng::Behaviour {
public:
    using PanZoomData = MyUtility::MyUIComponents::PanZoom::PanZoomData;

    glm::vec2 range{-1.0f, 1.0f};  // lowest and highest local x of the car
    eng::Ref<eng::GameObject> target;
    float speed = 1.0f;
    float initPos = 0.0f;
    float value = 0.0f;
    float deltaForRotation = 0.0f;
    float deltaForRotationPrevious = 0.0f;

    void OnPanStart();
    void OnPanZoom(PanZoomData data);
    void OnPanEnd(PanZoomData data);
    void LateUpdate() override;

    ENG_REFLECT(CarController)
};
