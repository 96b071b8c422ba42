/*
 * Runs a small prank whose `Start` branches on `Opening`: 0 shows the tap at once, 1 leaves that
 * to the timeline's pause, 2 begins play without a tap. `StartLevel` then either resumes the
 * paused timeline or opens the first stage itself, and a pick there wins after two seconds.
 */
#include "tests/play/pranks/PrankFrameTestController.h"

#include "engine/core/Reflect.h"
#include "engine/core/Statics.h"
#include "game/core/PhoneCallOpening.h"

eng::Ref<PrankFrameTestController> PrankFrameTestController::Instance;

namespace {
// Drops the static reference when the engine resets its statics, so a later game does not start
// with an old level.
const bool kReset = eng::Statics::OnReset([] { PrankFrameTestController::Instance = nullptr; });
}  // namespace

void PrankFrameTestController::Awake() { Instance = this; }

void PrankFrameTestController::Start() {
    PrankLevel::Start();
    BeginPrankLevel("", "");
    if (Opening == 0) ShowTapToStart();
    if (Opening == 2) BeginWithoutPause();
}

void PrankFrameTestController::ShowTapToStart() {
    ++TapShown;
    ShowTapToStartButton();
    AdjustAllPositions(0, 1, 2);
}

void PrankFrameTestController::StartLevel() {
    // The resumed timeline still has the stage ahead of it; opening it here too would show it a
    // second early.
    if (Opening == 1) {
        ResumeAfterTap();
        return;
    }
    BeginPlay();
    PushAnalyticsData();
    OpenFirstStage();
}

void PrankFrameTestController::OpenFirstStage() { OpenStage(0); }

void PrankFrameTestController::PickBtnClick(int index) { AnswerOfThree(OptionsArray.at(0), index, Outcome()); }

eng::Task PrankFrameTestController::Outcome() {
    ++OutcomesStarted;
    co_await eng::Wait(2.0);
    Win();
}

void PrankFrameTestController::LiftTheCall() { PrankLevel::LiftTheCall(LiftTheCallNow()); }

eng::Task PrankFrameTestController::LiftTheCallNow() { co_await PhoneCallOpening::LiftTheCallNow(BossMainText); }

ENG_REFLECT_IMPL(PrankFrameTestController, PrankLevel, ENG_FIELDS(Opening),
                 ENG_METHODS(ShowTapToStart, StartLevel, OpenFirstStage, PickBtnClick, LiftTheCall, Outcome,
                             LiftTheCallNow))
