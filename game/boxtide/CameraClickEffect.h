// The white camera flash of a room's end, with its click sound.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Reflect.h"

namespace eng {
class UiImage;
}

class CameraClickEffect : public eng::Behaviour {
public:
    static eng::Ref<CameraClickEffect> instance;

    eng::Ref<eng::UiImage> whiteimage;
    eng::Color color;

    void Awake() override;
    void Click();
    void click2();

    ENG_REFLECT(CameraClickEffect)
};
