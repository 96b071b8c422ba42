/*
 * Animates the gift offer open, takes one answer and reports it after closing. Both answers meet
 * in `HideAinmation`, whose end calls `DestoryPopup`; `finalvalue` carries the choice there, and
 * `answered_` blocks a second one. The camera is held while the popup is open and released as it
 * starts to close.
 */
#include "game/boxtide/SpecialGiftRemainingPopup.h"

#include "engine/core/GameObject.h"

#include "engine/tween/Tween.h"
#include "engine/ui/UiImage.h"
#include "game/boxtide/AudioManager.h"
#include "game/boxtide/CameraController_Boxtide.h"
#include "game/boxtide/GameManager_Boxtide.h"

namespace {
void SetCameraStart(bool on) {
    if (CameraController_Boxtide::instance) CameraController_Boxtide::instance->isCameraStart = on;
}
}  // namespace

void SpecialGiftRemainingPopup::DisplayAnimation() {
    // Scaled to zero before the object is activated, so the popup does not show at full size
    // before it grows.
    if (popupRoot) popupRoot->SetLocalScale(glm::vec3(0.0f));
    if (tint) eng::Tween::Fade(tint, 0.4f, 0.4f);
    Owner().SetActive(true);
    if (popupRoot) eng::Tween::ScaleTo(popupRoot, glm::vec3(1.0f), 0.5f).SetEase(eng::Ease::OutBack);
    SetCameraStart(false);
}

void SpecialGiftRemainingPopup::OnYesClicked() {
    if (answered_) return;
    AudioManager::Play(&AudioManager::tapSound);
    // The callback checks this reference, so an answer arriving after the popup is gone does
    // nothing.
    eng::Ref<SpecialGiftRemainingPopup> self(this);
    GameManager_Boxtide::DisplayAdWithPopupAndCallback([self] {
        if (self) self->onAdSuccess();
    });
}

void SpecialGiftRemainingPopup::onAdSuccess() {
    if (answered_) return;
    // Set here and not at the Yes tap, so until the gift is granted the No button still works.
    answered_ = true;
    finalvalue = true;
    HideAinmation();
}

void SpecialGiftRemainingPopup::OnNoClicked() {
    if (answered_) return;
    answered_ = true;
    AudioManager::Play(&AudioManager::tapSound);
    finalvalue = false;
    HideAinmation();
}

void SpecialGiftRemainingPopup::HideAinmation() {
    SetCameraStart(true);
    if (popupRoot)
        eng::Tween::ScaleTo(popupRoot, glm::vec3(0.0f), 0.5f)
            .SetEase(eng::Ease::InBack)
            .OnComplete(*this, "DestoryPopup");
    else
        DestoryPopup();
    if (tint) eng::Tween::Fade(tint, 0.0f, 0.4f);
}

void SpecialGiftRemainingPopup::DestoryPopup() {
    // The result goes out before the popup is destroyed, while its callback and value still exist.
    if (result) result(finalvalue);
    eng::Destroy(&Owner());
}

ENG_REFLECT_IMPL(SpecialGiftRemainingPopup, eng::Behaviour, ENG_FIELDS(popupRoot, tint, finalvalue),
                 ENG_METHODS(DisplayAnimation, OnYesClicked, OnNoClicked, onAdSuccess, HideAinmation, DestoryPopup))
