// The advert countdown panel that slides in from the side. It rests hidden at x = 164: nothing in
// the game shows it, and the advert facade resets it whenever a video starts or a level ends.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

class AdPopupView : public eng::Behaviour {
public:
    static constexpr float kHiddenX = 164.0f;

    eng::Ref<eng::Text> timerText;
    eng::Ref<eng::RectTransform> panel;
    float posX = kHiddenX;
    std::function<void()> onCountdownDone;
    std::function<void()> onPopupSkipped;
    bool IsPopupActive = false;
    bool isPopupCanSkip = false;
    float timerValue = 0.0f;

    void Update() override;
    void DisplayPopup();
    void HidePopup();
    // Timer 0, both actions cleared, hidden and inactive.
    void ResetPopup();

    ENG_REFLECT(AdPopupView)
};
