// A scene-editor drawing aid's base: the drawing colour, made opaque before the editor draws with
// it. The running game draws nothing; the setting is kept.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace MyUtility::CustomGizmos {

class BaseGizmos : public eng::Behaviour {
public:
    eng::Color color{0.0f, 1.0f, 0.0f, 1.0f};

    ENG_REFLECT(BaseGizmos)

protected:
    // Makes `color` opaque, as the editor draws it.
    void ChangeColor() { color.a = 1.0f; }
};

}  // namespace MyUtility::CustomGizmos
