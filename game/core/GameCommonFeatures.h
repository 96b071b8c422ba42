// Small shared steps of the answer stages: the interview levels' answer animation with its delayed
// outcome, and a clamped remap of one range onto another.
#pragma once

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Task.h"

class GameCommonFeatures {
public:
    static constexpr double kActionAfter = 1.1;

    // The option pulse on `ansPanel`, the button sound, and `action` 1.1 s later in game time.
    static void AnsBtnAnimation(const eng::Ref<eng::GameObject>& OtherButton, const eng::Ref<eng::GameObject>& ansPanel,
                                std::function<void()> action);
    static float Remap(float s1, float s2, float t1, float t2, float t);

private:
    static eng::Task RunLater(std::function<void()> action);
};
