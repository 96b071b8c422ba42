/*
 * Turns the pointer's travel between frames into a card's local motion, in two stages. Below the
 * slot's height the card moves in both x and y; from that height on, Update pins y to 0.206 and
 * only x follows the pointer. The swipe-down handler has to record lPos before the first step, or
 * that step spans the distance from an older pointer position.
 */
#include "game/levels/laptop_phone_outings/CreditCardScript.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/input/Input.h"
#include "engine/tween/Tween.h"

namespace {
glm::vec3 Pointer() { return glm::vec3(glm::vec2(eng::Input::MousePosition()), 0.0f); }
}  // namespace

void CreditCardScript::OnSwipePointerDown() { lPos = Pointer(); }

void CreditCardScript::OnSwipePointerUp() {
    if (creditCard && startPos) creditCard->SetPosition(startPos->Position());
}

void CreditCardScript::OnPointerDown(const eng::PointerEvent&) { swipeStart = true; }

void CreditCardScript::OnPointerUp(const eng::PointerEvent&) { swipeStart = false; }

void CreditCardScript::Update() {
    if (!swipeStart || !creditCard || !swipePos) return;
    const glm::vec3 now = Pointer();
    const glm::vec3 d = now - lPos;
    lPos = now;
    const float dx = d.x * dragMul;
    const float dy = d.y * dragMul;
    eng::Log::Info(eng::Str("CreditCardScript: step (", -dx, ", ", dy, ", 0)"));
    glm::vec3 local = creditCard->LocalPosition();
    // x runs against the pointer: 10 pixels to the right at a dragMul of 0.01 lower local x by
    // 0.1.
    const float x = std::clamp(local.x - dx, -0.2f, 0.2f);
    const glm::vec3 slot = swipePos->LocalPosition();
    if (local.y < slot.y) {
        const float y = std::clamp(local.y + dy, 0.0f, 0.206f);
        creditCard->SetLocalPosition({x, y, local.z});
        // Reached only if slot.y is at most 0.206, the top of the clamp. Later steps write back
        // the z they read, so the depth tween keeps its progress.
        if (y >= slot.y) {
            eng::Tween::MoveLocalTo(creditCard, eng::Axis::Z, slot.z, 0.2f);
            local = creditCard->LocalPosition();
            creditCard->SetLocalPosition({0.15f, local.y, local.z});
        }
    } else {
        creditCard->SetLocalPosition({x, 0.206f, local.z});
    }
}

ENG_REFLECT_IMPL(CreditCardScript, eng::Behaviour, ENG_FIELDS(creditCard, startPos, swipePos, dragMul),
                 ENG_METHODS(OnSwipePointerDown, OnSwipePointerUp))
