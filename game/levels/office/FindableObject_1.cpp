/*
 * Books a find on the running `FindingController_1`, the state these overrides share:
 * `CountTheFind` lowers the remaining number, which `CheckTheEnd` then shows and tests for the
 * win, so the count has to come first.
 */
#include "game/levels/office/FindableObject_1.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "game/core/UIManager.h"
#include "game/core/UiRefs.h"
#include "game/levels/office/FindingController_1.h"

void FindableObject_1::CountTheFind() {
    FindingController_1* level = FindingController_1::Instance.Get();
    if (!level) {
        eng::Log::Error(eng::Str(Owner().Path(), ": found with no counter search running"));
        return;
    }
    ++level->TotalObjectsFound;
    --level->RemainingObjects;
}

FindableObject::ObjectRef FindableObject_1::LevelHelpImage() const {
    return FindingController_1::Instance ? FindingController_1::Instance->HelpImage : nullptr;
}

void FindableObject_1::CheckTheEnd() {
    FindingController_1* level = FindingController_1::Instance.Get();
    if (!level) return;
    uirefs::SetText(level->CountText, std::to_string(level->RemainingObjects));
    // From 5 objects, the fifth find leaves 0 and goes on to the effects; after the fourth, 1 is
    // left and the method ends here.
    if (level->RemainingObjects > 0) return;
    uirefs::SetActive(level->Effect_1, true);
    uirefs::SetActive(level->Effect_2, true);
    if (UIManager::Instance) UIManager::Instance->ShowLevelCompletePage();
}

void FindableObject_1::showImage() {
    FindingController_1* level = FindingController_1::Instance.Get();
    if (!level) return;
    SwapListEntry(level->FindableObjects, level->ObjectsFound);
    // Tested after the swap, so the last entry changes before the list goes.
    if (level->RemainingObjects <= 0) uirefs::SetActive(level->FindingObjectsUI, false);
}

ENG_REFLECT_IMPL(FindableObject_1, FindableObject, ENG_FIELDS(), ENG_METHODS())
