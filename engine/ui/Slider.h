// A horizontal slider, left to right: a value in [MinValue, MaxValue] (whole numbers if asked),
// set by pressing or dragging on it; run-time listeners hear each new value. Content can bind
// handlers to the press and to the release on it (the release wherever the pointer is). The fill
// and handle rectangles, when set, follow the value through their anchors.
#pragma once

#include <vector>

#include "engine/ui/EventBinding.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace eng {

class Slider : public Selectable, public IPointerDownHandler, public IPointerUpHandler, public IDragHandler {
public:
    float MinValue = 0.0f;
    float MaxValue = 1.0f;
    float Value = 0.0f;
    bool WholeNumbers = false;
    Ref<RectTransform> FillRect;
    Ref<RectTransform> HandleRect;
    std::vector<EventBinding> OnPointerDownBindings;
    std::vector<EventBinding> OnPointerUpBindings;
    UiEvent<float> ValueChanged;

    void SetValue(float value);
    // The value as 0..1 of the range.
    float NormalizedValue() const;

    void OnEnable() override;
    void LateUpdate() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    bool UsesDragThreshold() const override { return false; }

    ENG_REFLECT(Slider)

private:
    float Clamp(float value) const;
    void SetFromPointer(glm::vec2 screen);
    void ShowValue();
};

}  // namespace eng
