/*
 * Runs the massage level from the phone call to the end page. Start and Update share the job of
 * calling StartLevel, depending on whether the run gate passes at once or a walk has to end first.
 * The call leads into LiftTheCallNow, which sets the scene by timed steps and finally shows the
 * character, the mark and the progress display. ScrubCompleted then swaps the live actors for a
 * timeline, after which the button handlers choose further timelines from AllPlayables.
 * ShowLevelComplete closes the level.
 */
#include "game/levels/home_family_quiz/MassageController.h"

#include "engine/core/Reflect.h"
#include "engine/core/Statics.h"
#include "engine/timeline/TimelinePlayer.h"
#include "engine/tween/Tween.h"
#include "game/core/DirectUpgrade.h"
#include "game/core/GameManager.h"
#include "game/core/OptionPulse.h"
#include "game/core/PhoneCallOpening.h"
#include "game/core/RunGate.h"
#include "game/core/UIManager.h"
#include "game/core/services/MyAdsManager.h"

eng::Ref<MassageController> MassageController::Instance;

namespace {
// Clears the static reference when the engine resets its statics, so no later run starts with an
// instance from an earlier one.
const bool kReset = eng::Statics::OnReset([] { MassageController::Instance = nullptr; });

// The closet in place of the walk or the call, the flag cleared as it opens.
constexpr DirectUpgrade kDirectUpgrade{
    .form = DirectUpgrade::Form::Closet, .clearsFlag = true, .detourWhenWalkDue = true};
}  // namespace

void MassageController::Awake() { Instance = this; }

void MassageController::Start() {
    ScrubReportController::Start();
    LoadControllers("Controllers/Zoda_Massage", "Controllers/Boss_Massage");
    // If the gate does not pass here, the level waits for Update to see the walk end.
    if (RunGate::Passes(RunObjTemp, kDirectUpgrade)) StartLevel();
}

void MassageController::Update() {
    if (RunGate::WalkEnded(RunObjTemp)) StartLevel();
}

void MassageController::StartLevel() {
    if (!GameManager::Instance) return;
    PhoneCallOpening::StartLevel(*this, AllPositions, kDirectUpgrade);
}

void MassageController::BossCalling() { PhoneCallOpening::BossCalling(); }

// The task is handed over together with the button, leaving the shared opening code to deal with
// both.
void MassageController::LiftTheCall() { PhoneCallOpening::LiftTheCall(*this, CallButton, LiftTheCallNow()); }

eng::Task MassageController::LiftTheCallNow() {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    // Everything below waits for the shared call sequence, so the actors are not moved while it
    // still runs.
    co_await PhoneCallOpening::LiftTheCallNow(BossMainText, {.afterReturn = 1.0, .fade = true, .afterFade = 0.5});
    SetPosRotation(gm->BossParentReff, 3);
    SetPosRotation(gm->CameraReff, 4);
    co_await eng::Wait(0.7);
    SetEquals(gm->BossAnimReff, 1);
    // The delay and the move take 0.5 s each, 1.0 s in all; the 1.05 s wait below lets the boss
    // arrive before the camera changes to marker 6.
    if (gm->BossParentReff && Marker(5))
        eng::Tween::MoveTo(gm->BossParentReff.Get(), Marker(5)->Position(), 0.5f)
            .SetDelay(0.5f)
            .SetEase(eng::Ease::Linear);
    co_await eng::Wait(1.05);
    SetPosRotation(gm->CameraReff, 6);
    if (NudeBoss) {
        // The resting place is read first because the tween starts 2 units above it and comes down
        // to it. The 1.2 s wait after it outlasts the 1.0 s drop.
        const glm::vec3 rest = NudeBoss->Position();
        eng::Tween::MoveFrom(NudeBoss.Get(), rest + glm::vec3(0.0f, 2.0f, 0.0f), 1.0f).SetEase(eng::Ease::InOutBounce);
    }
    co_await eng::Wait(1.2);
    Hide(gm->WashRoomArea);
    SetEquals(gm->PlayerAnimReff, 4);
    SetPosRotation(gm->PlayerParentReff, 8);
    SetPosRotation(gm->CameraReff, 9);
    // Leaves the player in view at marker 8 for three seconds before the massage character takes
    // over.
    co_await eng::Wait(3.0);
    Hide(gm->PlayerParentReff);
    Show(MassageCharacter);
    Show(blackMark);
    SetPosRotation(gm->CameraReff, 7);
    Show(HelpImage);
    Show(PercentParent);
}

// Makes the same boss and camera placement as the middle of LiftTheCallNow, but at once and
// without its waits.
void MassageController::ShowGameView() {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    if (!gm) return;
    SetPosRotation(gm->BossParentReff, 3);
    SetPosRotation(gm->CameraReff, 4);
    SetEquals(gm->BossAnimReff, 1);
}

void MassageController::ScrubCompleted() {
    Hide(PercentParent);
    Hide(blackMark);
    // Set before the timeline is shown, so the finished state is already in place when the
    // cut-scene begins.
    CleaningCompleted = true;
    ShowTimelineAnim();
}

void MassageController::ShowTimelineAnim() {
    // Only the object that holds the player is made active here; the later clips are started
    // through PlayAsset instead.
    if (PlayableDir_1) Show(ObjectRef(&PlayableDir_1->Owner()));
    if (GameManager::Instance) GameManager::Instance->ShowHidePlayerBossCam(false, false, false);
    Hide(NudeBoss);
    Hide(MassageCharacter);
    Hide(PercentParent);
}

// ---- after the massage ----

void MassageController::ShowFindOutBtns() { Show(FindOutButtons); }

void MassageController::FindOutButtonClicked() {
    // The level may be gone when the reward arrives, so the callback tests its reference before
    // touching the buttons or the panel.
    eng::Ref<MassageController> self(this);
    MyAdsManager::DisplayRvGiveRewardAndNoAdPopup(MyAdsManager::RVLocations::suspenselevel, [self] {
        if (!self) return;
        Hide(self->FindOutButtons);
        self->ShowPanel(0);
    });
}

void MassageController::ShowFindOutAnimation() { PlayAsset(PlayableDir_1, AllPlayables, 1); }

void MassageController::ComplainToHrBtnClick(ObjectRef OtherButton) { Answer(OtherButton, StartComplainToHr()); }

void MassageController::TakeMassageBtnClick(ObjectRef OtherButton) { Answer(OtherButton, StartTakeMassage()); }

// Shared by both choices, which differ only in the task they pass. That task is moved into the
// sequence, so this method must not use it afterwards.
void MassageController::Answer(const ObjectRef& OtherButton, eng::Task outcome) {
    OptionPulse::Pulse(OtherButton);
    Hide(OtherButton);
    StartSequence(std::move(outcome));
    ButtonSound();
}

eng::Task MassageController::StartComplainToHr() { return PlayAnswer(2); }

eng::Task MassageController::StartTakeMassage() { return PlayAnswer(3); }

// The one-second wait keeps the options on screen while the choice is being shown; then the first
// options object is hidden and the clip plays. The index picks the entry in AllPlayables, 2 or 3
// from the two callers above.
eng::Task MassageController::PlayAnswer(int index) {
    co_await eng::Wait(1.0);
    if (!OptionsArray.empty()) Hide(OptionsArray[0]);
    PlayAsset(PlayableDir_1, AllPlayables, index);
}

void MassageController::ShowLevelComplete() {
    // The buttons may still be showing if the player reaches the end without using them, so they
    // are hidden here as well.
    Hide(FindOutButtons);
    if (UIManager::Instance) UIManager::Instance->ShowLevelCompletePage();
}

ENG_REFLECT_IMPL(MassageController, ScrubReportController,
                 ENG_FIELDS(CallButton, BossMainText, NudeBoss, MassageCharacter, FindOutButtons, PlayableDir_1,
                            AllPlayables, RunObjTemp),
                 ENG_METHODS(StartLevel, BossCalling, LiftTheCall, LiftTheCallNow, ShowGameView, ShowTimelineAnim,
                             ShowFindOutBtns, FindOutButtonClicked, ShowFindOutAnimation, ComplainToHrBtnClick,
                             TakeMassageBtnClick, StartComplainToHr, StartTakeMassage, ShowLevelComplete))
