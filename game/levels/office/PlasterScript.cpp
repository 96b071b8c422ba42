/*
 * Handles what is special to a tape strip: a press clears the hints and turns trigger tracking on,
 * and a drop on a box fixes the strip there and reports it to PackBoxesController.
 */
#include "game/levels/office/PlasterScript.h"

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Platform.h"
#include "engine/tween/Tween.h"
#include "game/core/SoundManager.h"
#include "game/core/UiRefs.h"
#include "game/levels/office/PackBoxesController.h"

void PlasterScript::Pressed() {
    if (PackBoxesController::Instance) {
        uirefs::SetActive(PackBoxesController::Instance->HelpAnim, false);
        uirefs::SetActive(PackBoxesController::Instance->HelpAnim_2, false);
    }
    MouseDown = true;
}

void PlasterScript::Place(eng::GameObject& trigger) {
    PackBoxesController* level = PackBoxesController::Instance.Get();
    eng::GameObject* slot = trigger.Child(0);
    if (!level || !slot) {
        // Leaving here keeps ObjectPlaced false and the total unchanged, so the strip does not
        // count as used.
        eng::Log::Error(eng::Str(Owner().Path(), ": no box level or no slot under ", trigger.Path()));
        return;
    }
    // Must be set before the check below, which picks the next hint from it.
    level->TempIntHelp = LeftRibbon ? 1 : 2;
    if (SoundManager::Instance) SoundManager::Instance->Collected_Play();
    eng::Platform::Haptics().Play(eng::HapticKind::Light);
    eng::Tween::MoveTo(&Owner(), slot->Position(), 0.25f).SetEase(eng::Ease::Linear);
    eng::Tween::RotateTo(&Owner(), slot->Euler(), 0.25f).SetEase(eng::Ease::Linear);
    if (eng::BoxCollider* collider = trigger.GetComponent<eng::BoxCollider>()) collider->SetEnabled(false);
    ObjectPlaced = true;
    ++level->TotalObjectsPlaced;
    // The total has to be raised first, because this call compares it with 1 to tell the first
    // strip from the second.
    level->CheckNumberOfObjectsPlaced();
    // Written after the check, yet in time: FinalOne reads it only after waits of 1.5, 0.2 and 2.5
    // s. Each strip overwrites it, so the second one's result stands.
    level->PlasterCorrect = Owner().Name() == slot->Name();
}

ENG_REFLECT_IMPL(PlasterScript, SlotDropChore, ENG_FIELDS(LeftRibbon, RightRibbon, InsideCollider), ENG_METHODS())
