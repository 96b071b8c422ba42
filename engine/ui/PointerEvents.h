// Pointer events and the small interfaces a component implements to receive them. The event
// system delivers them to interface elements and, for presses that reach no element, to the
// objects of 3D colliders under the main camera. A component gets an event only while it is
// active and enabled. Pointer data is valid during the call only.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace eng {

class GameObject;

struct PointerEvent {
    int pointerId = 0;         // the touch id; 0 is the mouse
    glm::vec2 position{0.0f};  // window pixels, origin bottom left, y up
    glm::vec2 delta{0.0f};     // movement since the last event of this pointer (this frame's, for drags)
    glm::vec2 pressPosition{0.0f};
    // Where the pointer's ray meets what is under it: an element's plane in window pixels, or the
    // point on a 3D collider. Unset when nothing is under the pointer.
    glm::vec3 worldPosition{0.0f};
    bool hasWorldPosition = false;
    GameObject* over = nullptr;     // what is under the pointer now, if anything
    GameObject* pressed = nullptr;  // what took the press, if anything
    bool dragging = false;
};

class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEvent& event) = 0;
};

class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEvent& event) = 0;
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEvent& event) = 0;
};

// Sent to the object that took the press, wherever the pointer is when it lifts.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

// A press and a release on the same object.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEvent& event) = 0;
};

// Interface elements: after the pointer has moved past the drag threshold (unless the handler
// asks to start at once). 3D objects: every frame the press is held after the frame it began.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual bool UsesDragThreshold() const { return true; }
};

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEvent& event) = 0;
};

}  // namespace eng
