/*
 * Runs the opening in two halves: the actors are placed and the button shown, then the tap hides
 * it and starts the level's first sequence. `StartLevel` and the boss form both lead to
 * `ShowTapToStart`, and both taps begin with `HideTapToStart`, so the start button and the upgrade
 * buttons change together. The class holds no state of its own; it works on the manager
 * singletons.
 */
#include "game/core/TapToStartOpening.h"

#include "engine/animation/Animator.h"
#include "game/core/GameManager.h"
#include "game/core/LevelController.h"
#include "game/core/PhoneCallOpening.h"
#include "game/core/PlayerHoldingObjects.h"
#include "game/core/SetPosRotation.h"
#include "game/core/SoundManager.h"
#include "game/core/UIManager.h"

void TapToStartOpening::StartLevel(eng::Component& level, const ObjectList& AllPositions, float showAfter,
                                   int playerMarker, int bossMarker) {
    PhoneCallOpening::PlaceActorsAndCamera(AllPositions, playerMarker, bossMarker);
    if (showAfter > 0.0f) {
        // Called by name on the level, so the level needs a `ShowTapToStart` of its own for the
        // delayed case.
        level.Invoke("ShowTapToStart", showAfter);
    } else {
        ShowTapToStart();
    }
}

void TapToStartOpening::ShowTapToStart() {
    if (LevelController::Instance && LevelController::Instance->TapToStartBtn) {
        LevelController::Instance->TapToStartBtn->SetActive(true);
    }
    if (GameManager::Instance && GameManager::Instance->UpgradeButtons)
        GameManager::Instance->UpgradeButtons->SetActive(true);
}

void TapToStartOpening::BossFormShowTapToStart(const ObjectList& AllPositions, int playerMarker) {
    GameManager* gm = GameManager::Instance.Get();
    // Without a game manager the form ends here and the button is not shown.
    if (!gm) return;
    gm->InitialCameraAngle();
    if (gm->BossParentReff) gm->BossParentReff->SetActive(false);
    SetPosRotation(gm->PlayerParentReff.Get(), AllPositions, playerMarker);
    ShowTapToStart();
}

void TapToStartOpening::HideTapToStart() {
    // Takes down the HUD and the day badge too, so a level that wants them during play has to show
    // them again.
    if (UIManager::Instance) UIManager::Instance->HideAllPages();
    if (LevelController::Instance && LevelController::Instance->TapToStartBtn) {
        LevelController::Instance->TapToStartBtn->SetActive(false);
    }
    if (GameManager::Instance && GameManager::Instance->UpgradeButtons)
        GameManager::Instance->UpgradeButtons->SetActive(false);
}

void TapToStartOpening::TapToStartClick(eng::Component& level, eng::Task firstSequence) {
    HideTapToStart();
    GameManager& gm = *GameManager::Instance;
    if (gm.PlayerAnimReff) gm.PlayerAnimReff->SetInteger("Equals", 7);
    // An empty task is accepted and starts nothing. A valid one is moved from, so `firstSequence`
    // must not be used after this.
    if (firstSequence.Valid()) level.StartSequence(std::move(firstSequence));
    if (LevelController::Instance) LevelController::Instance->PushTheAnalytics();
    if (SoundManager::Instance) SoundManager::Instance->ButtonSound_play();
}

void TapToStartOpening::BossFormTap(eng::Component& level, eng::Task firstSequence) {
    HideTapToStart();
    GameManager& gm = *GameManager::Instance;
    if (gm.UpgradeBackButton) gm.UpgradeBackButton->SetActive(false);
    if (gm.PlayerAnimReff) gm.PlayerAnimReff->SetInteger("Equals", 3);
    if (LevelController::Instance) LevelController::Instance->PushTheAnalytics();
    if (SoundManager::Instance) SoundManager::Instance->ButtonSound_play();
    if (gm.PlayerHoldings) {
        if (gm.PlayerHoldings->RandomPopcornBucket) gm.PlayerHoldings->RandomPopcornBucket->SetActive(false);
        if (gm.PlayerHoldings->RandomClothStitching) gm.PlayerHoldings->RandomClothStitching->SetActive(false);
    }
    // Started last, so the sequence finds the idle props already put away and can show its own.
    if (firstSequence.Valid()) level.StartSequence(std::move(firstSequence));
}
