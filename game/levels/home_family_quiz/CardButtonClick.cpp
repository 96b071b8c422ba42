/*
 * Answers a press by switching the animated object off and on within one call.
 */
#include "game/levels/home_family_quiz/CardButtonClick.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"

void CardButtonClick::Awake() { animator = Owner().GetComponent<eng::Animator>(); }

void CardButtonClick::OnPointerDown(const eng::PointerEvent&) {
    if (!animator) return;
    eng::GameObject& object = animator->Owner();
    // Enabling the object again is what restarts the animation, so the off step has to come first.
    object.SetActive(false);
    object.SetActive(true);
}

ENG_REFLECT_IMPL(CardButtonClick, eng::Behaviour, ENG_FIELDS(animator), ENG_METHODS())
