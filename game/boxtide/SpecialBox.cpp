/*
 * Shows the gift box with a drop and a jump, and opens it through a timed sequence. A tap and a
 * direct call both enter at `OnClickCallback`, which removes the collider, marks the box open and
 * starts the sequence that ends by shrinking it.
 */
#include "game/boxtide/SpecialBox.h"

#include "engine/core/GameObject.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/store/Settings.h"
#include "engine/tween/Tween.h"
#include "game/boxtide/AudioManager.h"
#include "game/boxtide/CameraController_Boxtide.h"

void SpecialBox::Start() {
    eng::Settings& settings = eng::Settings::Main();
    // The key is stored on the first start, so the icon is hidden here just that once; later
    // starts leave it as it is.
    if (!settings.HasKey("FirstClick")) {
        settings.SetInt("FirstClick", 1);
        DisplayAdIcon(false);
    }
}

void SpecialBox::OnPointerDown(const eng::PointerEvent&) {
    if (!firsttimeBoxOpen) OnClickCallback();
}

void SpecialBox::DisplayGiftBoxWithAnimation() {
    DisplayGiftBox();
    const glm::vec3 local = Owner().LocalPosition();
    // The box is lifted 30 units and tweened back to its own height: from y 2 it starts at 32 and
    // lands on 2, then jumps. It must be active first, which `DisplayGiftBox` sees to.
    Owner().SetLocalPosition(local + glm::vec3(0.0f, 30.0f, 0.0f));
    eng::Tween::MoveTo(&Owner(), eng::Axis::Y, local.y, 0.3f).OnComplete(*this, "StartAnimation");
}

void SpecialBox::StartAnimation() {
    if (cartoonAnimtor) cartoonAnimtor->Play("jump");
}

void SpecialBox::OnClickCallback() {
    // one opening: the box takes no further taps
    if (auto* collider = Owner().GetComponent<eng::Collider>()) eng::Destroy(collider);
    firsttimeBoxOpen = true;
    AudioManager::Play(&AudioManager::tapSound);
    StartSequence(SpawnObjects());
}

// The lid animation gets 2 seconds before the sound, effect and `onClick`, so the contents come
// after the opening. One more second passes before the box shrinks to nothing.
eng::Task SpecialBox::SpawnObjects() {
    if (CameraController_Boxtide::instance) CameraController_Boxtide::instance->MovetoIdlePos();
    if (cartoonAnimtor) cartoonAnimtor->Play("Open");
    co_await eng::Wait(2.0);
    AudioManager::Play(&AudioManager::sparkeSound);
    if (fx) fx->SetActive(true);
    if (onClick) onClick();
    co_await eng::Wait(1.0);
    eng::Tween::ScaleTo(&Owner(), glm::vec3(0.0f), 0.3f);
}

void SpecialBox::DisplayAdIcon(bool display) {
    if (adIcon) adIcon->SetActive(display);
}
void SpecialBox::HideGiftBox() { Owner().SetActive(false); }
void SpecialBox::DisplayGiftBox() { Owner().SetActive(true); }
void SpecialBox::DestroyBox() { eng::Destroy(&Owner()); }

ENG_REFLECT_IMPL(SpecialBox, eng::Behaviour, ENG_FIELDS(cartoonAnimtor, firsttimeBoxOpen, adIcon, fx),
                 ENG_METHODS(DisplayGiftBoxWithAnimation, StartAnimation, OnClickCallback, SpawnObjects, DisplayAdIcon,
                             HideGiftBox, DisplayGiftBox, DestroyBox))
