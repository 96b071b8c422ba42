/*
 * Switches each dog's object on or off from the number of pets unlocked, once at start and again
 * whenever ActivatePet is called.
 */
#include "game/core/ActivateOfficeDog.h"

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "game/core/GameManager.h"

void ActivateOfficeDog::Start() { ActivatePet(); }

void ActivateOfficeDog::ActivatePet() {
    if (!GameManager::Instance) {
        eng::Log::Warning("ActivateOfficeDog: no GameManager in the scene, the dogs stay as they are");
        return;
    }
    const int unlocked = GameManager::Instance->PetsUnlocked;
    for (size_t i = 0; i < AllDogsAnims.size(); ++i) {
        // With 2 unlocked, entries 0 and 1 show and entry 2 hides. An empty entry is skipped but
        // still uses up its number.
        if (AllDogsAnims[i]) AllDogsAnims[i]->Owner().SetActive(unlocked >= static_cast<int>(i) + 1);
    }
}

ENG_REFLECT_IMPL(ActivateOfficeDog, eng::Behaviour, ENG_FIELDS(AllDogsAnims), ENG_METHODS(ActivatePet))
