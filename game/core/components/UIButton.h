// A sprite button in the scene, worked through its collider: highlighted while the pointer is
// over it, pressed in to (0.4, 0.4, 1) and let out to (0.3, 0.3, 1), then the method named
// `targetMessage` is sent to `targetObject`'s components.
#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/PointerEvents.h"

class UIButton : public eng::Behaviour,
                 public eng::IPointerEnterHandler,
                 public eng::IPointerExitHandler,
                 public eng::IPointerDownHandler,
                 public eng::IPointerUpHandler {
public:
    eng::Color highlightColor{0.0f, 1.0f, 1.0f, 1.0f};

    void Update() override;
    void OnPointerEnter(const eng::PointerEvent& event) override;
    void OnPointerExit(const eng::PointerEvent& event) override;
    void OnPointerDown(const eng::PointerEvent& event) override;
    void OnPointerUp(const eng::PointerEvent& event) override;

    ENG_REFLECT(UIButton)

private:
    void Tint(const eng::Color& colour);

    eng::Ref<eng::GameObject> targetObject;
    std::string targetMessage;
    bool over_ = false;
};
