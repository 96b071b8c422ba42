/*
 * Runs the babysitting level as a chain of timed tasks, timeline signals and button handlers.
 * StartLevel, reached from Start or Update, schedules the phone call; lifting it leads through
 * LiftTheCallNow and TapToStartClick to StartNow, which shows the son's group. Signals then open
 * the answer panels, and each answer starts one outcome task. Both of the son's outcomes meet in
 * ToDaughtersScene; after that the level ends on the complete or the fail page.
 */
#include "game/levels/home_family_quiz/BabySitController.h"

#include "engine/core/Reflect.h"
#include "engine/core/Statics.h"
#include "engine/timeline/TimelinePlayer.h"
#include "game/core/GameManager.h"
#include "game/core/OptionPulse.h"
#include "game/core/PhoneCallOpening.h"
#include "game/core/RunGate.h"
#include "game/core/SetPosRotation.h"
#include "game/core/StandardFirstStage.h"
#include "game/core/TapToStartOpening.h"
#include "game/core/UIManager.h"
#include "game/core/services/MyAdsManager.h"

eng::Ref<BabySitController> BabySitController::Instance;

namespace {
// The static reference outlives a single level, so it is cleared whenever the engine resets its
// statics.
const bool kReset = eng::Statics::OnReset([] { BabySitController::Instance = nullptr; });
}  // namespace

void BabySitController::Awake() { Instance = this; }

void BabySitController::Start() {
    LevelScript::Start();
    LoadControllers("Controllers/Zoda_JustCall", "Controllers/Boss_Hike");
    if (RunGate::Passes(RunObjTemp)) StartLevel();
    // Runs after the gate, so the two home props are hidden whether the level has just started or
    // still waits for its walk.
    if (GameManager::Instance) {
        Hide(GameManager::Instance->BossHome_Table);
        Hide(GameManager::Instance->BossHouse_1);
    }
}

void BabySitController::Update() {
    // Takes over when the gate in Start did not pass, so the level is started from here after the
    // walk.
    if (RunGate::WalkEnded(RunObjTemp)) StartLevel();
}

void BabySitController::StartLevel() {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    // Without a game manager the method ends here, and the phone call is not scheduled either.
    if (!gm) return;
    StandardFirstStage();
    // Position and rotation are copied together, and only when both the rig and its starting point
    // are set.
    if (gm->PlayerParentReff && gm->PlayerInitialPosition) {
        gm->PlayerParentReff->SetPosition(gm->PlayerInitialPosition->Position());
        gm->PlayerParentReff->SetRotation(gm->PlayerInitialPosition->Rotation());
    }
    // The method is named by a string, so renaming BossCalling means changing this text as well.
    Invoke("BossCalling", 2.0f);
}

void BabySitController::BossCalling() { PhoneCallOpening::BossCalling(); }

void BabySitController::LiftTheCall() { PhoneCallOpening::LiftTheCall(*this, CallButton, LiftTheCallNow()); }

eng::Task BabySitController::LiftTheCallNow() {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    co_await PhoneCallOpening::LiftTheCallNow(BossMainText, {.afterReturn = 1.0, .fade = true, .afterFade = 0.5});
    SetEquals(gm->PlayerAnimReff, 4);
    // The call's end triggers the tap's step directly, so the son's scene follows without a tap.
    TapToStartClick();
}

void BabySitController::ShowTapToStart() { TapToStartOpening::ShowTapToStart(); }

void BabySitController::TapToStartClick() { TapToStartOpening::TapToStartClick(*this, StartNow()); }

eng::Task BabySitController::StartNow() {
    if (UIManager::Instance) UIManager::Instance->HideAllPages();
    HideOfficeForScene();
    Show(Group1);  // its timeline plays the son's scene
    co_await eng::Wait(2.0);
}

// ---- the timelines' signals ----

void BabySitController::ShowSonText() { Show(SonSpeakText); }

void BabySitController::ShowFirstOptions() {
    // The speech bubble goes before the answers come; the second panel does the same with the
    // daughter's text.
    Hide(SonSpeakText);
    ShowPanel(0);
}

void BabySitController::ShowDaughterText() { Show(DaughterSpeakText); }

void BabySitController::ShowSonText2() { Show(SonSpeakText2); }

void BabySitController::ShowSecondOptions() {
    Hide(DaughterSpeakText);
    ShowPanel(1);
}

// Switches the daughter's whole sub-scene off and shows no text.
void BabySitController::ShowDaughterText_1() { Hide(Group2); }

void BabySitController::ShowSupriseButtons() {
    // Holds the daughter's timeline while the choice is open. FindOutBtnClick gives the same
    // player a new asset; MissOutBtnClick leaves it paused and ends the level.
    if (PlayableDir_2) PlayableDir_2->Pause();
    ShowPanel(2);
}

void BabySitController::ShowLC() {
    if (UIManager::Instance) UIManager::Instance->ShowLevelCompletePage();
}

// ---- the answers ----

void BabySitController::Answer(const ObjectRef& OtherButton, eng::Task outcome) {
    // Shared by the four answers that end in a task: the panels' exit first, then the outcome,
    // then the sound. FindOutBtnClick and MissOutBtnClick do not come through here.
    OptionPulse::HideAllOptions(OtherButton, OptionsArray);
    StartSequence(std::move(outcome));
    ButtonSound();
}

void BabySitController::JustLikeDadBtnClick(ObjectRef OtherButton) { Answer(OtherButton, ShowAngry()); }
void BabySitController::ThanksBtnClick(ObjectRef OtherButton) { Answer(OtherButton, ShowThanks()); }
void BabySitController::LoveToBtnClick(ObjectRef OtherButton) { Answer(OtherButton, ShowLove()); }
void BabySitController::LeaveMeBtnClick(ObjectRef OtherButton) { Answer(OtherButton, ShowLeaveMe()); }

void BabySitController::ToDaughtersScene() {
    // The groups are swapped before the timeline is played, so the daughter's sub-scene is already
    // switched on when asset 2 starts.
    Hide(Group1);
    Show(Group2);
    PlayAsset(PlayableDir_2, PlayableAssets, 2);
}

eng::Task BabySitController::ShowAngry() {
    // The reaction plays on the son's player while the text shows for 2.5 s; the scene changes 5 s
    // after that, 7.5 s from the start. A reaction of another length needs these waits changed.
    PlayAsset(PlayableDir_1, PlayableAssets, 1);
    Show(JustLikeDadText);
    co_await eng::Wait(2.5);
    Hide(JustLikeDadText);
    co_await eng::Wait(5.0);
    ToDaughtersScene();
}

eng::Task BabySitController::ShowThanks() {
    Show(ThanksText);
    co_await eng::Wait(3.0);
    Hide(ThanksText);
    // Leaves one frame between hiding the text and changing the scene.
    co_await eng::NextFrame();
    ToDaughtersScene();
}

eng::Task BabySitController::ShowLove() {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    Show(WouldLoveToText);
    co_await eng::Wait(0.5);
    // Offered half a second into the text, which stays for 2.7 s in all (0.5 + 2.2); the complete
    // page follows 2 s later, at 4.7 s.
    gm->ShowFastForwardBtn();
    co_await eng::Wait(2.2);
    Hide(WouldLoveToText);
    co_await eng::Wait(2.0);
    if (UIManager::Instance) UIManager::Instance->ShowLevelCompletePage();
}

eng::Task BabySitController::ShowLeaveMe() {
    // The two waits add up, so the text appears at 1.25 s and the fail page at 3.25 s.
    co_await eng::Wait(1.0);
    co_await eng::Wait(0.25);
    Show(LeaveMeText);
    co_await eng::Wait(2.0);
    Hide(LeaveMeText);
    if (UIManager::Instance) UIManager::Instance->ShowLevelFailPage();
}

void BabySitController::FindOutBtnClick() {
    // The callback runs later, when the level may already be gone, so it holds a reference that it
    // can test instead of a bare this.
    eng::Ref<BabySitController> self(this);
    // Nothing changes unless the video is watched to its end: the buttons stay and the scene waits.
    MyAdsManager::DisplayRvGiveRewardAndNoAdPopup(MyAdsManager::RVLocations::suspenselevel, [self] {
        if (!self) return;
        // Panel 2 is the surprise choice; the size test keeps the index in range when fewer panels
        // are set. Nothing in this callback ends the level: the complete page comes from
        // elsewhere, such as ShowLC.
        Hide(self->OptionsArray.size() > 2 ? self->OptionsArray[2] : ObjectRef{});
        self->PlayAsset(self->PlayableDir_2, self->PlayableAssets, 3);
        Show(self->KissingObj);
    });
}

void BabySitController::MissOutBtnClick() {
    // Acts at once, with no pulse and no outcome task: the choice is hidden and the level is lost.
    Hide(OptionsArray.size() > 2 ? OptionsArray[2] : ObjectRef{});
    if (UIManager::Instance) UIManager::Instance->ShowLevelFailPage();
}

ENG_REFLECT_IMPL(BabySitController, LevelScript,
                 ENG_FIELDS(Group1, Group2, SonSpeakText, SonSpeakText2, DaughterSpeakText, CallButton, BossMainText,
                            WouldLoveToText, LeaveMeText, JustLikeDadText, ThanksText, KissingObj, PlayableDir_1,
                            PlayableDir_2, PlayableAssets, RunObjTemp),
                 ENG_METHODS(StartLevel, BossCalling, LiftTheCall, LiftTheCallNow, ShowTapToStart, TapToStartClick,
                             StartNow, ShowSonText, ShowFirstOptions, ShowDaughterText, ShowSonText2, ShowSecondOptions,
                             ShowDaughterText_1, ShowSupriseButtons, ShowLC, JustLikeDadBtnClick, ThanksBtnClick,
                             LoveToBtnClick, LeaveMeBtnClick, FindOutBtnClick, MissOutBtnClick, ShowAngry, ShowThanks,
                             ShowLove, ShowLeaveMe))
