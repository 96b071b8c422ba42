// The pointing hand over the box: ten blinks of 0.5 s open and 0.5 s pressed, then it hides.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Reflect.h"
#include "engine/core/Task.h"

namespace eng {
class SpriteRenderer;
}

class HandAnim : public eng::Behaviour {
public:
    static constexpr int kBlinks = 10;

    eng::Ref<eng::SpriteRenderer> spriteRenderer;
    std::string normalSprite;
    std::string clikSprite;

    void ShowHandClickAnim();
    void HideHandClickAnim();
    eng::Task IeHandClick();

    ENG_REFLECT(HandAnim)
};
