/*
 * Opens the level in one of two ways that meet in the same state, with the phone shown, the camera
 * on it and the help hand out. The call form goes from StartLevel through BossCalling and
 * LiftTheCall to LiftTheCallNow; the boss form waits for OnTapToStart and runs Thinking. The
 * swiping itself is not handled here: the cards find their level through Live.
 */
#include "game/levels/office/DeleteBadReviewsController.h"

#include "engine/core/Reflect.h"
#include "engine/core/Statics.h"
#include "game/core/GameManager.h"
#include "game/core/LevelController.h"
#include "game/core/PhoneCallOpening.h"
#include "game/core/PlayerHoldingObjects.h"
#include "game/core/RunGate.h"
#include "game/core/TapToStartOpening.h"
#include "game/core/UIManager.h"
#include "game/core/changeAlpha.h"
#include "game/levels/office/DeleteBadReviewsController_Boss.h"

eng::Ref<DeleteBadReviewsController> DeleteBadReviewsController::Instance;

namespace {
const bool kReset = eng::Statics::OnReset([] { DeleteBadReviewsController::Instance = nullptr; });
}

// The boss-story copy sets its own Instance and leaves this one alone, so both have to be asked.
// The office level wins if both are set, and the result is null when neither is.
DeleteBadReviewsController* DeleteBadReviewsController::Live() {
    if (Instance) return Instance.Get();
    return DeleteBadReviewsController_Boss::Instance.Get();
}

std::vector<std::string> DeleteBadReviewsController::OptionalFields() const {
    // Each form may leave out the fields of the other's opening: the boss form has no call to
    // answer, the call form no thinking scene.
    if (IamBoss) return {"RunObjTemp", "OptionsArray", "CallButton"};
    return {"RunObjTemp", "OptionsArray", "ThinkBubble"};
}

void DeleteBadReviewsController::Awake() { Instance = this; }

void DeleteBadReviewsController::Start() {
    LevelScript::Start();
    GameManager* gm = GameManager::Instance.Get();
    if (!gm) return;
    if (IamBoss) {
        ShowBossDeskProps();
        gm->ShowHidePlayerBossCam(true, false, true);
        LoadControllers("Controllers/Zoda_Boss_CleanHome", "");
        SetPosRotation(gm->PlayerParentReff, 1);
        SetPosRotation(gm->CameraReff, 0);
        TapToStartOpening::ShowTapToStart();
        // Returns before the gate, so in this form Start does not call StartLevel and the tap
        // leads on.
        return;
    }
    LoadControllers("Controllers/Zoda_JustCall", "");
    if (RunGate::Passes(RunObjTemp)) StartLevel();
    // Comes after StartLevel, so when the gate passes, pose 1 replaces the placing done there.
    SetPosRotation(gm->PlayerParentReff, 1);
}

void DeleteBadReviewsController::Update() {
    if (RunGate::WalkEnded(RunObjTemp)) StartLevel();
}

void DeleteBadReviewsController::StartLevel() {
    if (!GameManager::Instance) return;
    PhoneCallOpening::StartLevel(*this, AllPositions);
    Hide(GameManager::Instance->BossParentReff);  // the boss is only a voice on the phone here
}

void DeleteBadReviewsController::BossCalling() { PhoneCallOpening::BossCalling(); }

void DeleteBadReviewsController::LiftTheCall() { PhoneCallOpening::LiftTheCall(*this, CallButton, LiftTheCallNow()); }

eng::Task DeleteBadReviewsController::LiftTheCallNow() {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    co_await PhoneCallOpening::LiftTheCallNow(BossMainText);
    Show(PhoneImage);
    SetPosRotation(gm->CameraReff, 3);
    co_await eng::Wait(1.0);
    Show(HelpHandAnim);
}

void DeleteBadReviewsController::OnTapToStart() {
    GameManager* gm = GameManager::Instance.Get();
    // A tap after the end of the level must not start the thinking scene again.
    if (!gm || LevelOver()) return;
    TapToStartOpening::BossFormTap(*this, Thinking());
}

// Relies on OnTapToStart having checked the GameManager. The help hand appears 5.5 s after the tap
// scene begins: 4 s of thinking, 0.5 s of fade and 1 s on the phone.
eng::Task DeleteBadReviewsController::Thinking() {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    Show(ThinkBubble);
    if (gm->PlayerHoldings) {
        Hide(gm->PlayerHoldings->BossCup);
        Hide(gm->PlayerHoldings->BossPaper);
    }
    CrossFade(gm->PlayerAnimReff, "Thinking", 0.0f);
    co_await eng::Wait(4.0);
    Hide(ThinkBubble);
    if (changeAlpha::Instance) changeAlpha::Instance->FadeInStart();
    // Gives the fade half a second before the props and the camera change, so that the cut to the
    // phone falls within it.
    co_await eng::Wait(0.5);
    Hide(BossMainText);
    Show(gm->SkipButton);
    Show(PhoneImage);
    SetPosRotation(gm->CameraReff, 4);
    co_await eng::Wait(1.0);
    Show(HelpHandAnim);
}

ENG_REFLECT_IMPL(DeleteBadReviewsController, LevelScript,
                 ENG_FIELDS(CallButton, BossMainText, AllReviewsParent, PhoneImage, HelpHandAnim, HelpHandAnim2,
                            ThinkBubble, HandCount, IamBoss, RunObjTemp),
                 ENG_METHODS(StartLevel, BossCalling, LiftTheCall, OnTapToStart))
