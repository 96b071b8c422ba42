/*
 * Press and release set and clear `MoveCharacter` on `DrunkLevel::Instance`; the handlers move
 * nothing themselves and do no more than log when there is no such level.
 */
#include "game/levels/laptop_phone_outings/MyButton.h"

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/platform/Platform.h"
#include "game/levels/laptop_phone_outings/DrunkLevel.h"

void MyButton::OnPointerDown(const eng::PointerEvent&) {
    eng::Log::Info("Down");
    if (!DrunkLevel::Instance) return;
    DrunkLevel::Instance->MoveCharacter = true;
    eng::Platform::Haptics().Play(eng::HapticKind::Light);
    // The help picture goes at the first press; hiding it again later changes nothing.
    if (DrunkLevel::Instance->HelpImage) DrunkLevel::Instance->HelpImage->SetActive(false);
}

void MyButton::OnPointerUp(const eng::PointerEvent&) {
    eng::Log::Info("Up");
    if (DrunkLevel::Instance) DrunkLevel::Instance->MoveCharacter = false;
}

ENG_REFLECT_IMPL(MyButton, eng::Button, ENG_FIELDS(), ENG_METHODS())
