#include "game/core/DebugMenuActivator.h"

#include "engine/core/Reflect.h"
#include "game/core/DebugMenu.h"

void DebugMenuActivator::OnEnable() { tapCount = 0; }

void DebugMenuActivator::OnTap() {
    // The window opens with the first tap; the pending reset still clears the count later.
    if (!IsInvoking("ResetCount")) Invoke("ResetCount", 3.0f);
    ++tapCount;
    if (tapCount >= maxCount) {
        tapCount = 0;
        DebugMenu::Display();
    }
}

void DebugMenuActivator::ResetCount() { tapCount = 0; }

ENG_REFLECT_IMPL(DebugMenuActivator, eng::Behaviour, ENG_FIELDS(), ENG_METHODS(OnTap, ResetCount))
