// Screen points of objects.
#include "engine/ui/PointerTarget.h"

#include "engine/camera/CameraComponent.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace eng {

std::optional<glm::vec2> PointerTarget::ScreenPoint(GameObject& object) {
    // Tried first, so interface elements need no camera.
    if (auto* rect = object.GetComponent<RectTransform>()) return rect->ScreenCentre();
    CameraComponent* camera = CameraComponent::Main();
    if (!camera) return std::nullopt;
    glm::vec3 p = camera->WorldToScreenPoint(object.Position());
    // Here z is the depth in front of the camera; at zero or less the projected x and y would be
    // meaningless.
    if (p.z <= 0.0f) return std::nullopt;
    return glm::vec2(p);
}

}  // namespace eng
