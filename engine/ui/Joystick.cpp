// The on-screen joystick.
#include "engine/ui/Joystick.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"

namespace eng {

namespace {
// sin(22.5 degrees): a snapped axis reads 0 when the direction is this close to the other axis.
constexpr float kSnapThreshold = 0.38268343f;

// Judges the direction, not the strength: (0.9, 0.3) has length 0.95, so y, at 0.32 of it, reads 0
// and x reads 1. A centred stick gives 0 and avoids dividing by zero.
float Snap(float part, float length) {
    if (length <= 0.0f) return 0.0f;
    if (std::fabs(part) / length < kSnapThreshold) return 0.0f;
    return part > 0.0f ? 1.0f : -1.0f;
}
}  // namespace

void Joystick::Awake() { RectTransform::Of(Owner()); }

glm::vec2 Joystick::Direction() const {
    glm::vec2 d = input_;
    float length = glm::length(d);
    // Both axes snap from the raw input, so snapping x can't alter the result for y.
    if (SnapX) d.x = Snap(input_.x, length);
    if (SnapY) d.y = Snap(input_.y, length);
    float l = glm::length(d);
    // Snapping can lengthen the direction: a diagonal (1, 1) is scaled back to about (0.71, 0.71).
    return l > 1.0f ? d / l : d;
}

void Joystick::Point(glm::vec2 screen) {
    RectTransform& rect = RectTransform::Of(Owner());
    glm::vec2 local;
    // If the point can't be mapped, or the rectangle has no area, the last direction stays.
    if (!rect.ScreenPointToLocalPoint(screen, local)) return;
    glm::vec2 centre = rect.RectMin() + rect.RectSize() * 0.5f;
    glm::vec2 radius = rect.RectSize() * 0.5f;
    if (radius.x <= 0.0f || radius.y <= 0.0f) return;
    // Each axis is divided by its own radius, so the rim is an ellipse on an oblong rectangle. At
    // 200 by 100, a point 50 right of centre gives (0.5, 0).
    glm::vec2 d = (local - centre) / radius;
    float length = glm::length(d);
    input_ = length > 1.0f ? d / length : d;
    if (RectTransform* handle = Handle.Get()) {
        // Anchored to its parent's centre, the handle's position is simply its offset from there.
        handle->AnchorMin = handle->AnchorMax = glm::vec2(0.5f);
        handle->AnchoredPosition = input_ * radius * HandleRange;
    }
}

void Joystick::Release() {
    held_ = false;
    pointerId_ = -1;
    input_ = glm::vec2(0.0f);
    if (RectTransform* handle = Handle.Get()) handle->AnchoredPosition = glm::vec2(0.0f);
}

void Joystick::OnPointerDown(const PointerEvent& event) {
    if (held_) return;  // one finger steers
    held_ = true;
    pointerId_ = event.pointerId;
    Point(event.position);
}

void Joystick::OnDrag(const PointerEvent& event) {
    if (held_ && event.pointerId == pointerId_) Point(event.position);
}

void Joystick::OnPointerUp(const PointerEvent& event) {
    // Other fingers lifting don't let go; only the one that took hold does.
    if (event.pointerId == pointerId_) Release();
}

void Joystick::OnDisable() { Release(); }

ENG_REFLECT_IMPL(Joystick, eng::Component, ENG_FIELDS(Handle, HandleRange, SnapX, SnapY), ENG_METHODS())
}  // namespace eng
