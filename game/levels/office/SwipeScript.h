// A throwable of the desk clear-outs. While enabled and not yet thrown it watches the pointer: a
// release more than 130 px from its press flings it toward the bin with a strength of the swipe's
// length up to 350 px divided by `DivideWith` (on x and y, sideways by the horizontal pull / 25)
// and a spin, and tells the live desk level; every release hides that level's swipe hint. Touching
// the bin's inner object "Trigger" counts a hit for the live level, sounds, buzzes and destroys it.
// A swipe is this object's only when its press came while the object was waiting for it, so the
// release that throws one object never also throws the next one brought in that frame.
#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/physics/ContactListener.h"
#include "engine/physics/Rigidbody.h"

class SwipeScript : public eng::Behaviour, public eng::ContactListener {
public:
    float DivideWith = 2.5f;
    eng::Ref<eng::Rigidbody> rb;
    glm::vec2 MousePos_1{0.0f};
    glm::vec2 MousePos_2{0.0f};
    bool ObjectThrown = false;
    // Declared for the scene; nothing reads them.
    glm::vec2 startPos{0.0f}, endPos{0.0f}, direction{0.0f};
    float touchTimeStart = 0, touchTimeFinish = 0, timeInterval = 0;

    void Start() override;
    void Update() override;
    void OnCollisionEnter(const eng::Contact& other) override;

    ENG_REFLECT(SwipeScript)

private:
    bool pressSeen_ = false;
};
