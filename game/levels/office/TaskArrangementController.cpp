/*
 * Opens the task-board level with a boss phone call and judges the board when asked. Start either
 * begins the level at once or leaves that to Update, which polls until the walk has ended.
 * StartLevel places the actors and schedules the call, and lifting it runs the sequence that
 * brings up the board view and the hint. CheckForLevelComplete compares the cards' current and
 * actual indexes.
 */
#include "game/levels/office/TaskArrangementController.h"

#include "engine/core/Reflect.h"
#include "engine/core/Statics.h"
#include "game/core/ActivateTheBossCharacter.h"
#include "game/core/BossHoldingObjects.h"
#include "game/core/GameManager.h"
#include "game/core/PhoneCallOpening.h"
#include "game/core/RunGate.h"
#include "game/core/UIManager.h"
#include "game/levels/office/MouseDragBehaviour.h"

eng::Ref<TaskArrangementController> TaskArrangementController::Instance;

namespace {
const bool kReset = eng::Statics::OnReset([] { TaskArrangementController::Instance = nullptr; });
}

void TaskArrangementController::Awake() { Instance = this; }

void TaskArrangementController::Start() {
    LevelScript::Start();
    GameManager& gm = *GameManager::Instance;
    // The index must be set before the boss is activated again and the data saved, since both
    // steps come after the choice and should see it.
    gm.BossSelectedIndex = 5;
    if (gm.ActivateBossAgain) gm.ActivateBossAgain->ActivateBossAgainNow();
    gm.SaveGameData();
    LoadControllers("Controllers/Zoda_JustCall", "Controllers/Boss_Calling");
    if (RunGate::Passes(RunObjTemp)) StartLevel();
}

void TaskArrangementController::Update() {
    if (RunGate::WalkEnded(RunObjTemp)) StartLevel();
}

void TaskArrangementController::StartLevel() {
    GameManager& gm = *GameManager::Instance;
    PhoneCallOpening::PlaceActorsAndCamera(AllPositions, 1, 2);
    if (gm.BossHoldings) Show(gm.BossHoldings->TelephoneHand);
    // Invoked by name after 2 seconds, so BossCalling has to remain in the reflected method list.
    Invoke("BossCalling", 2.0f);
}

void TaskArrangementController::BossCalling() { PhoneCallOpening::BossCalling(); }

void TaskArrangementController::LiftTheCall() { PhoneCallOpening::LiftTheCall(*this, CallButton, LiftTheCallNow()); }

eng::Task TaskArrangementController::LiftTheCallNow() {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    // The shared call opening runs to its end first; the phone image and camera change follow, and
    // the hint comes 1.5 seconds later.
    co_await PhoneCallOpening::LiftTheCallNow(BossMainText);
    Show(PhoneImage);
    SetPosRotation(gm->CameraReff, 3);
    co_await eng::Wait(1.5);
    Show(HelpImage);
}

void TaskArrangementController::CheckForLevelComplete() {
    // Counting starts afresh on each call, so a card moved out of its right place lowers the total
    // again. Five right cards do nothing and the sixth shows the page; empty entries are skipped,
    // so the list needs at least six live cards for a win.
    TotalCorrectArranged = 0;
    for (const eng::Ref<MouseDragBehaviour>& card : MouseDragBehaviourReff) {
        if (!card || card->MyCurrentIndex != card->MyActualIndex) continue;
        ++TotalCorrectArranged;
        if (TotalCorrectArranged > 5 && UIManager::Instance) UIManager::Instance->ShowLevelCompletePage();
    }
}

// The pointer leads to the controller's own vector, so changes made through it alter the board
// directly. It is valid only while the controller lives, and callers must handle null.
std::vector<int>* TaskArrangementController::ColumnStatus(int column) {
    switch (column) {
        case 1: return &FirstColumStatus;
        case 2: return &SecondColumStatus;
        case 3: return &ThirdColumStatus;
        default: return nullptr;
    }
}

ENG_REFLECT_IMPL(TaskArrangementController, LevelScript,
                 ENG_FIELDS(CallButton, BossMainText, PhoneImage, HelpImage, Ypos, Xpos, AllColumsList,
                            FirstColumStatus, SecondColumStatus, ThirdColumStatus, MouseDragBehaviourReff),
                 ENG_METHODS(StartLevel, BossCalling, LiftTheCall, CheckForLevelComplete))
