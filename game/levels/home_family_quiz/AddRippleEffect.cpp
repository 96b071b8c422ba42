/*
 * Turns each hand's stroke event into one shared Stroke call that differs only in the touch
 * marker.
 */
#include "game/levels/home_family_quiz/AddRippleEffect.h"

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/platform/Platform.h"
#include "game/core/SoundManager.h"

void AddRippleEffect::AddRightEffect() { Stroke(PositionObj_R); }

void AddRippleEffect::AddLeftEffect() { Stroke(PositionObj_L); }

void AddRippleEffect::Stroke(const eng::Ref<eng::GameObject>& at) {
    if (SoundManager::Instance) SoundManager::Instance->MassageSound_Play();
    eng::Platform::Haptics().Play(eng::HapticKind::Light);
    // Checked after the sound and the haptic, so a missing reference costs only the ripple and
    // leaves an error in the log.
    if (!RippleEffect || !at) {
        eng::Log::Error(eng::Str("AddRippleEffect on ", Owner().Path(), ": no ripple or no touch marker; no ripple"));
        return;
    }
    eng::GameObject* ripple = eng::Instantiate(*RippleEffect, at->Position(), &Owner());
    // Switched on explicitly, so the ripple shows even if its template is kept inactive.
    ripple->SetActive(true);
}

ENG_REFLECT_IMPL(AddRippleEffect, eng::Behaviour, ENG_FIELDS(RippleEffect, PositionObj_L, PositionObj_R),
                 ENG_METHODS(AddRightEffect, AddLeftEffect))
