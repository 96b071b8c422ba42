/*
 * Provides two independent helpers for answer stages. One plays the feedback for a chosen answer
 * at once and hands the outcome to a timed sequence that GameManager runs; the other is pure
 * arithmetic.
 */
#include "game/core/GameCommonFeatures.h"

#include <algorithm>

#include "game/core/GameManager.h"
#include "game/core/OptionPulse.h"
#include "game/core/SoundManager.h"

// The sequence lives on GameManager, so with no instance the pulse still plays but the action
// never runs. A missing SoundManager costs only the sound.
void GameCommonFeatures::AnsBtnAnimation(const eng::Ref<eng::GameObject>& OtherButton,
                                         const eng::Ref<eng::GameObject>& ansPanel, std::function<void()> action) {
    OptionPulse::HideAllOptions(OtherButton, {ansPanel});
    if (SoundManager::Instance) SoundManager::Instance->ButtonSound_play();
    if (GameManager::Instance) GameManager::Instance->StartSequence(RunLater(std::move(action)));
}

// The action is taken by value so that the coroutine keeps its own copy through the wait; a
// reference would outlive the caller's temporary. Whatever the action captured must still be valid
// when the wait ends. An empty action is skipped.
eng::Task GameCommonFeatures::RunLater(std::function<void()> action) {
    co_await eng::Wait(kActionAfter);
    if (action) action();
}

// Turns t into a fraction of the way from s1 to s2, then applies it from t1 to t2. Remap(0, 10,
// 100, 200, 2.5) has the fraction 0.25 and gives 125; t = 15 is held at 1 and gives 200. A
// descending source works too: from 10 to 0, t = 7.5 is again 0.25.
float GameCommonFeatures::Remap(float s1, float s2, float t1, float t2, float t) {
    // Equal source ends would divide by zero, so that case uses the fraction 0 and returns t1.
    const float a = s1 == s2 ? 0.0f : std::clamp((t - s1) / (s2 - s1), 0.0f, 1.0f);
    return t1 + (t2 - t1) * a;
}
