/*
 * Guides the player with a hand and a text, first at the box and then from the plates to the book.
 * Each step places this object itself, so the object is the moving pointer. The second step ends
 * in a short fade that closes the text and deactivates the object. The HUD and camera are optional
 * at every step.
 */
#include "game/boxtide/TutorialManager.h"

#include "engine/core/GameObject.h"

#include "engine/animation/Animator.h"
#include "engine/store/Settings.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiImage.h"
#include "game/boxtide/CameraController_Boxtide.h"
#include "game/boxtide/GamePlayUI.h"
#include "game/boxtide/HandAnim.h"
#include "game/boxtide/UIManager_Boxtide.h"

namespace {
GamePlayUI* Hud() { return UIManager_Boxtide::instance ? UIManager_Boxtide::instance->gameplayUI.Get() : nullptr; }

void SetCameraStart() {
    if (CameraController_Boxtide::instance) CameraController_Boxtide::instance->isCameraStart = true;
}
}  // namespace

// False does nothing here; it does not undo a step already shown.
void TutorialManager::BoxOpenAnim(bool state) {
    if (!state) return;
    if (GamePlayUI* hud = Hud()) hud->TutorialText("Tap to Boxtide", -400.0f);
    if (posofBox) Owner().SetPosition(posofBox->Position());
    Owner().SetActive(true);
    if (UIManager_Boxtide::instance && UIManager_Boxtide::instance->tutorial)
        UIManager_Boxtide::instance->tutorial->CrossFade("BoxOpen", 1.0f);
    ShowBoxHand();
}

void TutorialManager::ShowBoxHand() {
    if (hand) hand->ShowHandClickAnim();
}

void TutorialManager::MovetoleveoneAnim(bool state) {
    if (!state) return;
    SetCameraStart();
    // Stored before the movement begins, so the tutorial counts as done even if the player leaves
    // midway.
    eng::Settings::Main().SetInt("Tutorial", 1);
    if (posofPlates) Owner().SetPosition(posofPlates->Position());
    if (tutorialanimator) tutorialanimator->SetEnabled(false);
    if (posofBook) {
        // Two passes of 1.5 seconds, about 3 in all; `Restart` jumps back to the plates for the
        // second pass instead of travelling back. Without a book position the step ends at once.
        eng::Tween::MoveTo(&Owner(), posofBook->Position(), 1.5f)
            .SetLoops(2, eng::LoopType::Restart)
            .OnComplete(*this, "TutorialOff");
    } else {
        TutorialOff();
    }
    if (GamePlayUI* hud = Hud()) hud->SkipButtonActive();
}

void TutorialManager::TutorialOff() { StartSequence(Tutorial_off()); }

eng::Task TutorialManager::Tutorial_off() {
    const eng::Ref<TutorialManager> self(this);
    if (auto* image = Owner().GetComponent<eng::UiImage>()) eng::Tween::Fade(image, 0.0f, 0.3f);
    // The wait of 0.4 seconds outlasts the 0.3 second fade, so the image is gone before the object
    // is switched off.
    co_await eng::Wait(0.4);
    SetCameraStart();
    if (GamePlayUI* hud = Hud()) hud->CloseTutorialText();
    Owner().SetActive(false);
}

ENG_REFLECT_IMPL(TutorialManager, eng::Behaviour,
                 ENG_FIELDS(posofDrawer, posofBox, posofBook, posofPlates, tutorialanimator, hand),
                 ENG_METHODS(BoxOpenAnim, ShowBoxHand, MovetoleveoneAnim, DrawerOpenAnim, MovetoleveltwoAnim,
                             TutorialOff, Tutorial_off))
