// What the chores' dragged things share: a press on the object's collider starts a drag (ignored
// while `Resting`), taking the distance to the main camera and giving its feedback (as a rule the
// button sound and a medium haptic);
// the release ends it; the trigger the object is inside is kept in `EnteredObject` while not placed
// (and while `TracksTriggers`); its home is where it stood when it first became active.
// `ToolDragHandle` and `SlotDropChore` say where it goes each frame.
#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/physics/ContactListener.h"
#include "engine/ui/PointerEvents.h"

class PointerDragHandle : public eng::Behaviour,
                          public eng::ContactListener,
                          public eng::IPointerDownHandler,
                          public eng::IPointerUpHandler {
public:
    bool dragging = false;
    bool ObjectPlaced = false;
    float distance = 0;
    glm::vec3 MyInitialPos{0.0f};
    eng::Ref<eng::GameObject> EnteredObject;

    void OnEnable() override;
    void OnPointerDown(const eng::PointerEvent& event) override;
    void OnPointerUp(const eng::PointerEvent& event) override;
    void OnTriggerEnter(const eng::Contact& other) override;
    void OnTriggerExit(const eng::Contact& other) override;

protected:
    // Whether presses are ignored (and, for the handles that test it, the object stays still).
    virtual bool Resting() const { return ObjectPlaced; }
    virtual bool TracksTriggers() const { return true; }
    // The sound and haptic of a press, right after `dragging` is set.
    virtual void PressFeedback();
    // The object's own steps of a press (after its feedback) and of a release.
    virtual void Pressed() {}
    virtual void Released() {}

    ENG_REFLECT(PointerDragHandle)

private:
    bool homeTaken_ = false;
};
