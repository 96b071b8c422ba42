/*
 * Moves a pressed object from cell to cell of a grid. The pointer events only set `dragging`;
 * `Update` reads the pointer itself, so the easing goes on while the pointer is held still.
 */
#include "game/core/components/DraggingObject.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/core/components/GroundPlane.h"

void DraggingObject::OnPointerDown(const eng::PointerEvent& event) {
    (void)event;
    dragging = true;
}

void DraggingObject::OnPointerUp(const eng::PointerEvent& event) {
    (void)event;
    dragging = false;
}

// With size 5, x = 12.4 gives 2.48, rounds to 2 and snaps to 10. The clamp comes after the
// rounding, so a limit may lie off the grid: z = -12 snaps to -10 and is then raised to -7.
// `gridSnapSize` divides here and must not be 0.
glm::vec3 DraggingObject::Snap(const glm::vec3& h) const {
    const float size = static_cast<float>(gridSnapSize);
    // nearbyint rounds halves to the even neighbour in the default rounding mode.
    const float gx = std::clamp(size * std::nearbyint(h.x / size), -40.0f, 40.0f);
    const float gz = std::clamp(size * std::nearbyint(h.z / size), -7.0f, 35.0f);
    return {gx, h.y, gz};
}

void DraggingObject::Update() {
    if (!dragging) return;
    const glm::vec3 pointer = eng::Input::MousePosition();
    std::optional<glm::vec3> hit = GroundPlane{static_cast<float>(fixedHieght)}.UnderPointer({pointer.x, pointer.y});
    if (!hit) return;
    eng::GameObject& self = Owner();
    const glm::vec3 p = self.Position();
    // Only the aim is snapped; the object itself passes between grid points on its way.
    self.SetPosition(p + (Snap(*hit) - p) * std::clamp(5.0f * eng::Time::DeltaTime(), 0.0f, 1.0f));
}

ENG_REFLECT_IMPL(DraggingObject, eng::Behaviour,
                 ENG_FIELDS(dragging, gridSnapSize, fixedHieght, mouseOverColor, originalColor), ENG_METHODS())
