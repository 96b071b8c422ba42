// The swipe hint of the bad-review level: slides `MovePos` to the left in 0.8 s, jumps back and
// slides again, for as long as it shows.
#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"

class BadReviewaAnim : public eng::Behaviour {
public:
    float MovePos = 250.0f;
    glm::vec3 InitialPos{0.0f};

    void Start() override;
    void TweenComp();

    ENG_REFLECT(BadReviewaAnim)

private:
    void Slide();
};
