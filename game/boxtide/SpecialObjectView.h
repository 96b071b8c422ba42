// The special item's idle animation switch: still while held, playing after each release.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Reflect.h"

namespace eng {
class Animator;
}

class SpecialObjectView : public eng::Behaviour {
public:
    eng::Ref<eng::Animator> animator;

    void Start() override;
    void OnTapDown();
    void OnTapUp();
    void OnTapHold();

    ENG_REFLECT(SpecialObjectView)
};
