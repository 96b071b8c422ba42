/*
 * Keeps two separate counts, throws in Index and hits in CorrectThrownObjects, and compares the
 * hits with three at the end. IncreaseIndex brings up the next object or schedules ShowLC, while
 * BinHit reports progress and can offer the Done button, which ends the level without waiting for
 * the remaining throws.
 */
#include "game/levels/office/DeskThrowingGame.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/tween/Tween.h"
#include "game/core/UIManager.h"
#include "game/levels/office/CleanTableController.h"
#include "game/levels/office/CleanTableController1.h"
#include "game/levels/office/CleanTableController_Boss.h"
#include "game/levels/office/SwipeScript.h"

// The first live instance in this order is taken, and null means that no desk level is loaded.
DeskThrowingGame* DeskThrowingGame::Live() {
    if (CleanTableController::Instance) return CleanTableController::Instance.Get();
    if (CleanTableController_Boss::Instance) return CleanTableController_Boss::Instance.Get();
    if (CleanTableController1::Instance) return CleanTableController1::Instance.Get();
    return nullptr;
}

std::vector<std::string> DeskThrowingGame::OptionalFields() const {
    return {"OptionsArray", "DoneButton", "HelpImageAnim", "CorrectParent", "TickMarkArray"};
}

void DeskThrowingGame::IncreaseIndex() {
    // Index starts at 1, so the first throw brings object 1 and object 0 is never brought from
    // here. The fourth throw brings object 4; the fifth makes Index 6 and schedules the end.
    const int old = Index;
    Index = Index + 1;
    if (Index > 5) {
        // Hits that land during this delay still count, because ShowLC reads the total when it
        // runs.
        Invoke("ShowLC", 2.5f);
        return;
    }
    if (old < static_cast<int>(ThrowObjects.size())) {
        MoveToPosition(ThrowObjects[static_cast<size_t>(old)]);
    } else {
        eng::Log::Error(eng::Str(Owner().Path(), ": no throwable ", old, " to bring"));
    }
}

void DeskThrowingGame::MoveToPosition(ObjectRef SwScript) {
    if (!SwScript || !MovePosition) return;
    eng::Tween::MoveTo(SwScript.Get(), MovePosition->Position(), 0.5f).SetEase(eng::Ease::Linear);
    // Swiping is enabled at once, while the half-second glide to the spot is still running.
    if (SwipeScript* swipe = SwScript->GetComponent<SwipeScript>()) swipe->SetEnabled(true);
}

void DeskThrowingGame::BinHit() {
    if (Dustbin) {
        Dustbin->Owner().SetActive(false);
        Dustbin->Owner().SetActive(true);
    }
    ++CorrectThrownObjects;
    if (CorrectThrownObjects >= 3) Show(DoneButton);
    // Hits 1 to 3 light marks 0 to 2; a fourth or fifth hit has no mark, and a level without marks
    // skips this.
    if (CorrectThrownObjects >= 1 && CorrectThrownObjects <= 3 &&
        CorrectThrownObjects <= static_cast<int>(TickMarkArray.size()))
        Show(TickMarkArray[static_cast<size_t>(CorrectThrownObjects - 1)]);
}

void DeskThrowingGame::DoneButtonClicked() {
    Hide(DoneButton);
    if (UIManager::Instance) UIManager::Instance->ShowLevelCompletePage();
}

void DeskThrowingGame::ShowLC() {
    if (!UIManager::Instance) return;
    if (CorrectThrownObjects < 3) {
        UIManager::Instance->ShowLevelFailPage();
        return;
    }
    Hide(DoneButton);
    Hide(CorrectParent);
    UIManager::Instance->ShowLevelCompletePage();
}

ENG_REFLECT_IMPL(DeskThrowingGame, LevelScript,
                 ENG_FIELDS(MovePosition, Dustbin, ThrowObjects, Index, CorrectThrownObjects, DoneButton, HelpImageAnim,
                            CorrectParent, TickMarkArray),
                 ENG_METHODS(IncreaseIndex, MoveToPosition, BinHit, DoneButtonClicked, ShowLC))
