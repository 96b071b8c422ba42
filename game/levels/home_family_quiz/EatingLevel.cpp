/*
 * Keeps the rules of eating and being seen in three flags. A press sets `PlayerUnderEating` only
 * while `BossLooking` is false and `PlayerCanEat` is true; a look that finds it set becomes a
 * catch. `AteTheLastCookie` clears `PlayerCanEat`, which refuses further presses.
 */
#include "game/levels/home_family_quiz/EatingLevel.h"

#include "engine/core/Reflect.h"
#include "engine/platform/Platform.h"
#include "game/core/SoundManager.h"
#include "game/core/UIManager.h"
#include "game/levels/home_family_quiz/EatingController.h"
#include "game/levels/home_family_quiz/EatingController_Boss.h"
#include "game/levels/home_family_quiz/PlayerNewScript.h"

EatingLevel* EatingLevel::Running() {
    if (EatingController::Instance) return EatingController::Instance.Get();
    if (EatingController_Boss::Instance) return EatingController_Boss::Instance.Get();
    return nullptr;
}

void EatingLevel::PressEat() {
    if (LevelOver()) return;
    if (BossLooking || !PlayerCanEat) return;
    SetEquals(PlayerAnim, 1);
    PlayerUnderEating = true;
    ButtonSound();
}

void EatingLevel::ReleaseEat() {
    if (PlayerNewScriptReff) PlayerNewScriptReff->CookieReleased();
    PlayerUnderEating = false;
}

void EatingLevel::WatcherLooksAtPA() {
    // Set before anything else, so a press during the look is refused until the watcher turns back
    // to the board.
    BossLooking = true;
    if (PlayerNewScriptReff) PlayerNewScriptReff->CookieReleased();
    // Read after `CookieReleased`, so that call must leave the flag alone or the catch would be
    // lost.
    if (PlayerUnderEating) CaughtByTheBoss();
}

void EatingLevel::WatcherLooksAtBoard() { BossLooking = false; }

void EatingLevel::CaughtByTheBoss() {
    if (LevelOver()) return;
    // Hiding first makes the sign appear afresh even if it is still up from an earlier catch.
    Hide(DangerImage);
    Show(DangerImage);
    eng::Platform::Haptics().Play(eng::HapticKind::Medium);
    // One hold gives one catch by a look: only a new press sets the flag again.
    PlayerUnderEating = false;
    CountCatch();
    if (SoundManager::Instance) SoundManager::Instance->Damage_play();
}

void EatingLevel::AteTheLastCookie() {
    SetEquals(PlayerAnim, 0);
    Show(Effect1);
    Show(Effect2);
    PlayerCanEat = false;
    Hide(TapToEat);
    if (UIManager::Instance) UIManager::Instance->ShowLevelCompletePage();
}

ENG_REFLECT_IMPL(EatingLevel, LevelScript,
                 ENG_FIELDS(CallButton, BossMainText, DangerImage, CameraReff, TapToEat, Effect1, Effect2,
                            ResultsParent, PlayerAnim, PlayerNewScriptReff, MeetingRoomTemp, RunObjTemp),
                 ENG_METHODS(CaughtByTheBoss))
