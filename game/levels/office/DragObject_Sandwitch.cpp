/*
 * Turns a matched drop into a layer of the sandwich. Place moves the piece under the level's
 * stack, updates the level's two counters and then asks it to check them.
 */
#include "game/levels/office/DragObject_Sandwitch.h"

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Platform.h"
#include "engine/tween/Tween.h"
#include "game/core/SoundManager.h"
#include "game/core/UiRefs.h"
#include "game/levels/office/MakeSandwitchController.h"

void DragObject_Sandwitch::Pressed() {
    uirefs::SetActive(ActivateObject, true);
    if (MakeSandwitchController::Instance) uirefs::SetActive(MakeSandwitchController::Instance->HelpAnim, false);
}

void DragObject_Sandwitch::Released() { uirefs::SetActive(ActivateObject, false); }

bool DragObject_Sandwitch::Matches(const eng::GameObject& trigger) const { return trigger.Name() == Owner().Name(); }

void DragObject_Sandwitch::Place(eng::GameObject&) {
    // Without a stack the piece is left unplaced: ObjectPlaced stays false and no counter changes.
    MakeSandwitchController* level = MakeSandwitchController::Instance.Get();
    if (!level || !level->BreadParent) {
        eng::Log::Error(eng::Str(Owner().Path(), ": no sandwich stack (`BreadParent`) to place on"));
        return;
    }
    eng::GameObject& stack = *level->BreadParent;
    Owner().SetParent(&stack, true);
    if (SoundManager::Instance) SoundManager::Instance->Collected_Play();
    eng::Platform::Haptics().Play(eng::HapticKind::Light);
    // TotalObjectsPlaced is still the count before this piece, so the first piece goes to child 0.
    // If there is no such child, the piece stays where it was dropped.
    if (eng::GameObject* slot = stack.Child(level->TotalObjectsPlaced)) {
        eng::Tween::MoveTo(&Owner(), slot->Position(), 0.25f).SetEase(eng::Ease::Linear);
    }
    ObjectPlaced = true;
    if (eng::BoxCollider* collider = Owner().GetComponent<eng::BoxCollider>()) eng::Destroy(collider);
    ++level->TotalObjectsPlaced;
    // Index is 1-based, so kind 1 counts down entry 0. A kind without a counter is logged, yet it
    // already counts in the total above.
    if (Index >= 1 && Index <= static_cast<int>(level->AllStrength.size())) {
        --level->AllStrength[Index - 1];
    } else {
        eng::Log::Error(eng::Str(Owner().Path(), ": kind ", Index, " has no counter; nothing counted down"));
    }
    // Has to come last, so that the check sees both counters with this piece included.
    level->CheckNumberOfObjectsPlaced();
}

ENG_REFLECT_IMPL(DragObject_Sandwitch, SlotDropChore, ENG_FIELDS(ActivateObject, Index), ENG_METHODS())
