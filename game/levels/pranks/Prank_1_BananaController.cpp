/*
 * Runs a level whose action lives in timelines, while the code here shows and hides texts, panels
 * and groups and reports the end. The tap hands the opening timeline and `StartLevel` to
 * `TimelineStoryLevel`. Each answer passes a task to `Answer` that swaps the sub-scenes: Group2 or
 * Group3 after stage 1, Group4 or Group5 after stage 2. Nothing here waits for a group to finish,
 * so the second panel and the two level ends come only when their signal methods are called.
 */
#include "game/levels/pranks/Prank_1_BananaController.h"

#include "engine/core/Reflect.h"
#include "engine/core/Statics.h"
#include "game/core/ActivateTheBossCharacter.h"
#include "game/core/GameManager.h"
#include "game/core/PhoneCallOpening.h"
#include "game/core/TimelineStoryLevel.h"
#include "game/core/UIManager.h"

eng::Ref<Prank_1_BananaController> Prank_1_BananaController::Instance;

namespace {
// The instance pointer is static and outlives the level object, so a reset hook clears it. The
// constant exists to run the registration during static initialization.
const bool kReset = eng::Statics::OnReset([] { Prank_1_BananaController::Instance = nullptr; });
}  // namespace

void Prank_1_BananaController::Awake() { Instance = this; }

void Prank_1_BananaController::Start() {
    PrankLevel::Start();
    // Fast-forward after an answer is offered by `SwapGroups` in this level, once the next group
    // is on.
    ExitFastForward = false;
    GameManager::PrankLevelPlaying = true;
    GameManager* gm = GameManager::Instance.Get();
    if (gm && gm->ActivateBossAgain) gm->ActivateBossAgain->ActivateBossAgainNow();
    LoadControllers("Controllers/Player_AnimController", "Controllers/Boss_Hike");
    if (!gm) return;
    gm->ShowHidePlayerBossCam(false, false, false);
    Show(Group1);
    Hide(gm->BossChairReff);
    Hide(gm->BossCabinBooksSelf);
    HideAll(gm->BossCabinChairs);
    HideAll(gm->BossDoors);
}

void Prank_1_BananaController::TapToStartClick() {
    TimelineStoryLevel::TapToStartClick(*this, PlayableDir_1.Get(), StartLevel());
    if (GameManager::Instance) Show(GameManager::Instance->SkipButton);
    // Shown here directly, though a timeline can call it as well; showing the text a second time
    // leaves it as it is.
    ShowManagerText_1();
}

// Repeats the hiding and showing done in `Start`, so the opening has the same scene whichever way
// play begins. Nothing follows the closing wait: it only makes the task last 2 s longer for
// whatever awaits it.
eng::Task Prank_1_BananaController::StartLevel() {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    if (UIManager::Instance) UIManager::Instance->HideAllPages();
    Hide(gm->PoolTable);
    gm->ShowHidePlayerBossCam(false, false, false);
    Show(Group1);
    gm->ShowFastForwardBtn();
    co_await eng::Wait(2.0);
}

// ---- the call opening (the asset opens with the tap) ----

void Prank_1_BananaController::LiftTheCall() {
    PhoneCallOpening::LiftTheCall(*this, CallButton, LiftTheCallNow(), true, false);
}

// The call joins the tap path: once the call text has run its course, the player's animator value
// becomes 4 and `TapToStartClick` takes over, so both openings start play through the same code.
eng::Task Prank_1_BananaController::LiftTheCallNow() {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    co_await PhoneCallOpening::LiftTheCallNow(BossMainText, {.afterReturn = 1.0, .fade = true, .afterFade = 0.5});
    SetEquals(gm->PlayerAnimReff, 4);
    TapToStartClick();
}

// ---- choices ----

void Prank_1_BananaController::ThrowBananna(ObjectRef OtherButton) { Answer(OtherButton, ShowBanana()); }
void Prank_1_BananaController::ThrowRope(ObjectRef OtherButton) { Answer(OtherButton, ShowRope()); }
void Prank_1_BananaController::WrenchBtnClick(ObjectRef OtherButton) { Answer(OtherButton, ShowWrench()); }
void Prank_1_BananaController::RocketBtnClick(ObjectRef OtherButton) { Answer(OtherButton, ShowRocket()); }

// The four answers share this swap. Hiding and showing happen with no wait between them, so the
// old group and the new one change over in one step. `off` may hold a group that is already
// hidden, which changes nothing. Both lists come by value because they are used after the wait.
eng::Task Prank_1_BananaController::SwapGroups(ObjectList off, ObjectRef next) {
    co_await eng::Wait(1.5);
    HideAll(off);
    Show(next);
    if (GameManager::Instance) GameManager::Instance->ShowFastForwardBtn();
}

eng::Task Prank_1_BananaController::ShowBanana() { return SwapGroups(ObjectList{Group1}, Group2); }
eng::Task Prank_1_BananaController::ShowRope() { return SwapGroups(ObjectList{Group1}, Group3); }
// Stage 2 does not record which answer led to it, so Group2 and Group3 are both passed to be
// hidden; after the banana, for example, only Group2 is really on.
eng::Task Prank_1_BananaController::ShowWrench() { return SwapGroups(ObjectList{Group2, Group3}, Group4); }
eng::Task Prank_1_BananaController::ShowRocket() { return SwapGroups(ObjectList{Group2, Group3}, Group5); }

// ---- timeline signals ----

void Prank_1_BananaController::PauseNow() { TimelineStoryLevel::PauseNow(PlayableDir_1.Get()); }
void Prank_1_BananaController::ShowManagerText_1() { Show(ManagerText); }

void Prank_1_BananaController::ShowManagerText_2() {
    Hide(ManagerText);
    Show(ManagerText2);
}

// Puts away the second text; the first one has already gone in `ShowManagerText_2`.
void Prank_1_BananaController::HideManagerText_1() { Hide(ManagerText2); }
void Prank_1_BananaController::ShowThinkBubble() { Show(ThinkBubble); }

// Hides the bubble and the second text itself, so the panel opens clear of them even when no hide
// signal came before.
void Prank_1_BananaController::ShowFirstOptions() {
    Hide(ThinkBubble);
    Hide(ManagerText2);
    OpenStage(0);
}

void Prank_1_BananaController::ShowSitText() { Show(PleaseSitText); }

void Prank_1_BananaController::ShowSecondOptions() {
    OpenStage(1);
    Hide(PleaseSitText);
}

// No index is passed with either end: there is no checkpoint, so a level lost in stage 2 starts
// again from Group1.
void Prank_1_BananaController::ShowLC() { Win(); }
void Prank_1_BananaController::ShowLF() { Lose(); }

ENG_REFLECT_IMPL(Prank_1_BananaController, PrankLevel,
                 ENG_FIELDS(Group1, Group2, Group3, Group4, Group5, ManagerText, ManagerText2, ThinkBubble,
                            PleaseSitText, PlayableDir_1),
                 ENG_METHODS(TapToStartClick, LiftTheCall, ThrowBananna, ThrowRope, WrenchBtnClick, RocketBtnClick,
                             PauseNow, ShowManagerText_1, ShowManagerText_2, HideManagerText_1, ShowThinkBubble,
                             ShowFirstOptions, ShowSitText, ShowSecondOptions, ShowLC, ShowLF, StartLevel,
                             LiftTheCallNow, ShowBanana, ShowRope, ShowWrench, ShowRocket))
