/*
 * Runs a conversation level with two rounds of answers as a chain of timed coroutines. StartLevel
 * sets the scene and offers the tap, and StartNow plays the approach and opens the first answers.
 * Each answer method passes its outcome to Answer, which closes the options and starts that
 * coroutine. HelpNow opens the second round, while the other outcomes end on the complete or fail
 * page. The second-round outcomes share SayAnswer for their first 4.6 s.
 */
#include "game/levels/bosslife/SadController.h"

#include "engine/core/Reflect.h"
#include "engine/core/Statics.h"
#include "engine/tween/Tween.h"
#include "game/core/GameManager.h"
#include "game/core/OptionPulse.h"
#include "game/core/RunGate.h"
#include "game/core/TapToStartOpening.h"
#include "game/core/UIManager.h"

eng::Ref<SadController> SadController::Instance;

namespace {
const bool kReset = eng::Statics::OnReset([] { SadController::Instance = nullptr; });
}  // namespace

void SadController::Awake() { Instance = this; }

void SadController::Start() {
    LevelScript::Start();
    LoadControllers("Controllers/Zoda_Sad", "Controllers/Boss_Sad");
    if (RunGate::Passes(RunObjTemp)) StartLevel();
}

void SadController::Update() {
    // The other way into the level: if the gate did not pass in Start, play begins when the walk
    // ends.
    if (RunGate::WalkEnded(RunObjTemp)) StartLevel();
}

void SadController::StartLevel() {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    if (!gm) return;
    if (UIManager::Instance) UIManager::Instance->ShowIngamePage();
    gm->ShowHidePlayerBossCam(true, true, true);
    SetPosRotation(gm->PlayerParentReff, 0);
    SetPosRotation(gm->CameraReff, 2);
    Invoke("ShowTapToStart", 0.5f);
}

void SadController::ShowTapToStart() { TapToStartOpening::ShowTapToStart(); }

void SadController::TapToStartClick() { TapToStartOpening::TapToStartClick(*this, StartNow()); }

eng::Task SadController::StartNow() {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    // The walk takes 4 s, so it is still under way at the first camera cut and due to end at the
    // second.
    MoveToMarker(gm->PlayerParentReff, 1, 4.0f);
    TurnTo(gm->PlayerParentReff, eng::Axis::Y, MarkerAngle(1, 1), 4.0f);
    Show(BossCryingSource);
    Show(gm->SkipButton);
    gm->ShowFastForwardBtn();
    co_await eng::Wait(2.0);
    SetPosRotation(gm->CameraReff, 3);
    co_await eng::Wait(2.0);
    SetPosRotation(gm->CameraReff, 4);
    co_await eng::Wait(2.1);
    SetPosRotation(gm->CameraReff, 5);
    SetEquals(gm->PlayerAnimReff, 1);
    // The player is put on marker 6 together with the cut to camera marker 5, 6.1 s after the
    // start, just before the first answers open.
    SetPosRotation(gm->PlayerParentReff, 6);
    if (UIManager::Instance) UIManager::Instance->HideAllPages();
    ShowPanel(0);
    gm->GameNormalSpeed();
}

// ---- answers ----

void SadController::Answer(const ObjectRef& OtherButton, eng::Task outcome) {
    // Common to all five answers. The outcome arrives as a task made by the caller and is moved
    // on, so it must not be used here after StartSequence.
    OptionPulse::HideAllOptions(OtherButton, OptionsArray);
    StartSequence(std::move(outcome));
    ButtonSound();
}

void SadController::HelpHim(ObjectRef OtherButton) {
    Answer(OtherButton, HelpNow());
    // Only this answer stops the crying source; IgnoreHim leaves it on through the losing scene.
    Hide(BossCryingSource);
}

void SadController::IgnoreHim(ObjectRef OtherButton) { Answer(OtherButton, IgnoreNow()); }
void SadController::IWillFineGF(ObjectRef OtherButton) { Answer(OtherButton, FindGFNow()); }
void SadController::SheDontDeserve(ObjectRef OtherButton) { Answer(OtherButton, DeserveNow()); }
void SadController::TheyAreNotWrong(ObjectRef OtherButton) { Answer(OtherButton, NotWrong()); }

// ---- sequences ----

eng::Task SadController::HelpNow() {
    // The second answers open 1.5 + 3.0 + 0.2 = 4.7 s after the choice.
    const eng::Ref<GameManager> gm = GameManager::Instance;
    co_await eng::Wait(1.5);
    SetEquals(gm->BossAnimReff, 1);
    SetPosRotation(gm->CameraReff, 4);
    Show(WifeLeftText);
    co_await eng::Wait(3.0);
    Hide(WifeLeftText);
    SetPosRotation(gm->CameraReff, 5);
    co_await eng::Wait(0.2);
    ShowPanel(1);
}

eng::Task SadController::IgnoreNow() {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    co_await eng::Wait(0.1);
    SetEquals(gm->PlayerAnimReff, 3);
    co_await eng::Wait(1.5);
    SetEquals(gm->PlayerAnimReff, 6);
    // The walk away takes 3 s, and so do the two waits after it, so the fail page opens as the
    // walk ends, 4.6 s after the choice.
    MoveToMarker(gm->PlayerParentReff, 7, 3.0f);
    TurnTo(gm->PlayerParentReff, eng::Axis::Y, -242.0f, 0.5f);
    co_await eng::Wait(1.5);
    SetEquals(gm->BossAnimReff, 4);
    SetPosRotation(gm->CameraReff, 4);
    co_await eng::Wait(1.5);
    UIManager::Instance->ShowLevelFailPage();
}

// This and DeserveNow return Comfort's task directly, without a coroutine of their own; they
// differ only in the bubble shown.
eng::Task SadController::FindGFNow() { return Comfort(WillFindNewGirlText); }
eng::Task SadController::DeserveNow() { return Comfort(SheDidntDeserveText); }

// The bubble is taken by value so that the coroutine holds its own copy across the waits; a
// reference could outlive what it refers to.
eng::Task SadController::SayAnswer(ObjectRef answer) {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    SetEquals(gm->PlayerAnimReff, 4);
    Show(answer);
    co_await eng::Wait(0.5);
    gm->ShowFastForwardBtn();
    co_await eng::Wait(2.0);
    Hide(answer);
    SetEquals(gm->BossAnimReff, 2);
    SetPosRotation(gm->CameraReff, 8);
    MoveToMarker(gm->CameraReff, 9, 2.0f);
    // Covers the 2 s camera glide with 0.1 s to spare, so callers can cut the camera as soon as
    // this returns.
    co_await eng::Wait(2.1);
}

eng::Task SadController::Comfort(ObjectRef answer) {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    co_await SayAnswer(answer);
    SetPosRotation(gm->CameraReff, 10);
    // Boss state 3 belongs to the winning close; both losing scenes, IgnoreNow and NotWrong, use
    // 4. The complete page follows 4.6 + 2.1 = 6.7 s after the choice.
    SetEquals(gm->BossAnimReff, 3);
    SetEquals(gm->PlayerAnimReff, 5);
    SetPosRotation(gm->BossParentReff, 11);
    co_await eng::Wait(2.1);
    UIManager::Instance->ShowLevelCompletePage();
    gm->GameNormalSpeed();
}

// The level has no bubble of its own for this answer: it speaks `SheDidntDeserveText`.
eng::Task SadController::NotWrong() {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    co_await SayAnswer(SheDidntDeserveText);
    // Replaces the state 2 that SayAnswer left on the boss. The fail page opens 4.6 + 3.0 = 7.6 s
    // after the choice.
    SetEquals(gm->BossAnimReff, 4);
    Show(IKnowItText);
    co_await eng::Wait(3.0);
    Hide(IKnowItText);
    UIManager::Instance->ShowLevelFailPage();
    gm->GameNormalSpeed();
}

ENG_REFLECT_IMPL(SadController, LevelScript,
                 ENG_FIELDS(WifeLeftText, BossCryingSource, SheDidntDeserveText, WillFindNewGirlText, IKnowItText,
                            RunObjTemp),
                 ENG_METHODS(StartLevel, ShowTapToStart, TapToStartClick, HelpHim, IgnoreHim, IWillFineGF,
                             SheDontDeserve, TheyAreNotWrong, StartNow, HelpNow, IgnoreNow, FindGFNow, DeserveNow,
                             NotWrong))
