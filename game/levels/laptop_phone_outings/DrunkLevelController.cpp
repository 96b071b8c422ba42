/*
 * Runs the scene as a relay between engine callbacks, one timeline and short coroutines. Start
 * hides the shared camera and characters and schedules the tap prompt; the tap sets both animators
 * and plays the timeline. The speech, the option panel and the result pages each have a small
 * method of their own for the timelines to call. An answer swaps Group1 for Group2 or Group3, and
 * the answer coroutines show no result page themselves.
 */
#include "game/levels/laptop_phone_outings/DrunkLevelController.h"

#include "engine/core/Reflect.h"
#include "engine/core/Statics.h"
#include "engine/timeline/TimelinePlayer.h"
#include "game/core/GameManager.h"
#include "game/core/LevelController.h"
#include "game/core/OptionPulse.h"
#include "game/core/PhoneCallOpening.h"
#include "game/core/SoundManager.h"
#include "game/core/TapToStartOpening.h"
#include "game/core/UIManager.h"
#include "game/core/changeAlpha.h"

eng::Ref<DrunkLevelController> DrunkLevelController::Instance;

namespace {
// The static outlives the level object, so the reset hook drops it; otherwise it would go on
// naming the old level until another Awake replaced it.
const bool kReset = eng::Statics::OnReset([] { DrunkLevelController::Instance = nullptr; });
}  // namespace

void DrunkLevelController::Awake() { Instance = this; }

void DrunkLevelController::Start() {
    LevelScript::Start();
    const eng::Ref<GameManager> gm = GameManager::Instance;
    if (!gm) return;
    Hide(gm->CameraReff);
    Hide(gm->PlayerParentReff);
    Hide(gm->BossParentReff);
    Show(Group1);
    // The method name is a plain string, so a rename compiles without changing this call.
    Invoke("ShowTapToStart", 0.5f);
}

void DrunkLevelController::ShowTapToStart() { TapToStartOpening::ShowTapToStart(); }

void DrunkLevelController::TapToStartClick() {
    // Used without a null check: Start schedules the prompt only when a GameManager exists.
    const eng::Ref<GameManager> gm = GameManager::Instance;
    TapToStartOpening::HideTapToStart();
    SetEquals(gm->BossAnimReff, 4);
    SetEquals(gm->PlayerAnimReff, 7);
    if (PlayableDir_1) PlayableDir_1->Play();
    // StartLevel runs beside the timeline started just above; nothing here waits for it to finish.
    StartSequence(StartLevel());
    if (LevelController::Instance) LevelController::Instance->PushTheAnalytics();
    ButtonSound();
}

eng::Task DrunkLevelController::StartLevel() {
    if (UIManager::Instance) UIManager::Instance->HideAllPages();
    HideOfficeForScene();
    Show(Group1);
    co_await eng::Wait(2.0);
}

// ---- the phone-call pieces (bound by no asset) ----

void DrunkLevelController::BossCalling() { PhoneCallOpening::BossCalling(); }

void DrunkLevelController::LiftTheCall() {
    PhoneCallOpening::LiftTheCall(*this, CallButton, LiftTheCallNow(), true, false);
}

eng::Task DrunkLevelController::LiftTheCallNow() {
    // Once the call is over this route joins the tap route, so the timeline starts in the same way
    // whichever opening was used.
    co_await PhoneCallOpening::LiftTheCallNow(BossMainText, {.afterReturn = 1.0, .fade = true, .afterFade = 0.5});
    SetEquals(GameManager::Instance->PlayerAnimReff, 4);
    TapToStartClick();
}

// ---- the timeline's signals ----

void DrunkLevelController::PauseNow() {
    if (PlayableDir_1) PlayableDir_1->Pause();
}

void DrunkLevelController::ShowBossSpeakText() { Show(BossMainText); }

void DrunkLevelController::ShowFirstOptions() { ShowPanel(0); }

void DrunkLevelController::ShowLevelComplete() { UIManager::Instance->ShowLevelCompletePage(); }

void DrunkLevelController::ShowLevelFail() { UIManager::Instance->ShowLevelFailPage(); }

// ---- the answers ----

void DrunkLevelController::GoToBeach(ObjectRef OtherButton) {
    // Once the level is over a tap changes nothing: no options hidden, no scene swapped, no sound.
    if (LevelOver()) return;
    OptionPulse::HideAllOptions(OtherButton, OptionsArray);
    StartSequence(ShowBeach());
    ButtonSound();
}

void DrunkLevelController::GoToCafe(ObjectRef OtherButton) {
    if (LevelOver()) return;
    OptionPulse::HideAllOptions(OtherButton, OptionsArray);
    StartSequence(ShowCafe());
    ButtonSound();
}

eng::Task DrunkLevelController::ShowBeach() {
    // Group1 stays up for 1.5 s after the tap, then Group2 replaces it with no wait between the
    // two, so there is no gap.
    co_await eng::Wait(1.5);
    Hide(Group1);
    Show(Group2);
    co_await eng::Wait(4.0);
}

eng::Task DrunkLevelController::ShowCafe() {
    co_await eng::Wait(1.5);
    Hide(Group1);
    Show(Group3);
    co_await eng::Wait(2.5);
}

ENG_REFLECT_IMPL(DrunkLevelController, LevelScript,
                 ENG_FIELDS(PlayableDir_1, Group1, Group2, Group3, BossMainText, CallButton),
                 ENG_METHODS(ShowTapToStart, TapToStartClick, StartLevel, BossCalling, LiftTheCall, LiftTheCallNow,
                             PauseNow, ShowBossSpeakText, ShowFirstOptions, ShowLevelComplete, ShowLevelFail, GoToBeach,
                             GoToCafe, ShowBeach, ShowCafe))
