/*
 * Runs an endless per-frame sequence that writes the message plus the next dots each time the
 * delay has passed.
 */
#include "game/core/services/LoadingAnimation.h"

#include "engine/core/Reflect.h"
#include "engine/core/Time.h"

void LoadingAnimation::Awake() { dots = {".", "..", "...", "...."}; }

void LoadingAnimation::Start() { StartSequence(Animate()); }

eng::Task LoadingAnimation::Animate() {
    co_await eng::NextFrame();
    size_t index = 0;
    float elapsed = 0.0f;
    // Elapsed time is scaled so one step is 1: a delay of 0.5 gives rate 2. A delay of zero or
    // less gives rate 0, so the text never advances.
    float rate = delay > 0.0f ? 1.0f / delay : 0.0f;
    for (;;) {
        elapsed += eng::Time::DeltaTime() * rate;
        if (elapsed > 1.0f && !dots.empty()) {
            elapsed = 0.0f;
            if (text) text->SetText(message + dots[index]);
            index = (index + 1) % dots.size();
            rate = delay > 0.0f ? 1.0f / delay : 0.0f;
        }
        co_await eng::NextFrame();
    }
}

ENG_REFLECT_IMPL(LoadingAnimation, eng::Behaviour, ENG_FIELDS(text, message, delay), ENG_METHODS())
