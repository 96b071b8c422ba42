/*
 * Runs the shaving level from the boss's phone call to the win. `StartLevel` places the player and
 * schedules the call; lifting it runs `LiftTheCallNow`, which swaps the bosses and goes straight
 * into `TapToStartClick`, and that starts `StartNow` to bring out the trimmer. From then on the
 * level is driven from outside through `CheckProgress` and `DoneButtonClick`, which both end on
 * the level complete page. `GameManager::LevelCompletedBool` keeps later progress reports from
 * winning again.
 */
#include "game/levels/home_family_quiz/ShavingController.h"

#include <string>

#include "engine/camera/CameraComponent.h"
#include "engine/core/Reflect.h"
#include "engine/core/Statics.h"
#include "game/core/BossHoldingObjects.h"
#include "game/core/GameManager.h"
#include "game/core/LevelController.h"
#include "game/core/PhoneCallOpening.h"
#include "game/core/RunGate.h"
#include "game/core/StandardFirstStage.h"
#include "game/core/TapToStartOpening.h"
#include "game/core/UIManager.h"
#include "game/core/UiRefs.h"

eng::Ref<ShavingController> ShavingController::Instance;

namespace {
const bool kReset = eng::Statics::OnReset([] { ShavingController::Instance = nullptr; });
}  // namespace

void ShavingController::Awake() { Instance = this; }

void ShavingController::Start() {
    LevelScript::Start();
    LoadControllers("Controllers/Zoda_JustCall", "Controllers/Boss_Calling");
    Hide(BossMustachObj);
    // The level starts here if the gate lets it through; otherwise `Update` starts it once the
    // walk has ended.
    if (RunGate::Passes(RunObjTemp)) StartLevel();
}

void ShavingController::Update() {
    if (RunGate::WalkEnded(RunObjTemp)) StartLevel();
}

void ShavingController::StartLevel() {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    if (!gm) return;
    StandardFirstStage();
    Hide(Trimmer);
    if (gm->BossHoldings) Show(gm->BossHoldings->TelephoneHand);
    SetPosRotation(gm->PlayerParentReff, 2);
    // The call is scheduled by name, so the string has to match the method and its entry in the
    // reflected list at the end.
    Invoke("BossCalling", 2.0f);
}

void ShavingController::BossCalling() { PhoneCallOpening::BossCalling(); }

void ShavingController::LiftTheCall() { PhoneCallOpening::LiftTheCall(*this, CallButton, LiftTheCallNow()); }

eng::Task ShavingController::LiftTheCallNow() {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    co_await PhoneCallOpening::LiftTheCallNow(BossMainText, {.afterReturn = 1.0, .fade = true, .afterFade = 0.5});
    // The swap waits for the call's closing steps, fade included, so the usual boss is not
    // replaced while the call is still on view.
    Hide(gm->BossParentReff);
    Show(BossMustachObj);
    TapToStartClick();
}

void ShavingController::ShowTapToStart() { TapToStartOpening::ShowTapToStart(); }

void ShavingController::ShowGameView() { TapToStartClick(); }

// The tap's handler, run as the call's continuation: like every tap it reports the level start, a
// second time after the call's lift.
void ShavingController::TapToStartClick() {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    if (!gm) return;
    TapToStartOpening::TapToStartClick(*this, StartNow());
    if (gm->CameraReff)
        if (auto* camera = gm->CameraReff->GetComponent<eng::CameraComponent>()) camera->FieldOfView = 40.0f;
    SetPosRotation(gm->CameraReff, 0);
    SetProgressShown(true);
}

eng::Task ShavingController::StartNow() {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    if (UIManager::Instance) UIManager::Instance->HideAllPages();
    SetPosRotation(gm->CameraReff, 0);
    Hide(gm->BossParentReff);
    Hide(gm->PlayerParentReff);
    Show(gm->SkipButton);
    // The hint, text and trimmer follow a moment after the pages are hidden and the camera is set,
    // not in the same frame.
    co_await eng::Wait(0.1);
    Show(HelpImage);
    Show(ShaveText);
    Show(Trimmer);
}

void ShavingController::SetProgressShown(bool shown) {
    // Switches the fill image's parent, so the bar and whatever else sits under that parent appear
    // and vanish together.
    if (FillAmount && FillAmount->Owner().Parent()) FillAmount->Owner().Parent()->SetActive(shown);
}

void ShavingController::CheckProgress(float prog) {
    // The flag is checked because the eraser may go on reporting shares above the limit after the
    // win.
    if (prog >= 0.98f && !GameManager::LevelCompletedBool) {
        HideAll(MustachGameobject);
        Hide(DoneButton);
        SetProgressShown(false);
        if (UIManager::Instance) UIManager::Instance->ShowLevelCompletePage();
    }
    if (prog >= 0.7f && !GameManager::LevelCompletedBool) Show(DoneButton);
    // The cast drops the fraction: a share of 0.756 reads "75%" while the bar fills to 0.756, and
    // Done is on offer since it is past 0.7.
    uirefs::SetText(FillText, std::to_string(static_cast<int>(prog * 100.0f)) + "%");
    uirefs::SetFill(FillAmount, prog);
}

void ShavingController::DoneButtonClick() {
    Hide(DoneButton);
    HideAll(MustachGameobject);
    SetProgressShown(false);
    if (UIManager::Instance) UIManager::Instance->ShowLevelCompletePage();
}

ENG_REFLECT_IMPL(ShavingController, LevelScript,
                 ENG_FIELDS(CallButton, BossMainText, MustachGameobject, Trimmer, HelpImage, ShaveText, DoneButton,
                            BossMustachObj, FillAmount, FillText, RunObjTemp),
                 ENG_METHODS(StartLevel, BossCalling, LiftTheCall, LiftTheCallNow, ShowTapToStart, ShowGameView,
                             TapToStartClick, StartNow, CheckProgress, DoneButtonClick))
