// Pins an interface element over a scene object: before its first frame and on every activation
// it moves to the screen point of `MyObject` seen from the main camera.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class AdjustImagePos : public eng::Behaviour {
public:
    eng::Ref<eng::GameObject> MyObject;

    void Start() override;
    void OnEnable() override;

    // The screen point of `object` through the main camera onto `element`; nothing without either.
    static void PlaceOver(eng::GameObject& element, const eng::Ref<eng::GameObject>& object);

    ENG_REFLECT(AdjustImagePos)
};
