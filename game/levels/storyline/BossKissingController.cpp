/*
 * Stages a spoken scene in which three lines lead to walking over or staying. Closing the wife's
 * line also opens the answers, so that one call moves the story on. The two outcome tasks override
 * those of WalkOrStayScene, which is why no answer handlers appear here.
 */
#include "game/levels/storyline/BossKissingController.h"

#include "engine/core/Reflect.h"
#include "engine/core/Statics.h"
#include "game/core/GameManager.h"

eng::Ref<BossKissingController> BossKissingController::Instance;

namespace {
const bool kReset = eng::Statics::OnReset([] { BossKissingController::Instance = nullptr; });

constexpr TimelineStoryMember::Variant kChoices{
    .officeView = TimelineStoryMember::OfficeView::Untouched, .startFastForward = true, .startSkip = true};
}  // namespace

const TimelineStoryMember::Variant& BossKissingController::Choices() const { return kChoices; }

void BossKissingController::Awake() { Instance = this; }

void BossKissingController::OfficeViewSteps() {
    // The variant leaves the office view untouched, so this hook is where the camera can go off,
    // and only when the level sets HideCamera.
    if (HideCamera) Hide(GameManager::Instance->CameraReff);
}

void BossKissingController::ShowBossIntroText() { Show(BossIntroText); }
void BossKissingController::HideBossIntroText() { Hide(BossIntroText); }

void BossKissingController::ShowPaText() {
    Hide(BossIntroText);
    Show(PaText);
}

void BossKissingController::HidePaText() { Hide(PaText); }

// The wife's line, not the answer panel, brings the normal speed back.
void BossKissingController::ShowWifeText() {
    NormalSpeed();
    Show(WifeText);
}

void BossKissingController::HideWifeText() {
    Hide(WifeText);
    ShowFirstOptions();
}

// False because ShowWifeText has already restored normal speed. The other story levels that pass
// true have no such earlier step.
void BossKissingController::ShowFirstOptions() { OpenAnswerStage(0, false); }

eng::Task BossKissingController::ShowWalktohim() {
    // Unlike ShowStay, this swaps at once with no lead-in. The line is up for 2 s and the loss
    // follows 2 s later, at 4.0 s, against 1.5 + 3.0 + 1.0 = 5.5 s for the win.
    Swap({Group1}, Group3);
    Show(PAText_SendHer);
    co_await eng::Wait(2.0);
    Hide(PAText_SendHer);
    co_await eng::Wait(2.0);
    End(false);
}

eng::Task BossKissingController::ShowStay() {
    co_await eng::Wait(1.5);
    Swap({Group1}, Group2);
    Show(PAText_Lie);
    co_await eng::Wait(3.0);
    Hide(PAText_Lie);
    co_await eng::Wait(1.0);
    End(true);
}

ENG_REFLECT_IMPL(BossKissingController, WalkOrStayScene,
                 ENG_FIELDS(BossIntroText, PaText, WifeText, PAText_Lie, PAText_SendHer, HideCamera),
                 ENG_METHODS(ShowBossIntroText, HideBossIntroText, ShowPaText, HidePaText, ShowWifeText, HideWifeText,
                             ShowFirstOptions))
