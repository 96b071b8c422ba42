/*
 * Runs the sandwich level from the call to the win. After the call the camera goes to position 3
 * and the counters panel shows; `CheckNumberOfObjectsPlaced` then acts on `TotalObjectsPlaced` and
 * `AllStrength`, which this class reads but doesn't change. Once enough pieces lie, `ServeNow`
 * hides the game's actors and camera and starts the serving scene, and the short show and hide
 * methods play its beats up to `ShowLC`.
 */
#include "game/levels/office/MakeSandwitchController.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Reflect.h"
#include "engine/core/Statics.h"
#include "engine/platform/Platform.h"
#include "game/core/GameManager.h"
#include "game/core/PhoneCallOpening.h"
#include "game/core/RunGate.h"
#include "game/core/UIManager.h"
#include "game/core/UiRefs.h"

eng::Ref<MakeSandwitchController> MakeSandwitchController::Instance;

namespace {
const bool kReset = eng::Statics::OnReset([] { MakeSandwitchController::Instance = nullptr; });
}

void MakeSandwitchController::Awake() { Instance = this; }

void MakeSandwitchController::Start() {
    LevelScript::Start();
    LoadControllers("Controllers/Zoda_JustCall", "Controllers/Boss_AnimController");
    if (RunGate::Passes(RunObjTemp)) StartLevel();
}

void MakeSandwitchController::Update() {
    if (RunGate::WalkEnded(RunObjTemp)) StartLevel();
}

void MakeSandwitchController::StartLevel() {
    PhoneCallOpening::PlaceActorsAndCamera(AllPositions, 1, 2);
    Hide(GameManager::Instance->CooffeeTable);
    // Called before the panel is shown, so it opens with the starting amounts instead of the texts
    // stored in the scene.
    adjustAllTexts();
    // The method is named by a string, so a rename has to change this text and the reflected list
    // below.
    Invoke("BossCalling", 2.0f);
}

void MakeSandwitchController::BossCalling() { PhoneCallOpening::BossCalling(); }

void MakeSandwitchController::LiftTheCall() { PhoneCallOpening::LiftTheCall(*this, CallButton, LiftTheCallNow()); }

// The phone goes back, the bubble goes and the fade starts in one step (the kit hides the bubble
// once the screen is covered), with no wait before the fade.
eng::Task MakeSandwitchController::LiftTheCallNow() {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    co_await PhoneCallOpening::LiftTheCallNow(BossMainText, {.afterReturn = 0.0, .fade = true, .afterFade = 0.5});
    SetPosRotation(gm->CameraReff, 3);
    Show(ValuesParent);
}

void MakeSandwitchController::CheckNumberOfObjectsPlaced() {
    adjustAllTexts();
    // A total of 6 returns here and 7 goes on; the texts above are refreshed in both cases.
    if (TotalObjectsPlaced <= 6) return;
    Hide(ValuesParent);
    Show(TopBread);
    if (SuiticaseAnim) SuiticaseAnim->SetEnabled(true);
    eng::Platform::Haptics().Play(eng::HapticKind::Medium);
    Invoke("ServeNow", 1.2f);
}

void MakeSandwitchController::adjustAllTexts() {
    for (size_t i = 0; i < AllStrength.size(); ++i) {
        // The three lists are matched by index and may differ in length: a kind without a text or
        // tick is skipped. An amount of 2 shows "2"; at 0 it shows "0" and the tick comes on, and
        // nothing here takes a tick off again.
        if (i < StatusTexts.size()) uirefs::SetText(StatusTexts[i], std::to_string(AllStrength[i]));
        if (AllStrength[i] < 1 && i < AllTickMarks.size()) Show(AllTickMarks[i]);
    }
}

void MakeSandwitchController::ServeNow() {
    GameManager& gm = *GameManager::Instance;
    if (!PlayerHands.empty()) Show(PlayerHands[0]);
    Hide(gm.CameraReff);
    Hide(gm.PlayerParentReff);
    Hide(gm.BossParentReff);
    Show(ServingAnimation);
    gm.ShowFastForwardBtn();
}

void MakeSandwitchController::HidePlate() {
    // The same entry 0 that `ServeNow` showed.
    if (!PlayerHands.empty()) Hide(PlayerHands[0]);
}

void MakeSandwitchController::ShowSandwich() { Show(BossHands); }

void MakeSandwitchController::HideSandwich() {
    Hide(BossHands);
    Show(AmazingText);
}

void MakeSandwitchController::ShowLC() {
    Show(Effect1);
    Show(Effect2);
    if (UIManager::Instance) UIManager::Instance->ShowLevelCompletePage();
}

ENG_REFLECT_IMPL(MakeSandwitchController, LevelScript,
                 ENG_FIELDS(CallButton, BossMainText, BreadParent, TopBread, ValuesParent, HelpAnim, ServingAnimation,
                            BossHands, AmazingText, Effect1, Effect2, SuiticaseAnim, AllStrength, StatusTexts,
                            AllTickMarks, PlayerHands),
                 ENG_METHODS(StartLevel, BossCalling, LiftTheCall, CheckNumberOfObjectsPlaced, adjustAllTexts, ServeNow,
                             HidePlate, ShowSandwich, HideSandwich, ShowLC))
