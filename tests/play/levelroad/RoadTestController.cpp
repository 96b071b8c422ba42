/*
 * Takes a test level from its opening to one of its two ends, handing each opening to a shared
 * helper and running the answer stages itself. Start opens the level when the run gate passes;
 * otherwise Update opens it once the gate reports that the walk has ended. The phone-call and
 * tap-to-start openings pass on ShowGameView, which brings up the first options. A right first
 * answer opens the second stage, while the other answers schedule a level end by name. The
 * counters go up along this path, so a test can see how far the level got.
 */
#include "tests/play/levelroad/RoadTestController.h"

#include "engine/core/Reflect.h"
#include "engine/core/Statics.h"
#include "game/core/GameManager.h"
#include "game/core/LevelController.h"
#include "game/core/OptionPulse.h"
#include "game/core/PhoneCallOpening.h"
#include "game/core/RunGate.h"
#include "game/core/SoundManager.h"
#include "game/core/TapToStartOpening.h"
#include "game/core/TimelineStoryLevel.h"
#include "game/core/UIManager.h"

eng::Ref<RoadTestController> RoadTestController::Instance;

namespace {
// Instance is static and would outlive a run, so a statics reset clears it.
const bool kReset = eng::Statics::OnReset([] { RoadTestController::Instance = nullptr; });
// The numbers repeat the enum's values in the header. A new opening needs an entry here and a case
// in StartLevel.
const bool kOpeningNames = eng::RegisterEnumNames<RoadTestController::Opening>(
    "Opening", {{"PhoneCall", 0}, {"TapToStart", 1}, {"Timeline", 2}});

void ButtonSound() {
    if (SoundManager::Instance) SoundManager::Instance->ButtonSound_play();
}
}  // namespace

void RoadTestController::Awake() { Instance = this; }

DirectUpgrade RoadTestController::Upgrade() const {
    return {
        .form = DirectUpgradeForm, .clearsFlag = ClearsDirectUpgrade, .detourWhenWalkDue = DirectUpgradeWhenWalkDue};
}

void RoadTestController::Start() {
    if (RunGate::Passes(RunObjTemp, Upgrade())) StartLevel();
}

void RoadTestController::Update() {
    // StartLevel has no guard against a repeat, so a second opening would show in LevelsOpened.
    if (RunGate::WalkEnded(RunObjTemp)) StartLevel();
}

void RoadTestController::StartLevel() {
    ++LevelsOpened;
    switch (LevelOpening) {
        case Opening::PhoneCall: PhoneCallOpening::StartLevel(*this, AllPositions, Upgrade()); break;
        case Opening::TapToStart: TapToStartOpening::StartLevel(*this, AllPositions, TapToStartDelay); break;
        case Opening::Timeline: TimelineStoryLevel::StartLevel(Group1); break;
    }
}

void RoadTestController::BossCalling() { PhoneCallOpening::BossCalling(); }

void RoadTestController::LiftTheCall() { PhoneCallOpening::LiftTheCall(*this, CallButton, LiftTheCallNow()); }

eng::Task RoadTestController::LiftTheCallNow() {
    // The call's own steps finish before the game view begins, so the options' delay counts from
    // the end of the call sequence.
    co_await PhoneCallOpening::LiftTheCallNow(BossMainText);
    co_await ShowGameView();
}

void RoadTestController::ShowTapToStart() { TapToStartOpening::ShowTapToStart(); }

void RoadTestController::TapToStartClick() {
    if (LevelOpening == Opening::Timeline) {
        // The timeline opening has no game view to follow it, so it gets an empty task where the
        // other openings get ShowGameView.
        TimelineStoryLevel::TapToStartClick(*this, PlayableDir_1.Get(), eng::Task{});
    } else {
        TapToStartOpening::TapToStartClick(*this, ShowGameView());
    }
}

void RoadTestController::PauseNow() { TimelineStoryLevel::PauseNow(PlayableDir_1.Get()); }

eng::Task RoadTestController::ShowGameView() {
    GameManager::Instance->ShowFastForwardBtn();
    co_await eng::Wait(1.0);
    ShowFirstOptions();
}

void RoadTestController::ShowFirstOptions() {
    // A level without a first option group still goes on to normal speed.
    if (!OptionsArray.empty() && OptionsArray[0]) OptionsArray[0]->SetActive(true);
    GameManager::Instance->GameNormalSpeed();
}

void RoadTestController::RightFirstBtnClick(eng::Ref<eng::GameObject> OtherButton) {
    OptionPulse::HideAllOptions(OtherButton, OptionsArray);
    StartSequence(OpenSecondStage());
    ButtonSound();
}

void RoadTestController::WrongFirstBtnClick(eng::Ref<eng::GameObject> OtherButton) {
    OptionPulse::HideAllOptions(OtherButton, OptionsArray);
    ++LostOutcomes;
    // The method is found by its name, so this string has to follow a rename of ShowLF. The loss
    // is counted at the tap and the level end only 2 s later, so a test can tell the two moments
    // apart.
    Invoke("ShowLF", 2.0f);
    ButtonSound();
}

eng::Task RoadTestController::OpenSecondStage() {
    co_await eng::Wait(1.5);
    if (OptionsArray.size() > 1 && OptionsArray[1]) OptionsArray[1]->SetActive(true);
    GameManager::Instance->GameNormalSpeed();
    // Counted even when the level has no second group: the counter tells that the stage was
    // reached, not that options were shown.
    ++StageTwoOpened;
}

void RoadTestController::RightSecondBtnClick(eng::Ref<eng::GameObject> OtherButton) {
    OptionPulse::HideAllOptions(OtherButton, OptionsArray);
    ++WonOutcomes;
    // A win ends after 0.5 s, a loss after 2 s.
    Invoke("ShowLC", 0.5f);
    ButtonSound();
}

void RoadTestController::WrongSecondBtnClick(eng::Ref<eng::GameObject> OtherButton) {
    OptionPulse::HideAllOptions(OtherButton, OptionsArray);
    ++LostOutcomes;
    Invoke("ShowLF", 2.0f);
    ButtonSound();
}

void RoadTestController::ShowLC() {
    ++LevelEndCalls;
    UIManager::Instance->ShowLevelCompletePage();
}

void RoadTestController::ShowLF() {
    ++LevelEndCalls;
    UIManager::Instance->ShowLevelFailPage();
}

ENG_REFLECT_IMPL(RoadTestController, eng::Behaviour,
                 ENG_FIELDS(LevelOpening, TapToStartDelay, DirectUpgradeForm, ClearsDirectUpgrade,
                            DirectUpgradeWhenWalkDue, AllPositions, OptionsArray, CallButton, BossMainText,
                            PlayableDir_1, Group1),
                 ENG_METHODS(StartLevel, BossCalling, LiftTheCall, ShowTapToStart, TapToStartClick, PauseNow,
                             ShowFirstOptions, RightFirstBtnClick, WrongFirstBtnClick, RightSecondBtnClick,
                             WrongSecondBtnClick, ShowLC, ShowLF))
