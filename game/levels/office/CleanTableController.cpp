/*
 * Opens the level in stages: the walk gate, the tap-to-start screen, the walk up to the boss and
 * then the throwing game. `Start` begins at once if the gate passes; otherwise `Update` waits for
 * the walk to end. `StartNow` runs as a task, so the throwing game's objects are shown only after
 * the walk up to the boss has finished.
 */
#include "game/levels/office/CleanTableController.h"

#include "engine/core/Reflect.h"
#include "engine/core/Statics.h"
#include "game/core/GameManager.h"
#include "game/core/OptionPulse.h"
#include "game/core/RunGate.h"
#include "game/core/TapToStartOpening.h"
#include "game/core/UIManager.h"
#include "game/levels/common/WalkUpToTheBoss.h"

eng::Ref<CleanTableController> CleanTableController::Instance;

namespace {
const bool kReset = eng::Statics::OnReset([] { CleanTableController::Instance = nullptr; });
}

void CleanTableController::Awake() { Instance = this; }

void CleanTableController::Start() {
    LevelScript::Start();
    LoadControllers("Controllers/Zoda_Hike", "Controllers/Boss_Hike");
    if (RunGate::Passes(RunObjTemp)) StartLevel();
}

void CleanTableController::Update() {
    if (RunGate::WalkEnded(RunObjTemp)) StartLevel();
}

void CleanTableController::StartLevel() {
    GameManager& gm = *GameManager::Instance;
    if (UIManager::Instance) UIManager::Instance->ShowIngamePage();
    gm.ShowHidePlayerBossCam(true, true, true);
    SetPosRotation(gm.PlayerParentReff, 0);
    SetPosRotation(gm.CameraReff, 2);
    HideAll(gm.CleanTableObjectsHide);
    TapToStartOpening::ShowTapToStart();
}

void CleanTableController::TapToStartClick() { TapToStartOpening::TapToStartClick(*this, StartNow()); }

eng::Task CleanTableController::StartNow() {
    // The reference is kept across the wait below and used again after it.
    const eng::Ref<GameManager> gm = GameManager::Instance;
    if (UIManager::Instance) UIManager::Instance->HideAllPages();
    Show(gm->SkipButton);
    co_await WalkUpToTheBoss(*this, WhatsUpText);
    Hide(gm->PlayerParentReff);
    ShowThrowingGame();
}

void CleanTableController::ShowThrowingGame() {
    HideAll(GameManager::Instance->BossCabinChairs);
    Show(HelpImageAnim);
    Show(CorrectParent);
    // `ObjectsDummy` goes just before `ObjectsParent` comes, so the two sets are not shown
    // together.
    Hide(ObjectsDummy);
    Show(ObjectsParent);
}

void CleanTableController::HideAllOptions() {
    // The options stay as they are for 1 s after the call before they are hidden.
    InvokeAfter(1.0f, [this] { HideAll(OptionsArray); });
}

ENG_REFLECT_IMPL(CleanTableController, DeskThrowingGame, ENG_FIELDS(WhatsUpText, ObjectsParent, ObjectsDummy),
                 ENG_METHODS(StartLevel, TapToStartClick, StartNow, HideAllOptions))
