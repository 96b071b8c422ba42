/*
 * Places the pop-up through `AdjustImagePos::PlaceOver`, then queues its two tweens from
 * `OnEnable`; `TweenComp` ends the chain.
 */
#include "game/core/components/AdjustPosAndMove.h"

#include "engine/core/Reflect.h"
#include "engine/tween/Tween.h"
#include "game/core/components/AdjustImagePos.h"

void AdjustPosAndMove::Start() { AdjustImagePos::PlaceOver(Owner(), MyObject); }

void AdjustPosAndMove::OnEnable() {
    eng::GameObject& self = Owner();
    AdjustImagePos::PlaceOver(self, MyObject);
    const glm::vec3 scale = self.LocalScale();
    // z starts at its own scale, so only x and y pop.
    eng::Tween::ScaleFrom(self, {0.5f, 0.5f, scale.z}, 0.5f).SetEase(eng::Ease::OutBack);
    // Without a target there is no flight, so `TweenComp` isn't scheduled.
    if (!MovePosition) return;
    // The delay equals the pop's length, so the flight starts as the pop ends.
    eng::Tween::MoveTo(self, MovePosition->Position(), 0.5f)
        .SetDelay(0.5f)
        .SetEase(eng::Ease::Linear)
        .OnComplete(this, "TweenComp");
}

void AdjustPosAndMove::TweenComp() { Owner().SetActive(false); }

ENG_REFLECT_IMPL(AdjustPosAndMove, eng::Behaviour, ENG_FIELDS(MyObject, MovePosition), ENG_METHODS(TweenComp))
