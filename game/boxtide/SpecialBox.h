// The room's gift box: hidden until the teddy bear is placed in the first room, then it drops in and
// jumps. Its opening (a tap, or the popup's accepted offer) plays, sparkles and releases `onClick`,
// which only the popup's answer sets; then it shrinks away.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Reflect.h"
#include "engine/core/Task.h"
#include "engine/ui/PointerEvents.h"

namespace eng {
class Animator;
}

class SpecialBox : public eng::Behaviour, public eng::IPointerDownHandler {
public:
    eng::Ref<eng::Animator> cartoonAnimtor;
    bool firsttimeBoxOpen = false;
    eng::Ref<eng::GameObject> adIcon;
    eng::Ref<eng::GameObject> fx;
    std::function<void()> onClick;

    void Start() override;
    void OnPointerDown(const eng::PointerEvent& event) override;
    void DisplayGiftBoxWithAnimation();
    void StartAnimation();
    void OnClickCallback();
    eng::Task SpawnObjects();
    void DisplayAdIcon(bool display);
    void HideGiftBox();
    void DisplayGiftBox();
    void DestroyBox();

    ENG_REFLECT(SpecialBox)
};
