/*
 * Leads a story through five groups: `Group1` gives way to `Group2` or `Group3`, either of these
 * to `Group4` or `Group5`, and the last answer turns those two off. The signal methods show and
 * hide lines and open the answer stages, while the answer handlers pass the sub-scene coroutines
 * to `Answer`. Only the last pair of answers and `ShowLevelComletePage` end the level, and each of
 * them saves the boss model before doing so.
 */
#include "game/levels/storyline/NewManagerController.h"

#include "engine/core/Reflect.h"
#include "engine/core/Statics.h"

eng::Ref<NewManagerController> NewManagerController::Instance;

namespace {
const bool kReset = eng::Statics::OnReset([] { NewManagerController::Instance = nullptr; });

// Model 2 is only the opening boss; the endings below save 5. The value of `groups` matches the
// highest group the sub-scenes swap in, `Group5`.
constexpr TimelineStoryMember::Variant kChoices{.bossModel = 2,
                                                .officeView = TimelineStoryMember::OfficeView::AllHidden,
                                                .startHides = TimelineStoryMember::StartHides::Nothing,
                                                .groups = 5};
}  // namespace

const TimelineStoryMember::Variant& NewManagerController::Choices() const { return kChoices; }

void NewManagerController::Awake() { Instance = this; }

// ---- signals ----

void NewManagerController::ShowBossIntroText() { Show(BossIntroText); }
void NewManagerController::HideBossIntroText() { Hide(BossIntroText); }
void NewManagerController::ShowAmazingText() { Show(AmazingText); }
void NewManagerController::HideAmazingText() { Hide(AmazingText); }
void NewManagerController::ShowDateText() { Show(DateText); }

// Also moves the story on: hiding this line opens the second answer stage at once, which the other
// hide methods do not do.
void NewManagerController::HideDateText() {
    Hide(DateText);
    ShowSecondOptions();
}

void NewManagerController::ShowSeeYouText() { Show(SeeYouText); }
void NewManagerController::HideSeeYouText() { Hide(SeeYouText); }
void NewManagerController::ShowSonText() { Show(SonSpeakText); }
void NewManagerController::ShowDaughterText() { Show(DaughterSpeakText); }
void NewManagerController::YouAreCuteToo() { Show(YouareCuteToo); }
void NewManagerController::ThankYouEvent() { Show(ThankYouObj); }
void NewManagerController::CantWaitObjEvent() { Show(CantWaitObj); }

// No answer stage of this scene restores normal speed.
void NewManagerController::ShowZeroOptions() { OpenAnswerStage(2, false, BossIntroText); }
// The stage number does not follow the method's name: zero opens stage 2, first opens 0 and second
// opens 1.
void NewManagerController::ShowFirstOptions() { OpenAnswerStage(0, false, SonSpeakText); }
void NewManagerController::ShowSecondOptions() { OpenAnswerStage(1, false, DaughterSpeakText); }

void NewManagerController::ShowLevelComletePage() {
    SaveBoss(5);
    End(true);
}

// ---- answers ----

void NewManagerController::LoveToBtnClick(ObjectRef OtherButton) { Answer(OtherButton, ShowLove()); }
void NewManagerController::LeaveMeBtnClick(ObjectRef OtherButton) { Answer(OtherButton, ShowLeaveMe()); }

// Leaves the level open after its 4 s; the story goes on when the next answer stage is opened.
eng::Task NewManagerController::ShowWalktohim() {
    Swap({Group1}, Group2);
    co_await eng::Wait(4.0);
}

eng::Task NewManagerController::ShowStay() {
    co_await eng::Wait(1.5);
    Swap({Group1}, Group3);
    co_await eng::Wait(4.0);
}

// Replaces the losing default of the base scene with a further sub-scene. Both `Group2` and
// `Group3` are turned off because either may be showing, depending on the first answer.
eng::Task NewManagerController::ShowAngry() {
    Swap({Group2, Group3}, Group5);
    co_await eng::Wait(4.0);
}

eng::Task NewManagerController::ShowThanks() {
    co_await eng::Wait(1.5);
    Swap({Group2, Group3}, Group4);
    co_await eng::Wait(4.0);
}

// No group is swapped in here, so the call only turns the last two off; the win follows 4 s later.
eng::Task NewManagerController::ShowLove() {
    Swap({Group4, Group5});
    co_await eng::Wait(4.0);
    SaveBoss(5);
    End(true);
}

// Ends like `ShowLove`, but 1 s later: 1 s before the groups go off plus 4 s after it.
eng::Task NewManagerController::ShowLeaveMe() {
    co_await eng::Wait(1.0);
    Swap({Group4, Group5});
    co_await eng::Wait(4.0);
    SaveBoss(5);
    End(true);
}

ENG_REFLECT_IMPL(NewManagerController, WalkOrStayScene,
                 ENG_FIELDS(BossIntroText, AmazingText, DateText, SeeYouText, SonSpeakText, DaughterSpeakText,
                            YouareCuteToo, ThankYouObj, CantWaitObj),
                 ENG_METHODS(ShowBossIntroText, HideBossIntroText, ShowAmazingText, HideAmazingText, ShowDateText,
                             HideDateText, ShowSeeYouText, HideSeeYouText, ShowSonText, ShowDaughterText, YouAreCuteToo,
                             ThankYouEvent, CantWaitObjEvent, ShowZeroOptions, ShowFirstOptions, ShowSecondOptions,
                             ShowLevelComletePage, LoveToBtnClick, LeaveMeBtnClick, ShowLove, ShowLeaveMe))
