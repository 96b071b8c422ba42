/*
 * Turns a pointer release into one counted find and reports it to the search level that is live.
 * `OnPointerUp` fixes the order of the steps, while the virtual hooks for count, hint, end test
 * and list swap choose the controller, so a derived class can report elsewhere without repeating
 * the sequence. `FindingController` is tested first in each hook and wins if both controllers
 * exist.
 */
#include "game/levels/office/FindableObject.h"

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Platform.h"
#include "game/core/SoundManager.h"
#include "game/core/UIManager.h"
#include "game/core/UiRefs.h"
#include "game/levels/office/FindingController.h"
#include "game/levels/office/OfficeCleanController.h"

void FindableObject::Start() { InitialPosition = Owner().Position(); }

void FindableObject::OnPointerDown(const eng::PointerEvent&) { eng::Platform::Haptics().Play(eng::HapticKind::Medium); }

void FindableObject::OnPointerExit(const eng::PointerEvent&) { MouseOut(); }

void FindableObject::MouseOut() { uirefs::SetActive(FillingParent, false); }

void FindableObject::OnPointerUp(const eng::PointerEvent&) {
    // Keeps a second release from counting the same object twice.
    if (ObjectFound) return;
    uirefs::SetActive(ActivateObj, true);
    ObjectFound = true;
    if (eng::BoxCollider* box = Owner().GetComponent<eng::BoxCollider>()) eng::Destroy(box);
    // The call is still pending when the owner is deactivated below, so it has to fire on an
    // inactive object.
    Invoke("showImage", 1.0f);
    // Has to come before `CheckTheEnd`, or the end test would miss the last find.
    CountTheFind();
    uirefs::SetActive(FillingParent, false);
    Owner().SetActive(false);
    if (SoundManager::Instance) SoundManager::Instance->Collected_Play();
    eng::Platform::Haptics().Play(eng::HapticKind::Light);
    uirefs::SetActive(LevelHelpImage(), false);
    CheckTheEnd();
}

void FindableObject::CountTheFind() {
    if (FindingController::Instance) {
        ++FindingController::Instance->TotalObjectsFound;
    } else if (OfficeCleanController::Instance) {
        ++OfficeCleanController::Instance->TotalObjectsFound;
    } else {
        // With neither level live the object still hides, but nothing is counted.
        eng::Log::Error(eng::Str(Owner().Path(), ": found with no search level running"));
    }
}

FindableObject::ObjectRef FindableObject::LevelHelpImage() const {
    // Only `FindingController` supplies a hint; in the office clean-up the result is null.
    return FindingController::Instance ? FindingController::Instance->HelpImage : nullptr;
}

void FindableObject::CheckTheEnd() {
    if (FindingController::Instance) {
        FindingController::Instance->CheckFoundAll();
    } else if (OfficeCleanController::Instance) {
        OfficeCleanController::Instance->CheckFoundAll();
    }
}

// The live level is looked up again when the delay ends; if neither is live by then, nothing is
// swapped.
void FindableObject::showImage() {
    if (FindingController::Instance) {
        SwapListEntry(FindingController::Instance->FindableObjects, FindingController::Instance->ObjectsFound);
    } else if (OfficeCleanController::Instance) {
        SwapListEntry(OfficeCleanController::Instance->FindableObjects, OfficeCleanController::Instance->ObjectsFound);
    }
}

void FindableObject::SwapListEntry(const std::vector<ObjectRef>& toFind, const std::vector<ObjectRef>& found) const {
    // `ObjectIndex` 3 means element 2. An index of 0 wraps to a huge value in this cast, which is
    // harmless because the test below rejects anything under 1 before an element is read. Both
    // lists need the entry, otherwise neither is changed.
    const size_t i = static_cast<size_t>(ObjectIndex - 1);
    if (ObjectIndex < 1 || i >= toFind.size() || i >= found.size()) {
        eng::Log::Error(eng::Str(Owner().Path(), ": ObjectIndex ", ObjectIndex, " is outside the level's lists"));
        return;
    }
    uirefs::SetActive(toFind[i], false);
    uirefs::SetActive(found[i], true);
}

ENG_REFLECT_IMPL(FindableObject, eng::Behaviour, ENG_FIELDS(ObjectIndex, ActivateObj, FillingParent),
                 ENG_METHODS(MouseOut, showImage))
