/*
 * Takes the level from the boss's call to the kissing view and counts the meter up to the win.
 * StartLevel runs from Start when the run gate passes, or from Update once the walk has ended.
 * Lifting the call leads through LiftTheCallNow to ShowGameView, which swaps cameras and shows the
 * meter. IncreaseKissValue then fills it and completes the level at 100.
 */
#include "game/levels/storyline/KissingController.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Reflect.h"
#include "engine/core/Statics.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/core/ActivateTheBossCharacter.h"
#include "game/core/BossHoldingObjects.h"
#include "game/core/DirectUpgrade.h"
#include "game/core/GameManager.h"
#include "game/core/PhoneCallOpening.h"
#include "game/core/RunGate.h"
#include "game/core/UIManager.h"

eng::Ref<KissingController> KissingController::Instance;

namespace {
const bool kReset = eng::Statics::OnReset([] { KissingController::Instance = nullptr; });

// The level clears the flag itself, before the office view opens.
constexpr DirectUpgrade kDirectUpgrade{.form = DirectUpgrade::Form::OfficeView, .clearsFlag = true};

// The meter's number as the culture's default format shows it: whole numbers without decimals.
std::string Percent(float value) {
    char text[32];
    // A value of 46 gives 46% and 12.5 gives 12.5%. The meter grows in steps of 2, so a fraction
    // appears only if it started with one.
    if (value == std::floor(value)) {
        std::snprintf(text, sizeof text, "%d%%", static_cast<int>(value));
    } else {
        std::snprintf(text, sizeof text, "%g%%", static_cast<double>(value));
    }
    return text;
}

eng::Ref<eng::GameObject> TelephoneHand() {
    const GameManager& gm = *GameManager::Instance;
    // Null when the game manager has no BossHoldings; the callers hand the result straight to Show
    // or Hide.
    return gm.BossHoldings ? gm.BossHoldings->TelephoneHand : nullptr;
}
}  // namespace

void KissingController::Awake() { Instance = this; }

void KissingController::Start() {
    LevelScript::Start();
    GameManager& gm = *GameManager::Instance;
    // Set before the boss is activated again, so that call already finds index 2.
    gm.BossSelectedIndex = 2;
    if (gm.ActivateBossAgain) gm.ActivateBossAgain->ActivateBossAgainNow();
    LoadControllers("Controllers/Zoda_Kiss", "Controllers/Boss_Eat");
    if (RunGate::Passes(RunObjTemp)) StartLevel();
}

void KissingController::Update() {
    if (RunGate::WalkEnded(RunObjTemp)) StartLevel();
}

void KissingController::StartLevel() {
    PhoneCallOpening::PlaceActorsAndCamera(AllPositions, 1, 2);
    Show(TelephoneHand());
    PhoneCallOpening::CallOrDirectUpgrade(*this, kDirectUpgrade);
}

void KissingController::BossCalling() { PhoneCallOpening::BossCalling(); }

void KissingController::LiftTheCall() { PhoneCallOpening::LiftTheCall(*this, CallButton, LiftTheCallNow()); }

eng::Task KissingController::LiftTheCallNow() {
    Show(GameManager::Instance->BossParentReff);
    // The boss is shown before this wait, while the view changes only after the call, the fade and
    // the closing half second.
    co_await PhoneCallOpening::LiftTheCallNow(BossMainText, {.afterReturn = 1.0, .fade = true, .afterFade = 0.5});
    ShowGameView();
    const eng::Ref<GameManager> gm = GameManager::Instance;
    // The player's pose and place are set here and not in ShowGameView, so running that method
    // alone leaves her where she was.
    SetEquals(gm->PlayerAnimReff, 5);
    SetPosRotation(gm->PlayerParentReff, 4);
}

void KissingController::ShowGameView() {
    GameManager& gm = *GameManager::Instance;
    SetPosRotation(gm.BossParentReff, 3);
    // Undoes what StartLevel showed for the call.
    Hide(TelephoneHand());
    SetEquals(gm.BossAnimReff, 1);
    if (gm.BossHoldings) Show(gm.BossHoldings->EyeVision);
    // The level's camera is switched on before the shared one goes off, so there is no moment
    // without either.
    Show(CameraReff);
    Hide(gm.CameraReff);
    if (UIManager::Instance) UIManager::Instance->HideAllPages();
    Show(TapToEat);
    Show(FillParent);
}

void KissingController::IncreaseKissValue() {
    // Capped so the test below meets exactly 100: from 0 the fiftieth call wins, and 99 would also
    // end at 100 instead of 101.
    KissValueIncrease = std::min(KissValueIncrease + 2.0f, 100.0f);
    if (FillImage) FillImage->SetFillAmount(KissValueIncrease / 100.0f);
    if (FillText) FillText->SetText(Percent(KissValueIncrease));
    if (KissValueIncrease < 100.0f) return;
    Show(Effect1);
    Show(Effect2);
    GameManager& gm = *GameManager::Instance;
    // The new boss index must be set before the save, or the stored game would keep the 2 from
    // Start.
    gm.BossSelectedIndex = 5;
    gm.SaveGameData();
    if (UIManager::Instance) UIManager::Instance->ShowLevelCompletePage();
}

ENG_REFLECT_IMPL(KissingController, LevelScript,
                 ENG_FIELDS(CallButton, BossMainText, DangerImage, CameraReff, TapToEat, FillParent, Effect1, Effect2,
                            PlayerCanEat, BossLooking, EdwardAnim, FillImage, FillText, KissValueIncrease, RunObjTemp),
                 ENG_METHODS(StartLevel, BossCalling, LiftTheCall, LiftTheCallNow, ShowGameView, IncreaseKissValue))
