/*
 * Answers a press on a card by enabling its collider, swapping its two sides and widening it along
 * X over a quarter of a second.
 */
#include "game/levels/home_family_quiz/GetCardIndex.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/physics/BoxCollider.h"
#include "engine/tween/Tween.h"

void GetCardIndex::OnPointerDown(const eng::PointerEvent&) {
    if (auto* box = Owner().GetComponent<eng::BoxCollider>()) box->SetEnabled(true);
    // A card with fewer than two children skips the swap but still widens.
    if (Owner().ChildCount() >= 2) {
        Owner().Child(0)->SetActive(true);
        Owner().Child(1)->SetActive(false);
    }
    eng::Tween::ScaleTo(&Owner(), eng::Axis::X, 1.0f, 0.25f).SetEase(eng::Ease::Linear);
}

ENG_REFLECT_IMPL(GetCardIndex, eng::Behaviour, ENG_FIELDS(), ENG_METHODS())
