/*
 * Leads from two manager lines to a choice between a kiss and a slap. The show and hide methods
 * drive the lines, ShowFirstOptions opens the panel, and each answer starts a task that swaps the
 * scene group, fast-forwards and ends the level itself. The two tasks differ only in the group
 * shown and the result.
 */
#include "game/levels/storyline/BossHuwaiController.h"

#include "engine/core/Reflect.h"
#include "engine/core/Statics.h"

eng::Ref<BossHuwaiController> BossHuwaiController::Instance;

namespace {
const bool kReset = eng::Statics::OnReset([] { BossHuwaiController::Instance = nullptr; });

constexpr TimelineStoryMember::Variant kChoices{.bossModel = 5, .chapterCamera = true, .tapFastForward = true};
}  // namespace

const TimelineStoryMember::Variant& BossHuwaiController::Choices() const { return kChoices; }

void BossHuwaiController::Awake() { Instance = this; }

void BossHuwaiController::ShowManagerText() { Show(ManagerText); }
void BossHuwaiController::HideManagerText() { Hide(ManagerText); }

void BossHuwaiController::ShowManagerText2() {
    // Closes the first line itself, so the two never overlap even when HideManagerText was not
    // called.
    Hide(ManagerText);
    Show(ManagerText2);
}

void BossHuwaiController::HideManagerText2() { Hide(ManagerText2); }
void BossHuwaiController::ShowFirstOptions() { OpenAnswerStage(0, true, ManagerText2); }

void BossHuwaiController::KissHimNow(ObjectRef OtherButton) { Answer(OtherButton, ShowKiss()); }
void BossHuwaiController::SlapHimNow(ObjectRef OtherButton) { Answer(OtherButton, ShowSlap()); }

eng::Task BossHuwaiController::ShowKiss() {
    co_await eng::Wait(1.5);
    Swap({Group1}, Group2);
    FastForward();
    // Gives the new group 4 s on screen before the result. Counting the pause before the swap, End
    // comes 1.5 + 4.0 = 5.5 s after the task starts.
    co_await eng::Wait(4.0);
    End(true);
}

eng::Task BossHuwaiController::ShowSlap() {
    co_await eng::Wait(1.5);
    Swap({Group1}, Group3);
    FastForward();
    co_await eng::Wait(4.0);
    End(false);
}

ENG_REFLECT_IMPL(BossHuwaiController, TimelineStoryMember, ENG_FIELDS(ManagerText, ManagerText2),
                 ENG_METHODS(ShowManagerText, HideManagerText, ShowManagerText2, HideManagerText2, ShowFirstOptions,
                             KissHimNow, SlapHimNow, ShowKiss, ShowSlap))
