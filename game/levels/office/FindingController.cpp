/*
 * Runs an office search from the phone call to the win or the envelope scene. `Start` or `Update`
 * begins the level once the run gate allows it, and the lifted call leads either straight to the
 * object list or into the intro timeline, which gets there through `startGameNow`. `CheckFoundAll`
 * then picks the ending. The envelope scene advances by turns: a stop method pauses
 * `EnvolopTimeLine` and shows a prompt, and the matching play method resumes it and has the prompt
 * hidden.
 */
#include "game/levels/office/FindingController.h"

#include "engine/core/Reflect.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "game/core/GameManager.h"
#include "game/core/OptionPulse.h"
#include "game/core/PhoneCallOpening.h"
#include "game/core/RunGate.h"
#include "game/core/UIManager.h"
#include "game/core/changeAlpha.h"
#include "game/levels/office/OfficeSearchOpening.h"

eng::Ref<FindingController> FindingController::Instance;

namespace {
// The constant exists for its initializer, which registers the clearing of `Instance` at a statics
// reset; without it the static would keep referring to the earlier controller.
const bool kReset = eng::Statics::OnReset([] { FindingController::Instance = nullptr; });

void Resume(const eng::Ref<eng::TimelinePlayer>& timeline) {
    if (timeline) timeline->Resume();
}

void Pause(const eng::Ref<eng::TimelinePlayer>& timeline) {
    if (timeline) timeline->Pause();
}

void SetTimelineShown(const eng::Ref<eng::TimelinePlayer>& timeline, bool shown) {
    if (timeline) timeline->Owner().SetActive(shown);
}
}  // namespace

void FindingController::Awake() { Instance = this; }

void FindingController::Start() {
    LevelScript::Start();
    LoadControllers("Controllers/Zoda_JustCall", "Controllers/Boss_Calling");
    if (RunGate::Passes(RunObjTemp)) StartLevel();
}

void FindingController::Update() {
    // Covers the start that the gate held back in `Start`, polled here until the walk ends.
    if (RunGate::WalkEnded(RunObjTemp)) StartLevel();
}

void FindingController::StartLevel() { OfficeSearchOpening::StartLevel(*this, AllPositions); }

void FindingController::BossCalling() { PhoneCallOpening::BossCalling(); }

void FindingController::LiftTheCall() { PhoneCallOpening::LiftTheCall(*this, CallButton, LiftTheCallNow()); }

eng::Task FindingController::LiftTheCallNow() {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    co_await PhoneCallOpening::LiftTheCallNow(BossMainText,
                                              {.afterReturn = 0.0, .fade = true, .afterFade = 0.5, .skipOffer = false});
    if (HideSportsArea) Hide(gm->SportsAreaParent);
    // With a timeline the collectables stay hidden and the list waits for `startGameNow`; without
    // one the camera goes to position 0 and the search opens here.
    if (TimeLineObject) {
        gm->ShowHidePlayerBossCam(false, false, false);
        Hide(CollectableObjs);
        Show(TimeLineObject);
        gm->ShowFastForwardBtn();
    } else {
        SetPosRotation(gm->CameraReff, 0);
        Show(FindingObjectsUI);
    }
    // The skip button is shown when the level has no help image, which `OptionalFields` permits.
    if (!HelpImage) Show(gm->SkipButton);
}

void FindingController::ShowSpeakText() { Show(BossSpeakText); }

void FindingController::ShowTapToSpeed() { eng::Time::SetTimeScale(2.0f); }

void FindingController::TapToSpeed() {
    Hide(TapToSpeedObject);
    ButtonSound();
    eng::Time::SetTimeScale(1.5f);
}

// Undoes what the timeline branch of `LiftTheCallNow` set up: collectables back, timeline off,
// normal speed, then the same camera position 0 and list as in the branch without a timeline.
void FindingController::startGameNow() {
    GameManager& gm = *GameManager::Instance;
    Show(CollectableObjs);
    Hide(TimeLineObject);
    gm.GameNormalSpeed();
    gm.ShowHidePlayerBossCam(true, true, true);
    Hide(BossSpeakText);
    SetPosRotation(gm.CameraReff, 0);
    Show(FindingObjectsUI);
}

void FindingController::CheckFoundAll() {
    // The total to reach is the list's length: with 6 entries the fifth find returns here and the
    // sixth goes on. An empty list passes at 0.
    if (TotalObjectsFound < static_cast<int>(ObjectsFound.size())) return;
    if (EnvelopPresent) {
        ShowEnvelopStart();
    } else if (UIManager::Instance) {
        UIManager::Instance->ShowLevelCompletePage();
    }
}

void FindingController::ShowEnvelopStart() { StartSequence(ShowEnvelop()); }

eng::Task FindingController::ShowEnvelop() {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    co_await eng::Wait(2.0);
    Hide(FindingObjectsUI);
    if (gm->CameraReff && Marker(4)) {
        eng::Tween::MoveTo(gm->CameraReff.Get(), Marker(4)->Position(), 1.0f).SetEase(eng::Ease::Linear);
        eng::Tween::RotateTo(gm->CameraReff.Get(), Marker(4)->Euler(), 1.0f).SetEase(eng::Ease::Linear);
    }
    // As long as the camera move, so the prompt comes when the camera has arrived; without a
    // camera or marker 4 the wait still runs.
    co_await eng::Wait(1.0);
    Show(TapToStart2);
    Hide(gm->TableHide);
}

void FindingController::PlayEnvelopAnimation() {
    Hide(EnvolopObject);
    Hide(TapToStart2);
    Hide(FindingObjectsUI);
    Hide(GameManager::Instance->CameraReff);
    Show(EnvolopAnimParent);
    ButtonSound();
}

void FindingController::StopTimeLine1() {
    Pause(EnvolopTimeLine);
    Show(HandAnim2);
    Show(SwipeUpText);
    Show(SwipeToStart);
}

void FindingController::PlayEnvelopAnimation_1() {
    Hide(HandAnim2);
    Hide(SwipeUpText);
    Hide(SwipeToStart);
    Resume(EnvolopTimeLine);
    ButtonSound();
}

void FindingController::StopTimeLine() {
    Pause(EnvolopTimeLine);
    Hide(TapToSpeedObject);
    eng::Time::SetTimeScale(1.0f);
    Show(TapToStart);
}

void FindingController::PlayTimeLine() {
    Resume(EnvolopTimeLine);
    ButtonSound();
    // The timeline plays on while this sequence runs beside it: the bubble shows after 1 s and
    // panel 0 after 2 s.
    StartSequence(StartEnvelopANimation());
}

eng::Task FindingController::StartEnvelopANimation() {
    Hide(TapToStart);
    co_await eng::Wait(1.0);
    Show(ThinkBubble);
    co_await eng::Wait(1.0);
    ShowPanel(0);
}

void FindingController::Answered(const ObjectRef& OtherButton) {
    Hide(ThinkBubble);
    OptionPulse::HideAllOptions(OtherButton, OptionsArray);
    ButtonSound();
}

void FindingController::TakeHimDowm(ObjectRef OtherButton) {
    Answered(OtherButton);
    StartSequence(TakeDown());
}

void FindingController::LitHimGo(ObjectRef OtherButton) {
    Answered(OtherButton);
    StartSequence(LetGo());
}

eng::Task FindingController::TakeDown() {
    co_await eng::Wait(1.0);
    Show(ThinkBubble2);
    co_await eng::Wait(2.0);
    // Back to normal speed before the page, as the time scale is global and would carry over into
    // whatever comes next.
    eng::Time::SetTimeScale(1.0f);
    if (UIManager::Instance) UIManager::Instance->ShowLevelFailPage();
}

eng::Task FindingController::LetGo() {
    co_await eng::Wait(1.0);
    // The envelope's and the take-down's timeline objects go off before the let-go one shows, so
    // the scenes don't overlap.
    SetTimelineShown(EnvolopTimeLine, false);
    SetTimelineShown(TimeLine_TakeHimDown, false);
    SetTimelineShown(TimeLine_LithimGo, true);
    co_await eng::Wait(2.0);
    eng::Time::SetTimeScale(1.0f);
    if (UIManager::Instance) UIManager::Instance->ShowLevelFailPage();
}

ENG_REFLECT_IMPL(FindingController, LevelScript,
                 ENG_FIELDS(CallButton, BossMainText, FindingObjectsUI, HelpImage, CollectableObjs, TimeLineObject,
                            BossSpeakText, TapToSpeedObject, FindableObjects, ObjectsFound, HideSportsArea,
                            EnvelopPresent, EnvolopTimeLine, TimeLine_TakeHimDown, TimeLine_LithimGo, EnvolopAnimParent,
                            EnvolopObject, ThinkBubble, ThinkBubble2, TapToStart, TapToStart2, SwipeToStart, HandAnim2,
                            SwipeUpText),
                 ENG_METHODS(StartLevel, BossCalling, LiftTheCall, ShowSpeakText, ShowTapToSpeed, TapToSpeed,
                             startGameNow, CheckFoundAll, ShowEnvelopStart, PlayEnvelopAnimation, StopTimeLine1,
                             PlayEnvelopAnimation_1, StopTimeLine, PlayTimeLine, TakeHimDowm, LitHimGo))
