/*
 * Carries a level from its opening pose to the end of the boss's phone call. The actors are placed
 * first, then either the upgrade screen opens or the level's BossCalling is scheduled. Lifting the
 * call clears the buttons and starts the level's own timed sequence, which can be built on
 * LiftTheCallNow. The scene objects come from the GameManager, which must exist before these steps
 * run.
 */
#include "game/core/PhoneCallOpening.h"

#include "engine/animation/Animator.h"
#include "game/core/GameManager.h"
#include "game/core/LevelController.h"
#include "game/core/PlayerHoldingObjects.h"
#include "game/core/SetPosRotation.h"
#include "game/core/SoundManager.h"
#include "game/core/StandardFirstStage.h"
#include "game/core/UIManager.h"
#include "game/core/changeAlpha.h"

namespace {
void SetActiveIfThere(const eng::Ref<eng::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}
}  // namespace

void PhoneCallOpening::PlaceActorsAndCamera(const ObjectList& AllPositions, int playerMarker, int bossMarker) {
    GameManager& gm = *GameManager::Instance;
    StandardFirstStage();
    SetPosRotation(gm.PlayerParentReff.Get(), AllPositions, playerMarker);
    if (gm.BossAnimReff) gm.BossAnimReff->SetInteger("Equals", 4);
    SetPosRotation(gm.BossParentReff.Get(), AllPositions, bossMarker);
}

void PhoneCallOpening::StartLevel(eng::Component& level, const ObjectList& AllPositions, int playerMarker,
                                  int bossMarker) {
    StartLevel(level, AllPositions, DirectUpgrade{}, playerMarker, bossMarker);
}

void PhoneCallOpening::StartLevel(eng::Component& level, const ObjectList& AllPositions, const DirectUpgrade& upgrade,
                                  int playerMarker, int bossMarker) {
    PlaceActorsAndCamera(AllPositions, playerMarker, bossMarker);
    CallOrDirectUpgrade(level, upgrade);
}

void PhoneCallOpening::CallOrDirectUpgrade(eng::Component& level, const DirectUpgrade& upgrade) {
    if (upgrade.Due()) {
        upgrade.Open();
    } else {
        // The method is named by a string, so a level using this opening must keep a method called
        // BossCalling; the compiler does not check it.
        level.Invoke("BossCalling", 2.0f);
    }
}

void PhoneCallOpening::BossCalling() {
    GameManager& gm = *GameManager::Instance;
    if (LevelController::Instance) SetActiveIfThere(LevelController::Instance->BossCallingUI, true);
    SetActiveIfThere(gm.UpgradeButtons, true);
    SetActiveIfThere(gm.PhoneVibrateAnim, true);
}

// The task is taken by value and moved into the level's sequence, so the level owns its running.
// The analytics call also disables the ringing phone's collider and hides the desk phone children,
// so a level passing false must have made it earlier.
void PhoneCallOpening::LiftTheCall(eng::Component& level, const ObjectRef& CallButton, eng::Task liftTheCallNow,
                                   bool buttonSound, bool analytics) {
    GameManager& gm = *GameManager::Instance;
    if (UIManager::Instance) UIManager::Instance->HideAllPages();
    SetActiveIfThere(CallButton, false);
    SetActiveIfThere(gm.UpgradeButtons, false);
    SetActiveIfThere(gm.UpgradeBackButton, false);
    if (gm.PlayerAnimReff) gm.PlayerAnimReff->SetInteger("Equals", 3);
    level.StartSequence(std::move(liftTheCallNow));
    if (analytics && LevelController::Instance) LevelController::Instance->PushTheAnalytics();
    if (gm.PlayerHoldings) {
        SetActiveIfThere(gm.PlayerHoldings->RandomPopcornBucket, false);
        SetActiveIfThere(gm.PlayerHoldings->RandomClothStitching, false);
    }
    if (buttonSound && SoundManager::Instance) SoundManager::Instance->ButtonSound_play();
}

// With the default waits, the phone leaves the table at 1.5 s, the text shows at 2.3 s, the phone
// returns at 5.3 s, the fade starts at 6.3 s, and at 6.8 s the text hides and the skip button
// shows. Without the fade, that last step comes at 6.3 s.
eng::Task PhoneCallOpening::LiftTheCallNow(ObjectRef BossMainText, Waits waits) {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    // Looked up once, so the object shown in the hand is the same one hidden after the call, even
    // if PlayerHoldings changes in between.
    eng::Ref<eng::GameObject> phoneObject = gm->PlayerHoldings ? gm->PlayerHoldings->PhoneObject : nullptr;
    co_await eng::Wait(1.5);
    SetActiveIfThere(gm->PhoneOnTable, false);
    SetActiveIfThere(gm->PhoneVibrateAnim, true);
    SetActiveIfThere(phoneObject, true);
    co_await eng::Wait(0.8);
    SetActiveIfThere(BossMainText, true);
    co_await eng::Wait(3.0);
    SetActiveIfThere(gm->PhoneOnTable, true);
    SetActiveIfThere(gm->PhoneVibrateAnim, false);
    SetActiveIfThere(phoneObject, false);
    co_await eng::Wait(waits.afterReturn);
    if (waits.fade) {
        if (changeAlpha::Instance) changeAlpha::Instance->FadeInStart();
        co_await eng::Wait(waits.afterFade);
    }
    SetActiveIfThere(BossMainText, false);
    if (waits.skipOffer) SetActiveIfThere(gm->SkipButton, true);
}
