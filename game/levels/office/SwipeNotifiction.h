// A review card of the bad-review level: dragged sideways it shows the delete or save icon and
// fades; released 350 or more from the middle (either side) it flies off and its row goes, else it
// springs back and fades in. Cards report to whichever review level is running.
#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Task.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiImage.h"

class SwipeNotifiction : public eng::Behaviour,
                         public eng::IBeginDragHandler,
                         public eng::IDragHandler,
                         public eng::IEndDragHandler {
public:
    static constexpr float kDeleteAt = 350.0f;
    static eng::Ref<SwipeNotifiction> Instance;  // the card created last

    glm::vec2 lastMousePosition{0.0f};
    glm::vec2 InitialPosition{0.0f};
    bool CanDrag = true;
    eng::Ref<eng::GameObject> DeleteButton, SaveButton;
    float fadeTime = 0.5f;

    void Awake() override;
    void OnBeginDrag(const eng::PointerEvent& event) override;
    void OnDrag(const eng::PointerEvent& event) override;
    void OnEndDrag(const eng::PointerEvent& event) override;

    void DeleteMe();
    void TweenComp_1();
    void SaveMe();
    void MoveToInitialPos();
    void FadeInStart();

    ENG_REFLECT(SwipeNotifiction)

private:
    void HideIcons();
    void SetAlpha(float alpha);
    eng::Task FadeIn();

    eng::Ref<eng::UiImage> fadeImage;
};
