// A pop-up over a scene object that flies to a target: on each activation it shows over
// `MyObject`, pops from half size in 0.5 s, then after 0.5 s more flies to `MovePosition` in 0.5 s
// and hides itself (`TweenComp`).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class AdjustPosAndMove : public eng::Behaviour {
public:
    eng::Ref<eng::GameObject> MyObject;
    eng::Ref<eng::GameObject> MovePosition;

    void Start() override;
    void OnEnable() override;
    void TweenComp();

    ENG_REFLECT(AdjustPosAndMove)
};
