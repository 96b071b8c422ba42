/*
 * Turns a held press into walking in the running dog level, and does nothing when no such level
 * exists.
 */
#include "game/levels/home_family_quiz/DogLevelTrigger.h"

#include "engine/core/Reflect.h"
#include "engine/platform/Platform.h"
#include "game/levels/home_family_quiz/DressDogController.h"

void DogLevelTrigger::OnPointerDown(const eng::PointerEvent&) {
    DressDogController* level = DressDogController::Instance.Get();
    if (!level) return;
    // Set before `changeAnimations`, which reads it to pick the pose; the other way round the old
    // pose would be started again.
    level->MoveCharacter = true;
    level->changeAnimations();
    eng::Platform::Haptics().Play(eng::HapticKind::Light);
}

void DogLevelTrigger::OnPointerUp(const eng::PointerEvent&) {
    DressDogController* level = DressDogController::Instance.Get();
    if (!level) return;
    level->MoveCharacter = false;
    level->changeAnimations();
}

ENG_REFLECT_IMPL(DogLevelTrigger, eng::Behaviour, ENG_FIELDS(), ENG_METHODS())
