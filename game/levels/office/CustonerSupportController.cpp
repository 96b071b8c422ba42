/*
 * Walks customers through the desk in a chain of tween callbacks and timed sequences.
 * MoveCharacter starts a walk whose end calls CharDone_1, which opens the reply panel; a tap then
 * runs both GiveReplay handlers, and Reply scores it, sends the customer out and calls
 * MoveCharacter for the next one or ends the level. CustomerIndex ties the steps together: it is
 * 1-based, so customers, panels, speeches and marks are read at CustomerIndex - 1, and it moves on
 * in Reply alone.
 */
#include "game/levels/office/CustonerSupportController.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/core/Statics.h"
#include "engine/tween/Tween.h"
#include "game/core/GameManager.h"
#include "game/core/OptionPulse.h"
#include "game/core/PhoneCallOpening.h"
#include "game/core/RunGate.h"
#include "game/core/SoundSource.h"
#include "game/core/UIManager.h"

eng::Ref<CustonerSupportController> CustonerSupportController::Instance;

namespace {
// Clears the static reference when the engine resets its statics, so that it does not carry a
// level over from before the reset.
const bool kReset = eng::Statics::OnReset([] { CustonerSupportController::Instance = nullptr; });
}  // namespace

void CustonerSupportController::Awake() { Instance = this; }

void CustonerSupportController::Start() {
    LevelScript::Start();
    LoadControllers("Controllers/Zoda_Customer", "Controllers/Boss_AnimController");
    // When the gate does not pass here, the start is left to Update, which polls for the end of
    // the walk.
    if (RunGate::Passes(RunObjTemp)) StartLevel();
}

void CustonerSupportController::Update() {
    if (RunGate::WalkEnded(RunObjTemp)) StartLevel();
}

void CustonerSupportController::StartLevel() {
    if (!GameManager::Instance) return;
    PhoneCallOpening::StartLevel(*this, AllPositions);
    HappyCustomers = 0;
}

void CustonerSupportController::BossCalling() { PhoneCallOpening::BossCalling(); }

void CustonerSupportController::LiftTheCall() { PhoneCallOpening::LiftTheCall(*this, CallButton, LiftTheCallNow()); }

eng::Task CustonerSupportController::LiftTheCallNow() {
    co_await PhoneCallOpening::LiftTheCallNow(BossMainText, {.afterReturn = 1.0, .fade = true, .afterFade = 0.75});
    SitInOfficeChair();
    // The first walk: CustomerIndex starts at 1, so this sends customer 0.
    MoveCharacter(CustomerIndex - 1);
    Show(ResultMarksParent);
}

// ---- the customers ----

LevelScript::AnimatorRef CustonerSupportController::CurrentCustomer() {
    // Gives null for an index outside the list, as happens once CustomerIndex has passed the last
    // customer.
    const int i = CustomerIndex - 1;
    return i >= 0 && i < static_cast<int>(Customers.size()) ? Customers[i] : nullptr;
}

eng::GameObject* CustonerSupportController::CurrentPanel() {
    const int i = CustomerIndex - 1;
    return i >= 0 && i < static_cast<int>(OptionsArray.size()) ? OptionsArray[i].Get() : nullptr;
}

// Index is 0-based here, unlike CustomerIndex. A missing customer or desk spot is logged and no
// walk starts, so CharDone_1 is not called and no panel opens for that customer.
void CustonerSupportController::MoveCharacter(int Index) {
    if (Index < 0 || Index >= static_cast<int>(Customers.size()) || !Customers[Index] || StandPositions.empty() ||
        !StandPositions[0]) {
        eng::Log::Error(eng::Str("CustonerSupportController: no customer ", Index, " or no desk spot; nobody comes"));
        return;
    }
    eng::GameObject& customer = Customers[Index]->Owner();
    customer.SetActive(true);
    // The end of the walk is bound by method name: renaming CharDone_1 means changing this string,
    // the one in Reply and the reflected method list.
    eng::Tween::MoveTo(&customer, StandPositions[0]->Position(), 2.0f)
        .SetEase(eng::Ease::Linear)
        .OnComplete(*this, "CharDone_1");
}

void CustonerSupportController::CharDone_1() {
    // The walk out in Reply ends here too, after CustomerIndex has moved on. With three panels the
    // last customer leaves with CustomerIndex at 4, and without this test a panel and a speech
    // past the end would be asked for.
    if (CustomerIndex > static_cast<int>(OptionsArray.size())) return;
    if (const AnimatorRef customer = CurrentCustomer()) {
        TurnTo(ObjectRef(&customer->Owner()), eng::Axis::Y, 188.0f, 0.25f);
        SetEquals(customer, 1);
    }
    ShowPanel(CustomerIndex - 1);
    // Comes after ShowPanel and takes the same panel, so the latch is ready for the reply to the
    // customer now at the desk.
    latch_.Rearm(CurrentPanel());
    if (CustomerSpeakParentObj && CustomerIndex - 1 < CustomerSpeakParentObj->ChildCount())
        CustomerSpeakParentObj->Child(CustomerIndex - 1)->SetActive(true);
}

// ---- a reply: both handlers of one tap ----

void CustonerSupportController::GiveReplayToCustomer1(ObjectRef OtherButton) {
    // This handler knows its button and checks the latch with the button's parent;
    // GiveReplayToCustomer2 gets just the verdict and has to look the panel up through
    // CustomerIndex.
    if (LevelOver() || !latch_.Accept(OtherButton ? OtherButton->Parent() : nullptr)) return;
    OtherButtonReff = OtherButton;
    StartSequence(HideAllOptions());
    Hide(OtherButton);
    ButtonSound();
}

void CustonerSupportController::GiveReplayToCustomer2(bool status) {
    if (LevelOver() || !latch_.AcceptCurrent(CurrentPanel())) return;
    StartSequence(Reply(status));
    ButtonSound();
}

// Runs beside Reply: the panels go 1 s after the tap and the speeches 2 s after it. The next
// customer's speech comes later than that, after Reply's own waits and a 2 s walk.
eng::Task CustonerSupportController::HideAllOptions() {
    co_await eng::Wait(1.0);
    HideAll(OptionsArray);
    co_await eng::Wait(1.0);
    if (!CustomerSpeakParentObj) co_return;
    for (const auto& child : CustomerSpeakParentObj->Children()) child->SetActive(false);
}

eng::Task CustonerSupportController::Reply(bool status) {
    // The short wait lets GiveReplayToCustomer1 store OtherButtonReff first, whichever of the two
    // handlers the tap calls first.
    co_await eng::Wait(0.1);
    const AnimatorRef customer = CurrentCustomer();
    const int i = CustomerIndex - 1;
    eng::GameObject* panel = OtherButtonReff ? OtherButtonReff->Parent() : nullptr;
    // Without a stored button there are no passes, so the customer shows no reaction, but the
    // reply is still scored below.
    const int buttons = panel ? panel->ChildCount() : 0;
    for (int b = 0; b < buttons; ++b) {
        OptionPulse::PulseButton(panel->Child(b));  // one button after the other, 2 s apart
        co_await eng::Wait(2.0);
        // Runs in each pass of the loop, but the later passes set the same states again. A good
        // reply hides speech children 0 and 1 and shows child 3.
        if (status) {
            SetEquals(customer, 2);
            if (CustomerSpeakParentObj && i < CustomerSpeakParentObj->ChildCount()) {
                eng::GameObject* speech = CustomerSpeakParentObj->Child(i);
                for (int c = 0; c < speech->ChildCount(); ++c) {
                    if (c == 0 || c == 1) speech->Child(c)->SetActive(false);
                    if (c == 3) speech->Child(c)->SetActive(true);
                }
            }
        } else {
            SetEquals(customer, 3);
        }
    }
    const ObjectRef mark = i < static_cast<int>(ResultMarks.size()) ? ResultMarks[i] : nullptr;
    if (status) ++HappyCustomers;
    // The count test matches the child wanted: a good reply needs at least one child, a bad one at
    // least two.
    if (mark && mark->ChildCount() > (status ? 0 : 1)) mark->Child(status ? 0 : 1)->SetActive(true);
    co_await eng::NextFrame();
    if (customer && StandPositions.size() > 1 && StandPositions[1]) {
        SetEquals(customer, 4);
        eng::Tween::MoveTo(&customer->Owner(), StandPositions[1]->Position(), 2.0f)
            .SetEase(eng::Ease::Linear)
            .OnComplete(*this, "CharDone_1");
        TurnTo(ObjectRef(&customer->Owner()), eng::Axis::Y, 90.0f, 0.25f);
    }
    // Has to come before MoveCharacter and before the walk out ends, since both rely on the new
    // number. The number of panels, not of customers, decides when the level is over: with three
    // panels the third reply makes this 4 and the end page follows.
    ++CustomerIndex;
    if (CustomerIndex <= static_cast<int>(OptionsArray.size())) {
        MoveCharacter(CustomerIndex - 1);
        co_return;
    }
    if (!UIManager::Instance) {
        eng::Log::Error("CustonerSupportController: no UIManager in the scene; the level end is not shown");
        co_return;
    }
    if (HappyCustomers >= 2)
        UIManager::Instance->ShowLevelCompletePage();
    else
        UIManager::Instance->ShowLevelFailPage();
}

void CustonerSupportController::PlauAudioNow(int Index) {
    // Index is 1-based: 1 plays entry 0, and 0 or a number past the list plays nothing. The
    // entries are frequencies set on the one source, so a new call changes the tone of that
    // source.
    if (!MainAudioSource || Index < 1 || Index > static_cast<int>(AudioClips_Level.size())) return;
    MainAudioSource->Frequency = AudioClips_Level[Index - 1];
    MainAudioSource->Play();
}

ENG_REFLECT_IMPL(CustonerSupportController, LevelScript,
                 ENG_FIELDS(DogAdoptedNow, CallButton, BossMainText, StandPositions, Customers, ResultMarks,
                            CustomerSpeakParentObj, ResultMarksParent, OtherButtonReff, CustomerIndex, HappyCustomers,
                            MainAudioSource, AudioClips_Level, RunObjTemp),
                 ENG_METHODS(StartLevel, BossCalling, LiftTheCall, MoveCharacter, CharDone_1, GiveReplayToCustomer1,
                             GiveReplayToCustomer2, PlauAudioNow))
