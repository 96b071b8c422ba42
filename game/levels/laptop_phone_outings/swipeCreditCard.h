// The card drag: held, the object follows the pointer on a horizontal plane at `yPos`, inside its
// x and z bounds (held still, it draws towards the card reader's fixed point); let go, it eases
// back to where it started. The credit card of the flight booking counts a swipe when it enters
// the reader's "StartSwipe" and then "EndSwipe" in one press; a suitcase item let go inside the
// trigger of its own name snaps into it and is counted. Each level is called only while it runs.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/physics/ContactListener.h"
#include "engine/ui/PointerEvents.h"

class swipeCreditCard : public eng::Behaviour,
                        public eng::ContactListener,
                        public eng::IPointerDownHandler,
                        public eng::IPointerUpHandler {
public:
    // Where a card held without moving is drawn to: the reader's slot.
    static constexpr glm::vec3 kReaderPoint{9.2f, 0.7753f, -4.66f};

    float xMin = 0, xMax = 0, zMin = 0, zMax = 0;
    float yPos = 0;
    bool dragging = false;
    bool ObjectPlaced = false;
    float distance = 0;
    glm::vec3 MyInitialPos{0.0f};
    eng::Ref<eng::GameObject> EnteredObject;
    glm::vec2 pos_1{0.0f};
    float xPos = 0, zPos = 0;
    bool SwipeStartedNow = false;

    void Awake() override;
    void Update() override;
    void OnPointerDown(const eng::PointerEvent& event) override;
    void OnPointerUp(const eng::PointerEvent& event) override;
    void OnTriggerEnter(const eng::Contact& other) override;
    void OnTriggerExit(const eng::Contact& other) override;

    ENG_REFLECT(swipeCreditCard)

private:
    void Snap();
};
