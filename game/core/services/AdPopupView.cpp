/*
 * Eases the panel's x toward `posX` every frame and, while the popup is active, counts five
 * seconds down on the timer text.
 */
#include "game/core/services/AdPopupView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Reflect.h"
#include "engine/core/Time.h"

void AdPopupView::Update() {
    if (panel) {
        glm::vec2 at = panel->AnchoredPosition;
        // Each frame covers 20 * dt of the gap, about a third at 60 fps; the cap at 1 makes a slow
        // frame land on `posX` instead of overshooting.
        at.x += (posX - at.x) * std::min(1.0f, 20.0f * eng::Time::DeltaTime());
        panel->AnchoredPosition = at;
    }
    if (!IsPopupActive) return;
    timerValue -= eng::Time::DeltaTime();
    if (timerText) timerText->SetText(std::to_string(static_cast<int>(std::ceil(std::max(0.0f, timerValue)))) + " Sec");
    if (timerValue <= 0.0f) {
        IsPopupActive = false;
        posX = kHiddenX;
        // Called through a copy, so the handler may call ResetPopup, which clears the member.
        if (auto done = onCountdownDone) done();
    }
}

void AdPopupView::DisplayPopup() {
    posX = 0.0f;
    IsPopupActive = true;
    timerValue = 5.0f;
}

void AdPopupView::HidePopup() {
    posX = kHiddenX;
    IsPopupActive = false;
    if (isPopupCanSkip) {
        if (auto skipped = onPopupSkipped) skipped();
    }
}

void AdPopupView::ResetPopup() {
    timerValue = 0.0f;
    onCountdownDone = nullptr;
    onPopupSkipped = nullptr;
    posX = kHiddenX;
    IsPopupActive = false;
    isPopupCanSkip = false;
}

ENG_REFLECT_IMPL(AdPopupView, eng::Behaviour, ENG_FIELDS(timerText, panel, posX), ENG_METHODS(DisplayPopup, HidePopup))
