// Measures a swipe as a value from -1 to 1 per axis: while the pointer is held the pointer's
// movement over the screen height (times `speed`) adds up, clamped; the value starts again from
// zero on the frame of each press and reads zero while nothing is held. An eased copy is written
// to the debug log every frame; the two event lists are scene values that are never raised.
#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/ui/EventBinding.h"

class JustSwipe01 : public eng::Behaviour {
public:
    float speed = 1.0f;
    bool horizontal = false;
    bool vertical = false;
    std::vector<eng::EventBinding> horizontalDelta;
    std::vector<eng::EventBinding> verticalDelta;

    glm::vec2 ValueDelta() const { return valueDelta; }
    glm::vec2 ValueDeltaLerp() const { return valueDeltaLerp; }

    void Update() override;

    ENG_REFLECT(JustSwipe01)

private:
    glm::vec2 mouseDelta{0.0f};
    glm::vec2 previousPos{0.0f};
    glm::vec2 valueDelta{0.0f};
    glm::vec2 valueDeltaLerp{0.0f};
};
