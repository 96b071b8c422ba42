// Pointer events for the interface and the 3D scene, per engine, in the input phase right after
// the input state is updated. For each pointer step of the frame, in order:
// - what is under the pointer: the topmost interface element whose graphic catches the pointer
//   (canvas sort order, then hierarchy order, later siblings on top); if none, the nearest 3D
//   collider on the main camera's ray (all layers but "Ignore Raycast", triggers included, as far
//   as the camera sees);
// - enter and exit as that changes, to the object and each parent that was not already under it;
// - a press goes to the nearest object, from the one hit up through its parents, that handles
//   down, up or click; the release goes to that same object wherever the pointer is, then click
//   if the release is over it, then end-drag;
// - interface drags begin once the pointer has moved kDragThreshold pixels (at once for handlers
//   that ask), go to the nearest drag handler and, when it is not the pressed object, take the
//   click away; 3D objects get a drag every frame the press is held after the frame it began.
// A finger that lifts leaves nothing hovered; the mouse keeps hovering. Then the focused input
// field gets the frame's typed text. Events arrive at any time scale.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/PointerEvents.h"

namespace eng {

class InputField;

class EventSystem : public EngineSystem {
public:
    static constexpr float kDragThreshold = 10.0f;  // window pixels

    static EventSystem& Current();

    void Attach(Engine& engine) override;
    void OnSceneUnload() override;
    void Step();

    InputField* Focused() const;
    // Moves the focus; the field that had it ends editing.
    void SetFocus(InputField* field);

private:
    struct Hit {
        GameObject* object = nullptr;
        glm::vec3 world{0.0f};
        bool ui = false;
    };
    struct Pointer {
        bool present = false;
        glm::vec2 position{0.0f};
        glm::vec2 frameStart{0.0f};
        std::vector<Ref<GameObject>> hovered;  // the object under it and its parents
        bool pressed = false;
        bool pressIn3D = false;
        bool pressedThisFrame = false;
        bool dragging = false;
        bool eligibleForClick = false;
        glm::vec2 pressPosition{0.0f};
        Ref<GameObject> press;
        Ref<GameObject> drag;
    };

    Hit Raycast(glm::vec2 screen);
    PointerEvent MakeEvent(int id, const Pointer& p, glm::vec2 delta, const Hit& hit) const;
    void Hover(int id, Pointer& p, const Hit& hit);
    void Press(int id, Pointer& p, const Hit& hit);
    void Release(int id, Pointer& p, const Hit& hit, bool cancelled);
    void Move(int id, Pointer& p, glm::vec2 delta, const Hit& hit);

    std::map<int, Pointer> pointers_;
    Ref<Component> focused_;
    std::vector<GameObject*> hoverNow_, hoverBefore_;
};

}  // namespace eng
