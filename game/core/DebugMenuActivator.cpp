#include "game/core/DebugMenuActivator.h"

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
