// The drag handle of a scrubbing tool: pressed on its collider it follows the pointer on a plane,
// at the press's distance from the main camera along the pointer's ray, clamped to its bounds;
// released it glides home. Each frame it covers 10 x frame time (at most all) of the way to its
// target. `DragPaint` and `DragCleanComputer` say which plane, which bounds and when it rests.
#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/physics/ContactListener.h"
#include "engine/ui/PointerEvents.h"

class ToolDragHandle : public eng::Behaviour,
                       public eng::ContactListener,
                       public eng::IPointerDownHandler,
                       public eng::IPointerUpHandler {
public:
    float xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    float zPos = 0;
    bool dragging = false;
    bool ObjectPlaced = false;
    float distance = 0;
    glm::vec3 MyInitialPos{0.0f};
    float xPos = 0, yPos = 0;
    eng::Ref<eng::GameObject> EnteredObject;

    void OnEnable() override;
    void Update() override;
    void OnPointerDown(const eng::PointerEvent& event) override;
    void OnPointerUp(const eng::PointerEvent& event) override;
    void OnTriggerEnter(const eng::Contact& other) override;
    void OnTriggerExit(const eng::Contact& other) override;

protected:
    // Whether the handle rests this frame (presses ignored, no movement).
    virtual bool Resting() const { return ObjectPlaced; }
    // Where the dragged tool goes for the pointer's point `p`; sets `xPos` and `yPos`.
    virtual glm::vec3 DragTarget(const glm::vec3& p) = 0;
    // The level's own steps of a press, after the button sound and the medium haptic.
    virtual void Pressed() {}

    ENG_REFLECT(ToolDragHandle)

private:
    bool homeTaken_ = false;
};
