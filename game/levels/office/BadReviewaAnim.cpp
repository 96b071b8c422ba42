#include "game/levels/office/BadReviewaAnim.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"

void BadReviewaAnim::Start() {
    // an interface hint is laid out first, so its stored spot is where it shows
    if (auto* rect = Owner().GetComponent<eng::RectTransform>()) rect->Refresh();
    InitialPos = Owner().Position();
    Slide();
}

void BadReviewaAnim::TweenComp() {
    Owner().SetPosition(InitialPos);
    Slide();
}

void BadReviewaAnim::Slide() {
    eng::Tween::MoveTo(&Owner(), eng::Axis::X, Owner().Position().x - MovePos, 0.8f)
        .SetEase(eng::Ease::Linear)
        .OnComplete(*this, "TweenComp");
}

ENG_REFLECT_IMPL(BadReviewaAnim, eng::Behaviour, ENG_FIELDS(MovePos, InitialPos), ENG_METHODS(TweenComp))
