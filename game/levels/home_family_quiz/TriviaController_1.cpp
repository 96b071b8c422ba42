/*
 * Runs a quiz in which questions are asked in turn and scored by the buttons' two handlers. After
 * the intro, `CharDone_1` shows the panel for `CustomerIndex`. An answer goes through
 * `GiveReplayToCustomer1`, which decides whether it counts, and then `GiveReplayToCustomer2`,
 * which starts `CustomerMove` to mark it. `CustomerMove` moves `CustomerIndex` on and either asks
 * again or ends the quiz by the count in `HappyCustomers`. The steps are timed sequences running
 * side by side, so their waits have to fit together.
 */
#include "game/levels/home_family_quiz/TriviaController_1.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/core/Statics.h"
#include "engine/platform/Platform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/core/GameManager.h"
#include "game/core/LevelController.h"
#include "game/core/PlayerCharacter.h"
#include "game/core/PlayerHoldingObjects.h"
#include "game/core/RunGate.h"
#include "game/core/SoundManager.h"
#include "game/core/SoundSource.h"
#include "game/core/UIManager.h"

eng::Ref<TriviaController_1> TriviaController_1::Instance;

namespace {
const bool kReset = eng::Statics::OnReset([] { TriviaController_1::Instance = nullptr; });

constexpr float kVoiceSeconds = 1.2f;

SoundManager* Sounds() { return SoundManager::Instance.Get(); }

eng::GameObject* ParentOf(const eng::Ref<eng::GameObject>& button) { return button ? button->Parent() : nullptr; }

// The score box is the parent of the count of right answers.
void ShowScoreBox(const eng::Ref<eng::Text>& AnswersText, bool shown) {
    if (AnswersText && AnswersText->Owner().Parent()) AnswersText->Owner().Parent()->SetActive(shown);
}
}  // namespace

void TriviaController_1::Awake() { Instance = this; }

void TriviaController_1::Start() {
    LevelScript::Start();
    GameManager* gm = GameManager::Instance.Get();
    // Done before the gate is asked, so that the boss is already in place if the level has to wait
    // for the walk.
    if (gm) SetPosRotation(gm->BossParentReff, 2);
    LoadControllers("Controllers/Zoda_Trivia", "Controllers/Boss_Trivia");
    Hide(AnimateBar);
    Hide(TriviaText);
    Hide(CloseButton);
    ShowScoreBox(AnswersText, false);
    if (RunGate::Passes(RunObjTemp)) {
        StartLevel();
    } else if (gm) {
        gm->ShowHidePlayerBossCam(false, true, false);  // the boss waits in his seat through the walk
    }
}

void TriviaController_1::Update() {
    if (RunGate::WalkEnded(RunObjTemp)) StartLevel();
}

void TriviaController_1::StartLevel() {
    if (GameManager::Instance) GameManager::Instance->ShowHidePlayerBossCam(true, true, true);
    LiftTheCall();
}

// There is no call to answer here: `StartLevel` comes straight to this method, which clears the
// screen and the score and starts the intro.
void TriviaController_1::LiftTheCall() {
    GameManager* gm = GameManager::Instance.Get();
    if (UIManager::Instance) UIManager::Instance->HideAllPages();
    Show(AnimateBar);
    HappyCustomers = 0;
    Hide(CallButton);
    if (gm) {
        Hide(gm->UpgradeButtons);
        Hide(gm->UpgradeBackButton);
    }
    StartSequence(LiftTheCallNow());
    if (LevelController::Instance) LevelController::Instance->PushTheAnalytics();
    if (gm && gm->PlayerHoldings) {
        Hide(gm->PlayerHoldings->RandomPopcornBucket);
        Hide(gm->PlayerHoldings->RandomClothStitching);
    }
}

// The first question comes 4.5 s after the start: 0.5 s before the bar is shown, 2 s with it, then
// 2 s with the title and score box in view.
eng::Task TriviaController_1::LiftTheCallNow() {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    Hide(BossMainText);
    SetPosRotation(gm->CameraReff, 3);
    if (PlayerCharacter::Instance) SetPosRotation(ObjectRef(&PlayerCharacter::Instance->Owner()), 4);
    co_await eng::Wait(0.5);
    Show(AnimateBar);
    co_await eng::Wait(2.0);
    Hide(AnimateBar);
    Show(TriviaText);
    Show(CloseButton);
    ShowScoreBox(AnswersText, true);
    co_await eng::Wait(2.0);
    StartSequence(CharDone_1());
    Show(ResultMarksParent);
}

// ---- asking ----

eng::Task TriviaController_1::CharDone_1() {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    // `CustomerIndex` counts from 1, so question 1 uses panel 0 and speech child 0. Past the last
    // panel nothing is shown and the sequence just waits out its time.
    if (CustomerIndex <= static_cast<int>(OptionsArray.size())) {
        Show(CustomerSpeakParentObj);
        ShowPanel(CustomerIndex - 1);
        answeredPanel_ = nullptr;  // a panel shown again takes a new answer
        if (CustomerSpeakParentObj && CustomerIndex - 1 < CustomerSpeakParentObj->ChildCount())
            CustomerSpeakParentObj->Child(CustomerIndex - 1)->SetActive(true);
        SetEquals(gm->BossAnimReff, 1);
        SetEquals(gm->PlayerAnimReff, 2);
        PlayClip(AudioClips_Questions, "AudioClips_Questions");
    }
    // The speech is stopped on a fixed delay from the question's start, not by the answer.
    co_await eng::Wait(5.0);
    if (Sounds()) Sounds()->BossSpeakStop();
}

// The argument is ignored; `CustomerIndex` alone decides which question is asked.
void TriviaController_1::MoveCharacter(int) { StartSequence(CharDone_1()); }

// ---- answering ----

void TriviaController_1::GiveReplayToCustomer1(ObjectRef OtherButton) {
    eng::GameObject* panel = ParentOf(OtherButton);
    // Two buttons of one question share a parent, so a second tap on either finds the panel
    // already answered and is refused. A button without a parent gives no panel to compare and is
    // accepted.
    answerAccepted_ = panel == nullptr || panel != answeredPanel_;
    if (!answerAccepted_) return;
    answeredPanel_ = panel;
    // Kept for `CustomerMove`, which finds the answered panel again as this button's parent.
    OtherButtonReff = OtherButton;
    StartSequence(HideAllOptions());
    Hide(OtherButton);
    if (Sounds()) Sounds()->ButtonSound_play();
    // From the third question on, the player can no longer leave by the close button, and a close
    // popup already open is taken away.
    if (CustomerIndex >= 3) {
        if (GameManager::Instance) Hide(GameManager::Instance->TriviaClosePopup);
        Hide(CloseButton);
    }
}

void TriviaController_1::GiveReplayToCustomer2(int status) {
    if (!answerAccepted_) return;
    // Uses up the acceptance, so one accepted tap is scored once. `GiveReplayToCustomer1`
    // therefore has to run first for each answer.
    answerAccepted_ = false;
    const eng::Ref<GameManager> gm = GameManager::Instance;
    StartSequence(CustomerMove(status));
    if (Sounds()) Sounds()->ButtonSound_play();
    if (gm) {
        SetEquals(gm->BossAnimReff, 2);
        SetEquals(gm->PlayerAnimReff, 1);
    }
    PlayClip(status != 0 ? AudioClips_Correct : AudioClips_Wrong,
             status != 0 ? "AudioClips_Correct" : "AudioClips_Wrong");
}

// Clears the options after 1 s and the speech after 2 s. `CustomerMove`, started by the same
// answer, asks the next question after 0.1 + 2 + 1.5 = 3.6 s, so the clearing is over by then; a
// longer wait here could hide the new panel.
eng::Task TriviaController_1::HideAllOptions() {
    co_await eng::Wait(1.0);
    HideAll(OptionsArray);
    co_await eng::Wait(1.0);
    if (CustomerSpeakParentObj) {
        for (const auto& child : CustomerSpeakParentObj->Children()) child->SetActive(false);
    }
}

eng::Task TriviaController_1::CustomerMove(int status) {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    co_await eng::Wait(0.1);
    if (eng::GameObject* panel = ParentOf(OtherButtonReff)) {
        for (const auto& child : panel->Children()) {
            Hide(CustomerSpeakParentObj);
            // Children without an image keep their look but are still scaled with the rest.
            if (auto* image = child->GetComponent<eng::UiImage>())
                image->Sprite = status != 0 ? gm->GreenButtonImage : gm->RedButtonImage;
            // Grows for 0.5 s, holds, then shrinks from 0.75 to 0.95 s. The shrinking ends about
            // 1.05 s after the answer, close to when `HideAllOptions` hides the options at 1 s.
            eng::Tween::ScaleTo(child.get(), eng::Axis::XY, 1.15f, 0.5f).SetEase(eng::Ease::Linear);
            eng::Tween::ScaleTo(child.get(), eng::Axis::XY, 0.5f, 0.2f).SetDelay(0.75f).SetEase(eng::Ease::Linear);
        }
    }
    co_await eng::Wait(2.0);
    // Taken before `CustomerIndex` is raised below, so the mark and the status go to the question
    // just answered.
    const int slot = CustomerIndex - 1;
    eng::GameObject* marks =
        slot >= 0 && slot < static_cast<int>(ResultMarks.size()) ? ResultMarks[slot].Get() : nullptr;
    if (!marks) eng::Log::Warning(eng::Str("TriviaController_1: no `ResultMarks` slot ", slot, "; no mark shows"));
    if (status != 0) {
        if (slot >= 0 && slot < static_cast<int>(AnswersStatus.size())) AnswersStatus[slot] = 1;
        ++HappyCustomers;
        if (AnswersText) AnswersText->SetText(std::to_string(HappyCustomers));
        // In a marks slot, child 0 is the sign for a right answer and child 1 the one for a wrong
        // answer.
        if (marks && marks->ChildCount() > 0) marks->Child(0)->SetActive(true);
        Show(TickMark);
        Hide(CrossMark);
        SetEquals(gm->BossAnimReff, 3);
        SetEquals(gm->PlayerAnimReff, 3);
        if (Sounds()) Sounds()->Collected_Play();
    } else {
        if (marks && marks->ChildCount() > 1) marks->Child(1)->SetActive(true);
        Show(CrossMark);
        Hide(TickMark);
        SetEquals(gm->BossAnimReff, 4);
        SetEquals(gm->PlayerAnimReff, 4);
    }
    ++CustomerIndex;
    co_await eng::Wait(1.5);
    // The index has already moved on: with three panels, the third answer makes it 4 and the quiz
    // ends. Two right answers then win, while one or none goes to the fail page.
    if (CustomerIndex <= static_cast<int>(OptionsArray.size())) {
        StartSequence(CharDone_1());
    } else if (HappyCustomers > 1) {
        // Started on the game manager and not awaited, so the effect plays during the 3 s before
        // the gift box step.
        gm->StartSequence(gm->ShowConfiteEffect());
        Hide(gm->TriviaClosePopup);
        SetEquals(gm->BossAnimReff, 5);
        SetEquals(gm->PlayerAnimReff, 5);
        co_await eng::Wait(3.0);
        gm->GiftBoxBtnClick();
    } else {
        SetEquals(gm->BossAnimReff, 6);
        SetEquals(gm->PlayerAnimReff, 6);
        if (UIManager::Instance) UIManager::Instance->ShowLevelFailTrivia();
    }
}

// Just opens the popup; the question sequences keep running behind it.
void TriviaController_1::TriviaClosePopupClick() {
    if (GameManager::Instance) Show(GameManager::Instance->TriviaClosePopup);
    eng::Platform::Haptics().Play(eng::HapticKind::Medium);
}

void TriviaController_1::PlayClip(const std::vector<float>& clips, const char* list) {
    // The lists hold one entry per question, in the order asked. A short list or an absent audio
    // source costs the sound and leaves a warning, but the quiz goes on.
    const int index = CustomerIndex - 1;
    if (!MainAudioSource || index < 0 || index >= static_cast<int>(clips.size())) {
        eng::Log::Warning(
            eng::Str("TriviaController_1: no clip ", index, " in `", list, "` or no `MainAudioSource`; nothing plays"));
        return;
    }
    MainAudioSource->PlayTone(clips[index], kVoiceSeconds, eng::Waveform::Sine);
}

ENG_REFLECT_IMPL(TriviaController_1, LevelScript,
                 ENG_FIELDS(CallButton, BossMainText, ResultMarks, CustomerSpeakParentObj, ResultMarksParent,
                            TriviaText, TickMark, CrossMark, AnimateBar, CloseButton, AnswersText, OtherButtonReff,
                            CustomerIndex, HappyCustomers, AnswersStatus, MainAudioSource, AudioClips_Questions,
                            AudioClips_Correct, AudioClips_Wrong, RunObjTemp),
                 ENG_METHODS(StartLevel, LiftTheCall, LiftTheCallNow, CharDone_1, MoveCharacter, GiveReplayToCustomer1,
                             GiveReplayToCustomer2, CustomerMove, HideAllOptions, TriviaClosePopupClick))
