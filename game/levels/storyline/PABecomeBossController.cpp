/*
 * Decides the level in two separate steps: an answer plays its branch and records itself in
 * `Index`, and the cabin sequence later turns that value into a win or a loss. The kiss and slap
 * branches therefore never call `End` themselves; the level stays open until `GoToCabinNow` is
 * signalled.
 */
#include "game/levels/storyline/PABecomeBossController.h"

#include "engine/core/Reflect.h"
#include "engine/core/Statics.h"
#include "game/core/GameManager.h"

eng::Ref<PABecomeBossController> PABecomeBossController::Instance;

namespace {
const bool kReset = eng::Statics::OnReset([] { PABecomeBossController::Instance = nullptr; });

constexpr TimelineStoryMember::Variant kChoices{
    .bossModel = 5, .chapter = 4, .gate = TimelineStoryMember::Gate::None, .startFastForward = true, .groups = 4};
}  // namespace

const TimelineStoryMember::Variant& PABecomeBossController::Choices() const { return kChoices; }

void PABecomeBossController::Awake() { Instance = this; }

// No in-game page: the scene waits for its timeline's pause.
void PABecomeBossController::FirstFrameSteps() {
    Show(Group1);
    HideAll(GameManager::Instance->CollegueChars);
}

void PABecomeBossController::ShowManagerText() { Show(ManagerText); }
void PABecomeBossController::HideManagerText() { Hide(ManagerText); }
void PABecomeBossController::ShowFirstOptions() { OpenAnswerStage(0, true); }
void PABecomeBossController::GoToCabinNow() { StartSequence(ShowCabin()); }

void PABecomeBossController::KissHimNow(ObjectRef OtherButton) { Answer(OtherButton, ShowKiss()); }
void PABecomeBossController::SlapHimNow(ObjectRef OtherButton) { Answer(OtherButton, ShowSlap()); }

eng::Task PABecomeBossController::ShowKiss() {
    co_await eng::Wait(1.5);
    Swap({Group1}, Group2);
    Index = 1;
    FastForward();
}

eng::Task PABecomeBossController::ShowSlap() {
    co_await eng::Wait(1.5);
    Swap({Group1}, Group3);
    // Marks the loss without ending the level: any value but 1 makes the cabin's final test false.
    Index = 2;
    FastForward();
}

eng::Task PABecomeBossController::ShowCabin() {
    // All three earlier groups are turned off because the cabin can follow either answer, or none,
    // with `Group1` still showing.
    Swap({Group1, Group2, Group3}, Group4);
    FastForward();
    co_await eng::Wait(4.0);
    // `Index` is read after the 4 s wait, so the value held at this moment decides: 1 gives
    // `End(true)`, 2 gives `End(false)`.
    End(Index == 1);
}

ENG_REFLECT_IMPL(PABecomeBossController, TimelineStoryMember, ENG_FIELDS(ManagerText, Index),
                 ENG_METHODS(ShowManagerText, HideManagerText, ShowFirstOptions, GoToCabinNow, KissHimNow, SlapHimNow,
                             ShowKiss, ShowSlap, ShowCabin))
