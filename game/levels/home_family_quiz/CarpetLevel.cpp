/*
 * Closes the carpet room in a single call, from clearing the view to asking for the win page.
 */
#include "game/levels/home_family_quiz/CarpetLevel.h"

#include "engine/core/Reflect.h"
#include "game/core/UIManager.h"

void CarpetLevel::ScrubCompleted() {
    Hide(PercentParent);
    Hide(KitchenCarpet);
    CleaningCompleted = true;
    Show(Effect1);
    Show(Effect2);
    // Without a UI manager the room still counts as clean.
    if (UIManager::Instance) UIManager::Instance->ShowLevelCompletePage();
}

ENG_REFLECT_IMPL(CarpetLevel, ScrubReportController,
                 ENG_FIELDS(MainGameObject, TriggerCollider, Effect1, Effect2, KitchenCarpet), ENG_METHODS())
