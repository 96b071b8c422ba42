// The drag of an item: the pressed item follows the pointer, held 50 pixels higher on the screen
// than where it was grabbed, on the main camera's plane one unit in front of it.
#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Reflect.h"
#include "engine/ui/PointerEvents.h"

namespace eng {
class CameraComponent;
}

class DragMove : public eng::Behaviour, public eng::IPointerDownHandler, public eng::IPointerUpHandler {
public:
    static constexpr float kLiftPixels = 50.0f;

    glm::vec3 offset{0.0f};
    eng::Ref<eng::CameraComponent> MainCamera;
    bool isDragging = false;
    bool isClicked = false;
    glm::vec3 position{0.0f};
    glm::vec3 newposition{0.0f};
    eng::Ref<eng::GameObject> myTrans;
    bool DragTutorial = false;
    eng::Ref<eng::GameObject> HandObject;

    void Start() override;
    void Update() override;
    void OnPointerDown(const eng::PointerEvent& event) override;
    void OnPointerUp(const eng::PointerEvent& event) override;
    void BeginDrag();
    void EndDrag();

    ENG_REFLECT(DragMove)
};
