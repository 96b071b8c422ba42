/*
 * Shows one boss model out of a list and hides the others, at start and on each later call of
 * ActivateBossAgainNow. Without a GameManager nothing is switched.
 */
#include "game/core/ActivateTheBossCharacter.h"

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "game/core/GameManager.h"

void ActivateTheBossCharacter::Start() { ActivateBossAgainNow(); }

void ActivateTheBossCharacter::ActivateBossAgainNow() {
    if (!GameManager::Instance) {
        eng::Log::Warning("ActivateTheBossCharacter: no GameManager in the scene, the boss models stay as they are");
        return;
    }
    const int selected = GameManager::Instance->BossSelectedIndex;
    // Hiding every model first means the one shown before need not be known, and no two stay
    // visible together.
    for (auto& boss : BossReff) {
        if (boss) boss->SetActive(false);
    }
    // The selection counts from 1 and the list from 0: selection 3 shows BossReff[2], while
    // selection 0 gives -1 and falls to the error branch.
    const int index = selected - 1;
    if (index < 0 || index >= static_cast<int>(BossReff.size()) || !BossReff[index]) {
        // A boss the rig does not have: show the first one, so the office is never without a boss.
        eng::Log::Error(eng::Str("ActivateTheBossCharacter: BossSelectedIndex ", selected, " has no model (",
                                 BossReff.size(), " models); showing boss 1"));
        if (!BossReff.empty() && BossReff[0]) BossReff[0]->SetActive(true);
        return;
    }
    BossReff[index]->SetActive(true);
}

ENG_REFLECT_IMPL(ActivateTheBossCharacter, eng::Behaviour, ENG_FIELDS(BossReff), ENG_METHODS(ActivateBossAgainNow))
