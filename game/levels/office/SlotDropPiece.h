// The slot-drop chore's piece: pressed on its collider it is dragged on the horizontal plane
// y = `yPos`, at the press's distance from the main camera along the pointer's ray, x and z clamped
// to its bounds; released it glides home, unless the trigger it is inside matches, in which case it
// is placed there on that frame (also when it glides home through such a trigger). Once placed it
// ignores presses, triggers and movement. The sandwich piece and the tape strip say what matches,
// when triggers are tracked and what placing does (the difference table of the sandwich level).
#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/physics/ContactListener.h"
#include "engine/ui/PointerEvents.h"

class SlotDropPiece : public eng::Behaviour,
                      public eng::ContactListener,
                      public eng::IPointerDownHandler,
                      public eng::IPointerUpHandler {
public:
    float xMin = 0, xMax = 0, zMin = 0, zMax = 0;
    float yPos = 0;
    bool dragging = false;
    bool ObjectPlaced = false;
    float distance = 0;
    glm::vec3 MyInitialPos{0.0f};
    eng::Ref<eng::GameObject> EnteredObject;
    float xPos = 0, zPos = 0;

    void OnEnable() override;
    void Update() override;
    void OnPointerDown(const eng::PointerEvent& event) override;
    void OnPointerUp(const eng::PointerEvent& event) override;
    void OnTriggerEnter(const eng::Contact& other) override;
    void OnTriggerExit(const eng::Contact& other) override;

protected:
    // The piece's own steps of a press (after `dragging` is set) and of a release.
    virtual void Pressed() {}
    virtual void Released() {}
    virtual bool TracksTriggers() const { return true; }
    virtual bool Matches(const eng::GameObject& trigger) const = 0;
    virtual void Place(eng::GameObject& trigger) = 0;

    ENG_REFLECT(SlotDropPiece)

private:
    bool homeTaken_ = false;
};
