// The massaging hands' strokes: each stroke event of the hands' animation plays the massage sound,
// a light haptic and leaves a ripple where that hand touches, as a child of the hands.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class AddRippleEffect : public eng::Behaviour {
public:
    eng::Ref<eng::GameObject> RippleEffect;
    eng::Ref<eng::GameObject> PositionObj_L, PositionObj_R;

    void AddRightEffect();
    void AddLeftEffect();

    ENG_REFLECT(AddRippleEffect)

private:
    void Stroke(const eng::Ref<eng::GameObject>& at);
};
