/*
 * Carries one eating level from its opening to its loss. `Start` zeroes the catch count and asks
 * the run gate whether to begin now; otherwise `Update` begins once the gate reports the walk's
 * end. `StartLevel` puts up the tap prompt, and `LiftTheCall` clears the opening's interface and
 * hands over to `ShowGameView`. After that the shared base class drives play and calls back into
 * `CountCatch` for each catch it accepts.
 */
#include "game/levels/home_family_quiz/EatingController_Boss.h"

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/core/Statics.h"
#include "game/core/BossHoldingObjects.h"
#include "game/core/DirectUpgrade.h"
#include "game/core/GameManager.h"
#include "game/core/LevelController.h"
#include "game/core/PlayerHoldingObjects.h"
#include "game/core/RunGate.h"
#include "game/core/TapToStartOpening.h"
#include "game/core/UIManager.h"

eng::Ref<EatingController_Boss> EatingController_Boss::Instance;

namespace {
// `EatingLevel::Running` picks the level by which `Instance` is set, so this pointer must not
// survive a statics reset.
const bool kReset = eng::Statics::OnReset([] { EatingController_Boss::Instance = nullptr; });

// The office-upgrade view, only in place of a due walk.
constexpr DirectUpgrade kDirectUpgrade{.form = DirectUpgrade::Form::OfficeView, .detourWhenWalkDue = true};
}  // namespace

void EatingController_Boss::Awake() { Instance = this; }

void EatingController_Boss::Start() {
    EatingLevel::Start();
    CatchedTimes = 0;
    LoadControllers("Controllers/Zoda_JustCall", "Controllers/Boss_Eat");
    if (GameManager::Instance) GameManager::Instance->ShowHidePlayerBossCam(false, false, false);
    // If the gate holds the level back, nothing has been opened yet and `Update` calls
    // `StartLevel` later.
    if (RunGate::Passes(RunObjTemp, kDirectUpgrade)) StartLevel();
}

void EatingController_Boss::Update() {
    if (RunGate::WalkEnded(RunObjTemp)) StartLevel();
}

void EatingController_Boss::StartLevel() {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    if (!gm) return;
    if (UIManager::Instance) UIManager::Instance->ShowIngamePage();
    Hide(gm->BossParentReff);
    TapToStartOpening::ShowTapToStart();
}

void EatingController_Boss::LiftTheCall() {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    if (!gm) return;
    if (UIManager::Instance) UIManager::Instance->HideAllPages();
    Hide(gm->UpgradeButtons);
    Hide(gm->UpgradeBackButton);
    ButtonSound();
    if (gm->PlayerHoldings) {
        Hide(gm->PlayerHoldings->RandomPopcornBucket);
        Hide(gm->PlayerHoldings->RandomClothStitching);
    }
    Show(gm->SkipButton);
    if (LevelController::Instance) Hide(LevelController::Instance->TapToStartBtn);
    ShowGameView();
    if (LevelController::Instance) LevelController::Instance->PushTheAnalytics();
}

// Hides the pages itself, so it does not lean on `LiftTheCall` for that when it is called by its
// reflected name.
void EatingController_Boss::ShowGameView() {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    if (!gm) return;
    SetEquals(gm->BossAnimReff, 1);
    if (gm->BossHoldings) Show(gm->BossHoldings->EyeVision);
    // The level's own `CameraReff` takes over from the game manager's field of the same name; the
    // two are different objects.
    Show(CameraReff);
    Hide(gm->CameraReff);
    if (UIManager::Instance) UIManager::Instance->HideAllPages();
    Show(TapToEat);
    Show(ResultsParent);
    Show(TriggerObject);
}

void EatingController_Boss::CountCatch() {
    ++CatchedTimes;
    eng::Log::Info(eng::Str("EatingController.Instance.CatchedTimes : ", CatchedTimes));
    // The count is already raised, so the third catch is the first to pass this test (3 > 2).
    if (CatchedTimes > 2 && UIManager::Instance) UIManager::Instance->ShowLevelFailPage();
    // Three marks: a catch past the third (only possible before the end is recorded) lights none.
    if (ResultsParent && CatchedTimes <= ResultsParent->ChildCount()) {
        // Catch 1 uses slot 0 and catch 3 uses slot 2. The slot stays as it is and its first child
        // is what lights up; a slot with no children is skipped.
        eng::GameObject* slot = ResultsParent->Child(CatchedTimes - 1);
        if (slot->ChildCount() > 0) slot->Child(0)->SetActive(true);
    }
}

ENG_REFLECT_IMPL(EatingController_Boss, EatingLevel, ENG_FIELDS(TriggerObject),
                 ENG_METHODS(StartLevel, LiftTheCall, ShowGameView))
