/*
 * Runs the desk scene by swapping assets on one timeline player, PlayableDir_1. StartLevel shows
 * the player and the tap prompt, the tap resumes it, and the answer handlers hide the options,
 * then start a coroutine that loads the next asset. The remark, the options, the throwing game and
 * the fail page are separate methods listed for reflection at the end, so their names must match
 * whatever calls them by name. StartGame leads into the inherited throwing game; StartShowLF
 * closes the ignore branch with the fail page.
 */
#include "game/levels/office/CleanTableController_Boss.h"

#include "engine/animation/Animator.h"
#include "engine/core/Reflect.h"
#include "engine/core/Statics.h"
#include "game/core/GameManager.h"
#include "game/core/LevelController.h"
#include "game/core/OptionPulse.h"
#include "game/core/RunGate.h"
#include "game/core/TapToStartOpening.h"
#include "game/core/TimelineStoryLevel.h"
#include "game/core/UIManager.h"

eng::Ref<CleanTableController_Boss> CleanTableController_Boss::Instance;

namespace {
const bool kReset = eng::Statics::OnReset([] { CleanTableController_Boss::Instance = nullptr; });
}

void CleanTableController_Boss::Awake() { Instance = this; }

// No story effect and no controllers at the first frame: only the walk gate.
void CleanTableController_Boss::Start() {
    // Calls LevelScript::Start directly, which leaves out the Start of CleanTableController in
    // between.
    LevelScript::Start();
    if (RunGate::Passes(RunObjTemp)) StartLevel();
}

void CleanTableController_Boss::StartLevel() {
    GameManager& gm = *GameManager::Instance;
    if (UIManager::Instance) UIManager::Instance->ShowIngamePage();
    gm.ShowHidePlayerBossCam(false, false, false);
    if (PlayableDir_1) PlayableDir_1->Owner().SetActive(true);
    HideAll(gm.CleanTableObjectsHide);
    TapToStartOpening::ShowTapToStart();
}

void CleanTableController_Boss::PauseNow() { TimelineStoryLevel::PauseNow(PlayableDir_1.Get()); }

void CleanTableController_Boss::ShowTapToStart() { TapToStartOpening::ShowTapToStart(); }

void CleanTableController_Boss::TapToStartClick() {
    GameManager& gm = *GameManager::Instance;
    TapToStartOpening::HideTapToStart();
    SetEquals(gm.PlayerAnimReff, 7);
    Show(gm.SkipButton);
    if (PlayableDir_1) PlayableDir_1->Resume();
    if (LevelController::Instance) LevelController::Instance->PushTheAnalytics();
    ButtonSound();
}

void CleanTableController_Boss::ShowCollegueText() { Show(CollegueText); }

void CleanTableController_Boss::ShowFirstOptions() {
    // The remark goes before panel 0 opens, so the two are not on screen together.
    Hide(CollegueText);
    ShowPanel(0);
}

void CleanTableController_Boss::Answered(const ObjectRef& OtherButton) {
    OptionPulse::HideAllOptions(OtherButton, OptionsArray);
    ButtonSound();
}

void CleanTableController_Boss::CleanDeskClick(ObjectRef OtherButton) {
    Answered(OtherButton);
    StartSequence(ShowClean());
}

void CleanTableController_Boss::IgnoreClick(ObjectRef OtherButton) {
    Answered(OtherButton);
    StartSequence(ShowIgnore());
    // Resumed at once, not after the wait: the loaded asset can run on for the 1.5 s until
    // ShowIgnore puts Playable_3 in. CleanDeskClick has no such resume.
    if (PlayableDir_1) PlayableDir_1->Resume();
}

eng::Task CleanTableController_Boss::ShowClean() {
    co_await eng::Wait(1.5);
    if (PlayableDir_1) PlayableDir_1->SetAsset(Playable_2);
}

eng::Task CleanTableController_Boss::ShowIgnore() {
    co_await eng::Wait(1.5);
    Show(GetoutSound);
    if (PlayableDir_1) PlayableDir_1->SetAsset(Playable_3);
}

void CleanTableController_Boss::StartGame() {
    GameManager& gm = *GameManager::Instance;
    // The timeline's object goes off before the game camera comes on at marker 5, so the scene no
    // longer drives the view when throwing starts.
    if (PlayableDir_1) PlayableDir_1->Owner().SetActive(false);
    Show(gm.CameraReff);
    SetPosRotation(gm.CameraReff, 5);
    ShowThrowingGame();
}

void CleanTableController_Boss::StartBossShout() { Show(BossShout); }

void CleanTableController_Boss::StartShowLF() {
    Hide(BossShout);
    if (UIManager::Instance) UIManager::Instance->ShowLevelFailPage();
}

ENG_REFLECT_IMPL(CleanTableController_Boss, CleanTableController,
                 ENG_FIELDS(CollegueText, BossShout, GetoutSound, PlayableDir_1, Playable_1, Playable_2, Playable_3),
                 ENG_METHODS(PauseNow, ShowTapToStart, ShowCollegueText, ShowFirstOptions, CleanDeskClick, IgnoreClick,
                             StartGame, StartBossShout, StartShowLF))
