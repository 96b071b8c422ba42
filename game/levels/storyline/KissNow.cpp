/*
 * Turns a press and a release into animator values for the player and EdwardAnim: 1 for a press
 * that is let through, 2 for a release. It reads the flags held by KissingController and leaves
 * the kiss meter alone.
 */
#include "game/levels/storyline/KissNow.h"

#include "engine/core/Reflect.h"
#include "engine/platform/Platform.h"
#include "game/core/GameManager.h"
#include "game/levels/storyline/KissingController.h"

void KissNow::OnPointerDown(const eng::PointerEvent&) {
    if (GameManager::LevelFailedBool || GameManager::LevelCompletedBool) return;
    KissingController* level = KissingController::Instance.Get();
    if (!level) return;
    // BossLooking wins over PlayerCanEat. When both are false, the press changes no animation and
    // only makes the button sound.
    if (level->BossLooking) {
        // Hidden and shown again, so its animation restarts.
        LevelScript::Hide(level->DangerImage);
        LevelScript::Show(level->DangerImage);
        eng::Platform::Haptics().Play(eng::HapticKind::Medium);
    } else if (level->PlayerCanEat) {
        LevelScript::SetEquals(GameManager::Instance->PlayerAnimReff, 1);
        LevelScript::SetEquals(level->EdwardAnim, 1);
    }
    LevelScript::ButtonSound();
}

void KissNow::OnPointerUp(const eng::PointerEvent&) {
    KissingController* level = KissingController::Instance.Get();
    if (!level || !GameManager::Instance) return;
    LevelScript::SetEquals(GameManager::Instance->PlayerAnimReff, 2);
    LevelScript::SetEquals(level->EdwardAnim, 2);
}

ENG_REFLECT_IMPL(KissNow, eng::Behaviour, ENG_FIELDS(), ENG_METHODS())
