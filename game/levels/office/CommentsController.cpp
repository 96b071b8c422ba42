/*
 * Steps through the comments by one 1-based counter, CustomerIndex, which picks the panel, the
 * speech bubble, the mark and the reply text at CustomerIndex - 1. The run gate starts the level,
 * the call leads to OpenComments, and CharDone_1 shows a comment. A reply then starts two
 * coroutines side by side: HideAllOptions clears the old comment while CustomerMove scores it,
 * advances the counter and either schedules CharDone_1 again or ends the level. Their waits are
 * fitted to each other, so change them together. HappyCustomers carries the score to the win test.
 */
#include "game/levels/office/CommentsController.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/core/Statics.h"
#include "engine/platform/Platform.h"
#include "game/core/BossHoldingObjects.h"
#include "game/core/GameManager.h"
#include "game/core/OptionPulse.h"
#include "game/core/PhoneCallOpening.h"
#include "game/core/RunGate.h"
#include "game/core/SoundManager.h"
#include "game/core/StandardFirstStage.h"
#include "game/core/UIManager.h"
#include "game/core/changeAlpha.h"

eng::Ref<CommentsController> CommentsController::Instance;

namespace {
const bool kReset = eng::Statics::OnReset([] { CommentsController::Instance = nullptr; });
}

void CommentsController::Awake() { Instance = this; }

void CommentsController::Start() {
    LevelScript::Start();
    LoadControllers("Controllers/Zoda_JustCall", "Controllers/Boss_Calling");
    if (RunGate::Passes(RunObjTemp)) StartLevel();
}

void CommentsController::Update() {
    if (RunGate::WalkEnded(RunObjTemp)) StartLevel();
}

void CommentsController::StartLevel() {
    GameManager* gm = GameManager::Instance.Get();
    if (!gm) return;
    HappyCustomers = 0;
    StandardFirstStage();
    if (gm->BossHoldings) Show(gm->BossHoldings->TelephoneHand);
    SetPosRotation(gm->PlayerParentReff, 1);
    // Invoke finds the method by this string, so BossCalling must stay in the ENG_METHODS list
    // below under the same name.
    Invoke("BossCalling", 2.0f);
}

void CommentsController::BossCalling() { PhoneCallOpening::BossCalling(); }

void CommentsController::LiftTheCall() {
    PhoneCallOpening::LiftTheCall(*this, CallButton, LiftTheCallNow());
    HappyCustomers = 0;
}

eng::Task CommentsController::LiftTheCallNow() {
    co_await PhoneCallOpening::LiftTheCallNow(BossMainText, {.afterReturn = 1.0, .fade = true, .afterFade = 0.75});
    co_await OpenComments(0.0);
}

eng::Task CommentsController::OpenComments(double afterFade) {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    // Zero means the fade is already done: the phone opening fades by itself and passes 0.0, while
    // the boss form passes 0.75 and gets the fade, the cleared text and the skip button here.
    if (afterFade > 0) {
        if (changeAlpha::Instance) changeAlpha::Instance->FadeInStart();
        co_await eng::Wait(afterFade);
        Hide(BossMainText);
        Show(gm->SkipButton);
    }
    SetPosRotation(gm->CameraReff, 3);
    StartSequence(CharDone_1(0.0f));
    Show(ResultMarksParent);
    co_await eng::Wait(0.5);
}

// ---- one comment ----

eng::Task CommentsController::CharDone_1(float time) {
    if (time > 0) co_await eng::Wait(time);
    if (CustomerIndex > static_cast<int>(OptionsArray.size())) co_return;
    Show(CustomerSpeakParentObj);
    ShowPanel(CustomerIndex - 1);
    // The latch is rearmed on the panel just shown, so that its replies count at this showing.
    latch_.Rearm(CurrentPanel());
    if (CustomerSpeakParentObj && CustomerIndex - 1 < CustomerSpeakParentObj->ChildCount())
        CustomerSpeakParentObj->Child(CustomerIndex - 1)->SetActive(true);
}

eng::GameObject* CommentsController::CurrentPanel() {
    // With three panels, CustomerIndex 3 gives OptionsArray[2] and 4, the value after the last
    // reply, gives null.
    const int i = CustomerIndex - 1;
    return i >= 0 && i < static_cast<int>(OptionsArray.size()) ? OptionsArray[i].Get() : nullptr;
}

void CommentsController::MoveCharacter(int) { StartSequence(CharDone_1(0.0f)); }

void CommentsController::GiveReplayToCustomer1(ObjectRef OtherButton) {
    if (LevelOver()) return;
    // This handler knows the button and checks the panel through its parent; GiveReplayToCustomer2
    // gets only a status and checks the current panel instead.
    if (!latch_.Accept(OtherButton ? OtherButton->Parent() : nullptr)) return;
    OtherButtonReff = OtherButton;
    StartSequence(HideAllOptions());
    Hide(OtherButton);
    ButtonSound();
}

void CommentsController::GiveReplayToCustomer2(int status) {
    if (LevelOver()) return;
    if (!latch_.AcceptCurrent(CurrentPanel())) return;
    StartSequence(CustomerMove(status));
    ButtonSound();
    if (SoundManager::Instance) SoundManager::Instance->BossSpeakStop();
}

eng::Task CommentsController::CustomerMove(int status) {
    // The frame's wait lets GiveReplayToCustomer1 store the pressed button first, whichever
    // handler the button calls first.
    co_await eng::NextFrame();
    OptionPulse::Pulse(OtherButtonReff);
    // Taken before CustomerIndex moves on, so the marks and texts below belong to the answered
    // comment.
    const int i = CustomerIndex - 1;
    const auto entry = [i](const ObjectList& list) { return i < static_cast<int>(list.size()) ? list[i] : nullptr; };
    const ObjectRef mark = entry(ResultMarks);
    if (status != 0) {
        if (i < static_cast<int>(AnswersStatus.size())) AnswersStatus[i] = 1;
        ++HappyCustomers;
        if (AnswersText) AnswersText->SetText(std::to_string(HappyCustomers));
        if (mark && mark->ChildCount() > 0) mark->Child(0)->SetActive(true);
        Show(entry(ReplyCorrectText));
        if (SoundManager::Instance) SoundManager::Instance->Collected_Play();
    } else {
        if (mark && mark->ChildCount() > 1) mark->Child(1)->SetActive(true);
        Show(entry(ReplyWrongText));
    }
    ++CustomerIndex;
    co_await eng::NextFrame();
    if (CustomerIndex <= static_cast<int>(OptionsArray.size())) {
        // HideAllOptions switches the bubbles off 2.0 s after the press; 2.05 s brings the next
        // one in just after that. A shorter wait would let the new bubble be hidden with the old.
        StartSequence(CharDone_1(2.05f));
        co_return;
    }
    co_await eng::NextFrame();
    if (!UIManager::Instance) {
        eng::Log::Error("CommentsController: no UIManager in the scene; the level end is not shown");
        co_return;
    }
    if (HappyCustomers > 1) {
        if (GameManager* gm = GameManager::Instance.Get()) gm->StartSequence(gm->ShowConfiteEffect());
        UIManager::Instance->ShowLevelCompletePage();
    } else {
        UIManager::Instance->ShowLevelFailPage();
    }
}

eng::Task CommentsController::HideAllOptions() {
    co_await eng::Wait(1.0);
    HideAll(OptionsArray);
    co_await eng::Wait(1.0);
    if (!CustomerSpeakParentObj) co_return;
    // CustomerMove has already advanced the counter during the two seconds, so a number past the
    // list means that the last comment was answered and the whole parent can go.
    if (CustomerIndex > static_cast<int>(OptionsArray.size())) Hide(CustomerSpeakParentObj);
    for (const auto& child : CustomerSpeakParentObj->Children()) child->SetActive(false);
}

void CommentsController::TriviaClosePopupClick() {
    if (GameManager::Instance) Show(GameManager::Instance->TriviaClosePopup);
    eng::Platform::Haptics().Play(eng::HapticKind::Light);
}

ENG_REFLECT_IMPL(CommentsController, LevelScript,
                 ENG_FIELDS(CallButton, BossMainText, ResultMarks, CustomerSpeakParentObj, ResultMarksParent,
                            AnswersText, ReplyCorrectText, ReplyWrongText, OtherButtonReff, CustomerIndex,
                            HappyCustomers, AnswersStatus, RunObjTemp),
                 ENG_METHODS(StartLevel, BossCalling, LiftTheCall, GiveReplayToCustomer1, GiveReplayToCustomer2,
                             MoveCharacter, TriviaClosePopupClick))
