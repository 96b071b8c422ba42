/*
 * Turns a pointer release into a dress choice, passing 1 to DressDogController when FirstDress is
 * set and 0 otherwise. The light haptic plays even without a controller.
 */
#include "game/levels/home_family_quiz/SelectDogDress.h"

#include "engine/core/Reflect.h"
#include "engine/platform/Platform.h"
#include "game/levels/home_family_quiz/DressDogController.h"

// Pressing down does nothing; the choice waits for the release.
void SelectDogDress::OnPointerDown(const eng::PointerEvent&) {}

void SelectDogDress::OnPointerUp(const eng::PointerEvent&) {
    if (DressDogController::Instance) DressDogController::Instance->FinalResults(FirstDress ? 1 : 0);
    eng::Platform::Haptics().Play(eng::HapticKind::Light);
}

ENG_REFLECT_IMPL(SelectDogDress, eng::Behaviour, ENG_FIELDS(FirstDress), ENG_METHODS())
