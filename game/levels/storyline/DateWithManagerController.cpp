/*
 * Runs a date in which the chosen place decides the music at once and the ending later.
 * ChoosePlace stores the choice in Index_Beach and moves from Group1 to Group2; the closing
 * signal, ShowManagerText2, then reads it and starts the beach or cafe ending. The think, angry
 * and check answers are separate sequences that start from Group1 and do not touch the stored
 * place.
 */
#include "game/levels/storyline/DateWithManagerController.h"

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/core/Statics.h"

eng::Ref<DateWithManagerController> DateWithManagerController::Instance;

namespace {
const bool kReset = eng::Statics::OnReset([] { DateWithManagerController::Instance = nullptr; });

// Four groups are needed because the cafe ending has its own, Group4, beside the beach's Group3.
constexpr TimelineStoryMember::Variant kChoices{.bossModel = 5,
                                                .officeView = TimelineStoryMember::OfficeView::AllHidden,
                                                .gate = TimelineStoryMember::Gate::NeedsWalkObject,
                                                .startHides = TimelineStoryMember::StartHides::Doors,
                                                .startFastForward = true,
                                                .startSkip = true,
                                                .groups = 4};
}  // namespace

const TimelineStoryMember::Variant& DateWithManagerController::Choices() const { return kChoices; }

void DateWithManagerController::Awake() { Instance = this; }

void DateWithManagerController::ShowManagerText() { Show(ManagerText); }
void DateWithManagerController::HideManagerText() { Hide(ManagerText); }
// The date's closing signal: it plays the ending, and shows no line of its own.
void DateWithManagerController::ShowManagerText2() { ShowBeachOrCafe(); }
void DateWithManagerController::HideManagerText2() { Hide(ManagerText2); }
// Both signals open the same panel, the date place.
void DateWithManagerController::ShowFirstOptions() { OpenAnswerStage(1, true); }
void DateWithManagerController::ShowSecondOptions() { OpenAnswerStage(1, true); }

void DateWithManagerController::GoToBeach(ObjectRef OtherButton) { ChoosePlace(OtherButton, 1); }
void DateWithManagerController::GoToCafe(ObjectRef OtherButton) { ChoosePlace(OtherButton, 2); }

// Expects `index` to be 1 or more, because the clip is found at index - 1. It does its work
// immediately instead of passing a sequence to Answer, so it hides the options and plays the
// button sound itself.
void DateWithManagerController::ChoosePlace(ObjectRef OtherButton, int index) {
    HideAllOptions(OtherButton);
    Index_Beach = index;
    Swap({Group1}, Group2);
    const int clip = index - 1;
    // The beach (1) uses clip 0 and the cafe (2) clip 1. With a single clip in the list the cafe
    // fails the test, 1 < 1, and only a warning is logged: the choice itself stands.
    if (MainAudioSource && clip < static_cast<int>(AudioClips_Level.size())) {
        MainAudioSource->PlayTone(AudioClips_Level[clip], MainAudioSource->Seconds, MainAudioSource->Wave);
    } else {
        eng::Log::Warning(eng::Str("DateWithManagerController: no music ", clip, " in `AudioClips_Level`"));
    }
    ButtonSound();
}

void DateWithManagerController::IWillThink(ObjectRef OtherButton) { Answer(OtherButton, ShowThink()); }
void DateWithManagerController::GetAngryOnHer(ObjectRef OtherButton) { Answer(OtherButton, ShowAngry()); }
void DateWithManagerController::CheckHerStatus(ObjectRef OtherButton) { Answer(OtherButton, CheckHer()); }

eng::Task DateWithManagerController::ShowThink() {
    co_await eng::Wait(1.5);
    // Ends without a result. It leaves Group2 on, the same group ChoosePlace switches to.
    Swap({Group1}, Group2);
}

eng::Task DateWithManagerController::ShowAngry() {
    co_await eng::Wait(1.5);
    Swap({Group1}, Group2);
    FastForward();
    co_await eng::Wait(3.0);
    Show(ManagerText);
    co_await eng::Wait(1.0);
    // The result is called while the manager's line is still up. End comes at 1.5 + 3.0 + 1.0 =
    // 5.5 s, and the line is hidden 2 s after it.
    End(false);
    co_await eng::Wait(2.0);
    Hide(ManagerText);
}

eng::Task DateWithManagerController::CheckHer() {
    co_await eng::Wait(1.5);
    Swap({Group1}, Group3);
    Show(ManagerText2);
    FastForward();
    co_await eng::Wait(2.0);
    // Same overlap as in ShowAngry, but shorter: the win comes at 3.5 s and the line goes at 4.5
    // s.
    End(true);
    co_await eng::Wait(1.0);
    Hide(ManagerText2);
}

// Only 1 selects the beach, and every other value falls to the cafe. ChoosePlace therefore has to
// run before this signal arrives.
void DateWithManagerController::ShowBeachOrCafe() { StartSequence(Index_Beach == 1 ? ShowBeach() : ShowCafe()); }

eng::Task DateWithManagerController::ShowBeach() {
    // Starts from Group2, which ChoosePlace switched on, not from Group1 as the answer sequences
    // do. There is no lead-in pause, so the beach is won after 4.0 s and the cafe after 2.5 s.
    Swap({Group2}, Group3);
    FastForward();
    co_await eng::Wait(4.0);
    End(true);
}

eng::Task DateWithManagerController::ShowCafe() {
    Swap({Group2}, Group4);
    FastForward();
    co_await eng::Wait(2.5);
    End(true);
}

ENG_REFLECT_IMPL(DateWithManagerController, TimelineStoryMember,
                 ENG_FIELDS(ManagerText, ManagerText2, MainAudioSource, AudioClips_Level, Index_Beach),
                 ENG_METHODS(ShowManagerText, HideManagerText, ShowManagerText2, HideManagerText2, ShowFirstOptions,
                             ShowSecondOptions, GoToBeach, GoToCafe, IWillThink, GetAngryOnHer, CheckHerStatus,
                             ShowThink, ShowAngry, CheckHer, ShowBeachOrCafe, ShowBeach, ShowCafe))
