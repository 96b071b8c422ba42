// Sliders.
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"

namespace eng {

// Sorting the two ends first lets a range with MinValue above MaxValue work, and std::clamp needs
// its low bound not above its high one. NaN and infinities become the lower end.
float Slider::Clamp(float value) const {
    float lo = std::min(MinValue, MaxValue), hi = std::max(MinValue, MaxValue);
    if (!std::isfinite(value)) value = lo;
    value = std::clamp(value, lo, hi);
    return WholeNumbers ? std::round(value) : value;
}

float Slider::NormalizedValue() const {
    float span = MaxValue - MinValue;
    // An empty range gives 0 instead of dividing by zero. A reversed range still works: from 10 to
    // 0 with value 4 gives (4 - 10) / -10 = 0.6.
    return span == 0.0f ? 0.0f : std::clamp((Clamp(Value) - MinValue) / span, 0.0f, 1.0f);
}

void Slider::SetValue(float value) {
    float v = Clamp(value);
    // The comparison uses the clamped value, so pushing further past an end tells no listener
    // again.
    if (v == Value) return;
    Value = v;
    ShowValue();
    ValueChanged.Invoke(DebugName(), v);
}

void Slider::ShowValue() {
    float t = NormalizedValue();
    if (RectTransform* fill = FillRect.Get()) {
        fill->AnchorMin.x = 0.0f;
        fill->AnchorMax.x = t;
    }
    if (RectTransform* handle = HandleRect.Get()) handle->AnchorMin.x = handle->AnchorMax.x = t;
}

void Slider::OnEnable() { ShowValue(); }
// Value is a public field, so code can write it without SetValue; this brings the anchors back in
// step, without invoking ValueChanged.
void Slider::LateUpdate() { ShowValue(); }

void Slider::SetFromPointer(glm::vec2 screen) {
    RectTransform& rect = RectTransform::Of(Owner());
    glm::vec2 local;
    if (!rect.ScreenPointToLocalPoint(screen, local) || rect.RectSize().x <= 0.0f) return;
    float t = std::clamp((local.x - rect.RectMin().x) / rect.RectSize().x, 0.0f, 1.0f);
    // With a range of 0 to 10 and a 200 wide rectangle with a centred pivot, local x 50 gives (50
    // + 100) / 200 = 0.75, so 7.5, or 8 with WholeNumbers.
    SetValue(MinValue + t * (MaxValue - MinValue));
}

void Slider::OnPointerDown(const PointerEvent& event) {
    if (!IsInteractable()) return;
    SetFromPointer(event.position);
    InvokeBindings(OnPointerDownBindings, *this, "OnPointerDown");
}

void Slider::OnPointerUp(const PointerEvent&) {
    if (!IsInteractable()) return;
    InvokeBindings(OnPointerUpBindings, *this, "OnPointerUp");
}

void Slider::OnDrag(const PointerEvent& event) {
    if (IsInteractable()) SetFromPointer(event.position);
}

ENG_REFLECT_IMPL(Slider, eng::Selectable,
                 ENG_FIELDS(MinValue, MaxValue, Value, WholeNumbers, FillRect, HandleRect, OnPointerDownBindings,
                            OnPointerUpBindings),
                 ENG_METHODS(SetValue))
}  // namespace eng
