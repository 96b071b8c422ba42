/*
 * Runs a short quiz from phone call to verdict. `StartLevel` places the actors and schedules the
 * call, and `LiftTheCallNow` waits for it to finish before showing the first board. Each
 * `AnswerEntered` marks and stores one answer and moves on; after the last board it starts
 * `ShowFinalAnim`, which scores the stored answers and picks the result page. `CurrentQuestion`
 * counts from 1, while the lists count from 0.
 */
#include "game/levels/home_family_quiz/HomeworkController.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Reflect.h"
#include "engine/core/Statics.h"
#include "game/core/GameManager.h"
#include "game/core/PhoneCallOpening.h"
#include "game/core/RunGate.h"
#include "game/core/UIManager.h"

eng::Ref<HomeworkController> HomeworkController::Instance;

namespace {
const bool kReset = eng::Statics::OnReset([] { HomeworkController::Instance = nullptr; });

// Element `i` of a list, or null.
template <typename List>
auto At(const List& list, int i) -> typename List::value_type {
    // The fallback is a null reference for object lists but 0 for the integer lists, so a missing
    // answer reads as 0.
    return i >= 0 && i < static_cast<int>(list.size()) ? list[i] : typename List::value_type{};
}
}  // namespace

void HomeworkController::Awake() { Instance = this; }

void HomeworkController::Start() {
    LevelScript::Start();
    LoadControllers("Controllers/Zoda_BookTickets", "Controllers/Boss_Homework");
    // Otherwise the walk comes first and `Update` starts the level when it ends.
    if (RunGate::Passes(RunObjTemp)) StartLevel();
}

void HomeworkController::Update() {
    if (RunGate::WalkEnded(RunObjTemp)) StartLevel();
}

void HomeworkController::StartLevel() {
    if (!GameManager::Instance) return;
    PhoneCallOpening::PlaceActorsAndCamera(AllPositions, 1, 2);
    Hide(DoneEquations);
    ShowCount();
    // `ShowFinalAnim` adds to this total without clearing it, so it has to be zero before the
    // results run.
    TotalCorrectAnswer = 0;
    Invoke("BossCalling", 2.0f);
}

void HomeworkController::BossCalling() { PhoneCallOpening::BossCalling(); }

void HomeworkController::LiftTheCall() { PhoneCallOpening::LiftTheCall(*this, CallButton, LiftTheCallNow()); }

eng::Task HomeworkController::LiftTheCallNow() {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    // Everything below waits for the shared phone sequence, so the board cannot appear during the
    // call.
    co_await PhoneCallOpening::LiftTheCallNow(BossMainText, {.afterReturn = 0.5, .fade = false});
    SetEquals(gm->PlayerAnimReff, 4);
    Glide(gm->CameraReff, 3, 0.75f);
    Show(QuestionsParent);
    Show(At(HomeWorkQuestions, CurrentQuestion - 1));
    Show(CorrectWrongParent);
    SetEquals(gm->BossAnimReff, 2);
}

void HomeworkController::AnswerEntered(int number) {
    // Taken before `HideQuestion` raises the counter; the marks and the stored answer below must
    // still refer to the question just answered.
    const int k = CurrentQuestion - 1;
    if (k < 0 || k >= static_cast<int>(HomeWorkQuestions.size())) return;  // the results already run
    Show(number == At(CorrectAnswers, k) ? At(TickMarks, k) : At(WrongMarks, k));
    HideQuestion();
    if (k < static_cast<int>(EnteredAnswers.size())) EnteredAnswers[k] = number;
    // With three boards, the third answer raises the counter to 4, which is past the end, so the
    // results start instead of a fourth board.
    if (CurrentQuestion > static_cast<int>(HomeWorkQuestions.size())) {
        GetResultsBtn();
        return;
    }
    ShowCount();
    Show(At(HomeWorkQuestions, CurrentQuestion - 1));
}

// Also advances the counter, so each call moves on one question; `AnswerEntered` relies on this to
// find the next board.
void HomeworkController::HideQuestion() {
    ++CurrentQuestion;
    HideAll(HomeWorkQuestions);
}

void HomeworkController::GetResultsBtn() {
    StartSequence(ShowFinalAnim());
    ButtonSound();
}

eng::Task HomeworkController::ShowFinalAnim() {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    Hide(DoneEquations);
    Hide(DoneButton);
    Hide(QuestionCountImage);
    Show(ResultsObject);
    // The loop follows the result labels, so only answers that have an entry in this list are
    // scored.
    for (size_t i = 0; i < EnteredAnswersCorrection.size(); ++i) {
        const eng::Ref<eng::WorldLabel>& text = EnteredAnswersCorrection[i];
        const int entered = At(EnteredAnswers, static_cast<int>(i));
        const bool right = entered == At(CorrectAnswers, static_cast<int>(i));
        if (right) ++TotalCorrectAnswer;
        // Checked after scoring: an empty label entry still counts towards the total and only its
        // display is skipped.
        if (!text) continue;
        text->Text = std::to_string(entered);
        eng::GameObject& owner = text->Owner();
        if (const int child = right ? 0 : 1; child < owner.ChildCount()) owner.Child(child)->SetActive(true);
    }
    co_await eng::Wait(2.0);
    // Entered 5, 7, 9 against correct 5, 8, 9 scores 2 and passes; a score of 1 fails.
    const bool passed = TotalCorrectAnswer > 1;
    if (passed) {
        Show(ConfiteeEffect);
        Show(HappyImage);
        Show(MathsPass);
    } else {
        Show(ohNoImage);
        SetEquals(gm->BossAnimReff, 1);
        Show(MathsFail);
    }
    co_await eng::Wait(2.0);
    Hide(CorrectWrongParent);
    Hide(ohNoImage);
    Hide(HappyImage);
    // The board has been up for four seconds by now. The camera then takes two more placements,
    // and the result page follows 2.5 seconds after this one.
    SetPosRotation(gm->CameraReff, 4);
    co_await eng::Wait(2.0);
    SetPosRotation(gm->CameraReff, 5);
    co_await eng::Wait(0.5);
    if (!UIManager::Instance) co_return;
    if (passed) {
        UIManager::Instance->ShowLevelCompletePage();
    } else {
        UIManager::Instance->ShowLevelFailPage();
    }
}

void HomeworkController::ShowCount() {
    // The total is fixed text, not the size of `HomeWorkQuestions`; a different number of boards
    // needs a change here as well.
    if (QuestionCount) QuestionCount->Text = std::to_string(CurrentQuestion) + "/3";
}

ENG_REFLECT_IMPL(HomeworkController, LevelScript,
                 ENG_FIELDS(CallButton, BossMainText, HomeWorkQuestions, TickMarks, WrongMarks, ConfiteeEffect,
                            QuestionsParent, DoneEquations, DoneButton, QuestionCountImage, ResultsObject, ohNoImage,
                            HappyImage, MathsPass, MathsFail, CorrectWrongParent, CorrectAnswers, EnteredAnswers,
                            EnteredAnswersCorrection, QuestionCount, CurrentQuestion, TotalCorrectAnswer, RunObjTemp),
                 ENG_METHODS(StartLevel, BossCalling, LiftTheCall, LiftTheCallNow, HideQuestion, GetResultsBtn,
                             ShowFinalAnim))
