/*
 * Carries a story scene from its first frame to the tap that sets it going, with the branches
 * taken from the Variant that Choices() returns. Start prepares the office; then StartLevel runs
 * at once, or Update calls it when the walk ends, or FirstFrameSteps takes its place. PauseNow
 * leads through ShowTapToStart to the tap, and TapToStartClick passes the StartNow task on. The
 * optional phone call reaches the same TapToStartClick from LiftTheCallNow. The small methods near
 * the end are shared steps for a member's own signals and answers.
 */
#include "game/levels/common/TimelineStoryMember.h"

#include "engine/animation/Animator.h"
#include "engine/core/Reflect.h"
#include "game/core/ActivateTheBossCharacter.h"
#include "game/core/GameManager.h"
#include "game/core/LevelController.h"
#include "game/core/OptionPulse.h"
#include "game/core/PhoneCallOpening.h"
#include "game/core/RunGate.h"
#include "game/core/TapToStartOpening.h"
#include "game/core/TimelineStoryLevel.h"
#include "game/core/UIManager.h"

void TimelineStoryMember::Start() {
    LevelScript::Start();
    const Variant& v = Choices();
    GameManager& gm = *GameManager::Instance;
    // With -1 the whole block is skipped; with 0 only the assignment is, so the index already held
    // is shown again; with 3 the index becomes 3 before the boss is activated, since the
    // activation follows the assignment.
    if (v.bossModel != kBossUntouched) {
        if (v.bossModel != kStoredBoss) gm.BossSelectedIndex = v.bossModel;
        if (gm.ActivateBossAgain) gm.ActivateBossAgain->ActivateBossAgainNow();
    }
    if (v.chapter != 0) {
        gm.StoryLevelPlayingIndex = v.chapter;
        gm.SaveGameData();
    }
    LoadControllers(v.playerController, v.bossController);
    switch (v.officeView) {
        case OfficeView::FieldByField:
            Hide(gm.CameraReff);
            Hide(gm.PlayerParentReff);
            Hide(gm.BossParentReff);
            break;
        case OfficeView::AllHidden: gm.ShowHidePlayerBossCam(false, false, false); break;
        case OfficeView::Untouched: break;
    }
    switch (v.gate) {
        case Gate::Template:
            // When the gate does not pass, nothing more happens in this frame, and Update starts
            // the level once the walk has ended.
            if (RunGate::Passes(RunObjTemp)) StartLevel();
            break;
        case Gate::NeedsWalkObject: {
            // Without a walk object on the level asset no walk runs, even with a reward due.
            const LevelController* level = LevelController::Instance.Get();
            // The order of the tests matters: with no level or no walk object the gate is not
            // asked at all and the level starts at once.
            if (!level || !level->RunMiniGameObject || RunGate::Passes(RunObjTemp)) StartLevel();
            break;
        }
        case Gate::None: FirstFrameSteps(); break;
    }
}

void TimelineStoryMember::Update() {
    // The gate choice is tested first, so a scene with Gate::None does not poll for a walk and is
    // not started from here.
    if (Choices().gate != Gate::None && RunGate::WalkEnded(RunObjTemp)) StartLevel();
}

void TimelineStoryMember::StartLevel() {
    const Variant& v = Choices();
    GameManager& gm = *GameManager::Instance;
    if (UIManager::Instance) UIManager::Instance->ShowIngamePage();
    OfficeViewSteps();
    if (v.chapterCamera) gm.InitialCameraAngle();
    Show(Group1);
    // Doors go for both DoorsAndRigs and Doors, the two rig roots only for DoorsAndRigs; Nothing
    // leaves all of them as OfficeViewSteps and the camera step left them.
    if (v.startHides != StartHides::Nothing) HideAll(gm.BossDoors);
    if (v.startHides == StartHides::DoorsAndRigs) {
        Hide(gm.PlayerParentReff);
        Hide(gm.BossParentReff);
    }
}

void TimelineStoryMember::PauseNow() {
    if (PlayableDir_1) PlayableDir_1->Pause();
    ShowTapToStart();
}

void TimelineStoryMember::ShowTapToStart() {
    if (Choices().tapShowsIngamePage && UIManager::Instance) UIManager::Instance->ShowIngamePage();
    TapToStartOpening::ShowTapToStart();
}

void TimelineStoryMember::TapToStartClick() {
    // The speech bubble and the fast-forward choice travel as options beside the task, so StartNow
    // itself deals with neither FirstSpeech nor tapFastForward.
    TimelineStoryLevel::TapToStartClick(*this, PlayableDir_1.Get(), StartNow(),
                                        {.fastForward = Choices().tapFastForward, .firstSpeech = FirstSpeech()});
}

eng::Task TimelineStoryMember::StartNow() {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    const Variant& v = Choices();
    if (UIManager::Instance) UIManager::Instance->HideAllPages();
    HideOfficeForScene();
    Show(Group1);
    if (v.startFastForward) gm->ShowFastForwardBtn();
    if (v.startSkip) Show(gm->SkipButton);
    co_await eng::Wait(2.0);
}

void TimelineStoryMember::HideAllOptions(ObjectRef OtherButton) {
    OptionPulse::HideAllOptions(OtherButton, OptionsArray);
}

// ---- the optional phone-call opening ----

void TimelineStoryMember::BossCalling() { PhoneCallOpening::BossCalling(); }

void TimelineStoryMember::LiftTheCall() {
    // The tap at the end of the call sends the level-start report.
    PhoneCallOpening::LiftTheCall(*this, CallButton, LiftTheCallNow(), true, false);
}

eng::Task TimelineStoryMember::LiftTheCallNow() {
    // The rest waits for the whole call, including its fade. It then calls TapToStartClick itself,
    // so the scene starts without a further tap on a start page.
    co_await PhoneCallOpening::LiftTheCallNow(BossMainText,
                                              {.afterReturn = 1.0, .fade = true, .afterFade = 0.5, .skipOffer = false});
    SetEquals(GameManager::Instance->PlayerAnimReff, 4);
    Hide(BossMainText);
    TapToStartClick();
}

// ---- words ----

void TimelineStoryMember::OpenAnswerStage(int index, bool normalSpeed, const ObjectRef& speech) {
    Hide(speech);
    if (normalSpeed) NormalSpeed();
    ShowPanel(index);
}

void TimelineStoryMember::Answer(ObjectRef OtherButton, eng::Task outcome) {
    // The exit of the panels is asked for before the outcome is started, and the task is moved
    // because this method hands its ownership on.
    HideAllOptions(std::move(OtherButton));
    StartSequence(std::move(outcome));
    ButtonSound();
}

void TimelineStoryMember::Swap(std::initializer_list<ObjectRef> off, const ObjectRef& on) {
    // Everything in off is hidden before on is shown, so a group named in both ends up visible.
    for (const ObjectRef& group : off) Hide(group);
    Show(on);
}

void TimelineStoryMember::FastForward() {
    if (GameManager::Instance) GameManager::Instance->ShowFastForwardBtn();
}

void TimelineStoryMember::NormalSpeed() {
    if (GameManager::Instance) GameManager::Instance->GameNormalSpeed();
}

void TimelineStoryMember::SaveBoss(int model) {
    if (!GameManager::Instance) return;
    // Has to be set before the save, or the stored record would keep the previous model.
    GameManager::Instance->BossSelectedIndex = model;
    GameManager::Instance->SaveGameData();
}

void TimelineStoryMember::End(bool won) {
    if (!UIManager::Instance) return;
    if (won) {
        UIManager::Instance->ShowLevelCompletePage();
    } else {
        UIManager::Instance->ShowLevelFailPage();
    }
}

std::vector<std::string> TimelineStoryMember::OptionalFields() const {
    std::vector<std::string> optional{"AllPositions", "CallButton", "BossMainText", "RunObjTemp"};
    const char* groups[] = {"Group1", "Group2", "Group3", "Group4", "Group5"};
    // Groups past the member's count become optional: with groups = 3 the loop adds indices 3 and
    // 4, Group4 and Group5, while Group1 to Group3 stay required. With 5 it adds none. The count
    // must not be negative, as it is the first index into the array.
    for (int i = Choices().groups; i < 5; ++i) optional.emplace_back(groups[i]);
    return optional;
}

ENG_REFLECT_IMPL(TimelineStoryMember, LevelScript,
                 ENG_FIELDS(Group1, Group2, Group3, Group4, Group5, CallButton, BossMainText, PlayableDir_1,
                            RunObjTemp),
                 ENG_METHODS(StartLevel, PauseNow, ShowTapToStart, TapToStartClick, StartNow, HideAllOptions,
                             BossCalling, LiftTheCall, LiftTheCallNow))
