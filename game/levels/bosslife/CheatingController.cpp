/*
 * Plays the wife's video call as a chain of timed sequences joined by button presses. Start places
 * the cast and schedules the tap to start, which runs `CheatingProcess` up to the ringing call;
 * lifting it opens panel 0. An answer then goes through `Answer` into either `ShowOtherOptions`,
 * which brings the next line and panel, or `CloseConversation`, which brings the last line and the
 * result page. No state records the branch: it lives in the line and panel numbers the answer
 * methods pass on.
 */
#include "game/levels/bosslife/CheatingController.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/core/Statics.h"
#include "engine/tween/Tween.h"
#include "game/core/GameManager.h"
#include "game/core/OptionPulse.h"
#include "game/core/TapToStartOpening.h"
#include "game/core/UIManager.h"

eng::Ref<CheatingController> CheatingController::Instance;

namespace {
// The constant exists only for its initialiser, which registers the reset, so no stale level stays
// in the static reference afterwards.
const bool kReset = eng::Statics::OnReset([] { CheatingController::Instance = nullptr; });
}  // namespace

void CheatingController::Awake() { Instance = this; }

void CheatingController::Start() {
    LevelScript::Start();
    LoadControllers("Controllers/Zoda_Cheating", "Controllers/Boss_Cheating");
    const eng::Ref<GameManager> gm = GameManager::Instance;
    // Without a game manager nothing below runs, so the tap to start is not scheduled either.
    if (!gm) return;
    Show(GirlFriend);
    SetPosRotation(gm->CameraReff, 0);
    SetPosRotation(gm->PlayerParentReff, 3);
    SetEquals(gm->BossAnimReff, 7);
    SetPosRotation(gm->BossParentReff, 1);
    // The method is named by a string here, so renaming it means changing this literal as well as
    // the reflected list at the end.
    Invoke("ShowTapToStart", 1.5f);
    if (UIManager::Instance) UIManager::Instance->ShowIngamePage();
}

void CheatingController::ShowTapToStart() { TapToStartOpening::ShowTapToStart(); }

void CheatingController::TapToStartClick() { TapToStartOpening::TapToStartClick(*this, CheatingProcess()); }

void CheatingController::StartLevel() { StartSequence(CheatingProcess()); }

// The waits add up to 10.3 s at normal speed, from the tap to the ringing call. Moves and turns
// run alongside the waits, so changing a duration means checking the wait that follows it.
eng::Task CheatingController::CheatingProcess() {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    co_await eng::Wait(0.1);
    Show(gm->SkipButton);
    Glide(gm->CameraReff, 5, 1.0f);
    co_await eng::Wait(0.5);
    gm->ShowFastForwardBtn();
    co_await eng::Wait(0.5);
    MoveToMarker(gm->PlayerParentReff, 4, 0.01f);
    co_await eng::Wait(0.6);
    SetPosRotation(gm->CameraReff, 6);
    MoveToMarker(gm->PlayerParentReff, 4, 0.5f);
    SetEquals(gm->BossAnimReff, 8);
    if (gm->BossParentReff) gm->BossParentReff->SetEuler({0.0f, 90.0f, 0.0f});
    MoveToMarker(gm->BossParentReff, 7, 2.0f);
    if (gm->BossParentReff) {
        // The turn starts 1.5 s into the 2 s walk and lasts 1 s, so it ends at 2.5 s, 0.4 s after
        // the wait below lets the talk begin.
        eng::Tween::RotateTo(gm->BossParentReff, eng::Axis::Y, 150.0f, 1.0f).SetDelay(1.5f).SetEase(eng::Ease::Linear);
    }
    co_await eng::Wait(2.1);
    SetEquals(gm->BossAnimReff, 9);
    SetEquals(gm->PlayerAnimReff, 12);
    Show(Line(0));
    if (UIManager::Instance) UIManager::Instance->HideAllPages();
    co_await eng::Wait(3.5);
    Hide(Line(0));
    SetEquals(gm->BossAnimReff, 3);
    // The walk back takes 3 s, the same as the two waits that follow (2 + 1), so the call rings as
    // he arrives; the camera cuts away after the first 2 s.
    MoveToMarker(gm->BossParentReff, 1, 3.0f);
    TurnTo(gm->BossParentReff, eng::Axis::Y, -90.0f, 0.35f);
    co_await eng::Wait(2.0);
    SetEquals(gm->PlayerAnimReff, 2);
    SetPosRotation(gm->PlayerParentReff, 2);
    SetPosRotation(gm->CameraReff, 8);
    co_await eng::Wait(1.0);
    // Normal speed comes back before the call appears, because from here on the player has to read
    // and answer.
    gm->GameNormalSpeed();
    Show(BossWifeCallingUI);
    Show(WifeCallingImage);
}

void CheatingController::LifeTheCall() {
    const GameManager* gm = GameManager::Instance.Get();
    Hide(BossWifeCallingUI);
    if (gm) {
        Hide(gm->PlayerParentReff);
        SetPosRotation(gm->CameraReff, 9);
    }
    Hide(WifeCallingImage);
    Show(WifeVideoScreen);
    Show(Line(1));
    WifeSpeak();
    ShowPanel(0);
    ButtonSound();
}

void CheatingController::WifeSpeak() {
    SetEquals(WifeAnim, 1);
    // Idle follows after 3 s by itself, so callers only start the speaking; in the closing, where
    // the line stays for 4 s, she is idle for its last second.
    Invoke("setWifeToIdle", 3.0f);
}

void CheatingController::setWifeToIdle() { SetEquals(WifeAnim, 2); }

// ---- answers ----

void CheatingController::Answer(const ObjectRef& OtherButton, eng::Task next) {
    // Common path of the six answers: the options go first, then the follow-up takes over. `next`
    // is moved into the runner and must not be used here afterwards.
    OptionPulse::HideAllOptions(OtherButton, OptionsArray);
    StartSequence(std::move(next));
    ButtonSound();
}

void CheatingController::YourDaughters(ObjectRef OtherButton) { Answer(OtherButton, ShowOtherOptions(1, 2, 1)); }
void CheatingController::ThatsMine(ObjectRef OtherButton) { Answer(OtherButton, ShowOtherOptions(1, 4, 2)); }
void CheatingController::MyDaughters(ObjectRef OtherButton) { Answer(OtherButton, EndConversation(2, 3)); }
void CheatingController::ChildrenWithOthers(ObjectRef OtherButton) { Answer(OtherButton, FailConversation(2, 5)); }
void CheatingController::IBorrowedYourCar(ObjectRef OtherButton) { Answer(OtherButton, EndConversation(4, 3)); }
void CheatingController::KissingTheBoss(ObjectRef OtherButton) { Answer(OtherButton, FailConversation(4, 5)); }

// ---- sequences ----

eng::Task CheatingController::ShowOtherOptions(int Num1, int Num2, int Num3) {
    // The old line goes at once and the new one comes 1.1 s later, together with its panel, so the
    // player can't answer before the line is there.
    Hide(Line(Num1));
    co_await eng::Wait(1.1);
    Show(Line(Num2));
    WifeSpeak();
    ShowPanel(Num3);
}

eng::Task CheatingController::EndConversation(int Num1, int Num2) { return CloseConversation(Num1, Num2, true); }
eng::Task CheatingController::FailConversation(int Num1, int Num2) { return CloseConversation(Num1, Num2, false); }

// Both endings share this timing: 1.1 s of silence and 4 s of the closing line put the result page
// 5.1 s after the answer.
eng::Task CheatingController::CloseConversation(int Num1, int Num2, bool won) {
    Hide(Line(Num1));
    co_await eng::Wait(1.1);
    Show(Line(Num2));
    WifeSpeak();
    co_await eng::Wait(4.0);
    Hide(Line(Num2));
    if (won) {
        UIManager::Instance->ShowLevelCompletePage();
    } else {
        UIManager::Instance->ShowLevelFailPage();
    }
}

// A number outside the list is logged and gives an empty reference instead of reading past the
// end.
CheatingController::ObjectRef CheatingController::Line(int index) const {
    if (index >= 0 && index < static_cast<int>(BossSpeakTexts.size())) return BossSpeakTexts[index];
    eng::Log::Error(eng::Str("CheatingController: no line ", index, " in `BossSpeakTexts`"));
    return {};
}

ENG_REFLECT_IMPL(CheatingController, LevelScript,
                 ENG_FIELDS(BossWifeCallingUI, BossSpeakTexts, GirlFriend, WifeCallingImage, WifeVideoScreen, WifeAnim),
                 ENG_METHODS(ShowTapToStart, TapToStartClick, StartLevel, LifeTheCall, WifeSpeak, setWifeToIdle,
                             YourDaughters, ThatsMine, MyDaughters, ChildrenWithOthers, IBorrowedYourCar,
                             KissingTheBoss, CheatingProcess))
