/*
 * Plays a short two-way scene: a spoken line, one answer stage, then a sub-scene for each answer.
 * The base scene's handlers start `ShowWalktohim` or `ShowStay` through `Answer`; both swap
 * `Group1` for their own group and finish with `End(true)`, so the choice changes what is seen but
 * not the result.
 */
#include "game/levels/storyline/ManagerKissingController.h"

#include "engine/core/Reflect.h"
#include "engine/core/Statics.h"
#include "game/core/GameManager.h"

eng::Ref<ManagerKissingController> ManagerKissingController::Instance;

namespace {
const bool kReset = eng::Statics::OnReset([] { ManagerKissingController::Instance = nullptr; });

constexpr TimelineStoryMember::Variant kChoices{
    .tapShowsIngamePage = true, .startFastForward = true, .startSkip = true};
}  // namespace

const TimelineStoryMember::Variant& ManagerKissingController::Choices() const { return kChoices; }

void ManagerKissingController::Awake() { Instance = this; }

// Without the kiss the office camera stays on at the chapter's start while both rigs end hidden.
void ManagerKissingController::OfficeViewSteps() {
    GameManager& gm = *GameManager::Instance;
    if (ManagerKissingHer) {
        // With the kiss flag set all three arguments are false and the random animation and camera
        // angle steps are left out.
        gm.ShowHidePlayerBossCam(false, false, false);
    } else {
        gm.ShowHidePlayerBossCam(true, true, true);
        gm.ShowZodaRandomAimation();
        gm.InitialCameraAngle();
    }
}

void ManagerKissingController::ShowBossLeaveText() { Show(BossSpeakLeaveText); }
void ManagerKissingController::ShowFirstOptions() { OpenAnswerStage(0, true, BossSpeakLeaveText); }

eng::Task ManagerKissingController::ShowWalktohim() {
    Swap({Group1}, Group3);
    FastForward();
    co_await eng::Wait(4.0);
    End(true);
}

// Lasts as long as the walking branch: 1.5 s before the swap plus 2.5 s of the scolding line make
// the same 4 s before the win.
eng::Task ManagerKissingController::ShowStay() {
    co_await eng::Wait(1.5);
    Swap({Group1}, Group2);
    FastForward();
    Show(PAScoldingText);
    co_await eng::Wait(2.5);
    Hide(PAScoldingText);
    End(true);
}

ENG_REFLECT_IMPL(ManagerKissingController, WalkOrStayScene,
                 ENG_FIELDS(BossSpeakLeaveText, PAScoldingText, ManagerKissingHer),
                 ENG_METHODS(ShowBossLeaveText, ShowFirstOptions))
