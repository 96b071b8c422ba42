/*
 * Once a frame the camera is switched to match the window's visibility, then its viewport is set
 * from the window's screen rectangle.
 */
#include "game/levels/laptop_phone_outings/PhoneCallCamera.h"

#include "engine/camera/CameraComponent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"

void PhoneCallCamera::LateUpdate() {
    auto* camera = Owner().GetComponent<eng::CameraComponent>();
    if (!camera) return;
    const bool shown = CallWindow && CallWindow->Owner().ActiveInHierarchy();
    camera->SetEnabled(shown);
    if (!shown) return;
    const glm::vec2 screen = eng::CameraComponent::ScreenSize();
    if (screen.x <= 0.0f || screen.y <= 0.0f) return;
    const eng::ScreenRect bounds = CallWindow->ScreenBounds();
    // The viewport is in fractions of the screen: a window 540 wide starting at x 270 on a 1080
    // wide screen gives x 0.25 and width 0.5.
    camera->Viewport = {bounds.position.x / screen.x, bounds.position.y / screen.y, bounds.size.x / screen.x,
                        bounds.size.y / screen.y};
}

ENG_REFLECT_IMPL(PhoneCallCamera, eng::Behaviour, ENG_FIELDS(CallWindow), ENG_METHODS())
