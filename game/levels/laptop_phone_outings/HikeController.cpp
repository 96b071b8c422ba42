/*
 * Plays a two-step conversation as coroutines that change animator numbers, camera places and
 * speech bubbles on fixed waits. Start or Update opens the tap prompt, the tap runs StartNow, and
 * that ends by opening panel 0. A reason given there runs GiveReason, which opens panel 1; a plea
 * or threat runs AskForMoney, which ends on a result page. The answer handlers share one guard and
 * differ only in the texts, waits and result they pass on.
 */
#include "game/levels/laptop_phone_outings/HikeController.h"

#include "engine/core/Reflect.h"
#include "engine/core/Statics.h"
#include "game/core/GameManager.h"
#include "game/core/OptionPulse.h"
#include "game/core/PlayerHoldingObjects.h"
#include "game/core/RunGate.h"
#include "game/core/TapToStartOpening.h"
#include "game/core/UIManager.h"
#include "game/levels/common/WalkUpToTheBoss.h"

eng::Ref<HikeController> HikeController::Instance;

namespace {
const bool kReset = eng::Statics::OnReset([] { HikeController::Instance = nullptr; });
}  // namespace

void HikeController::Awake() { Instance = this; }

void HikeController::Start() {
    LevelScript::Start();
    LoadControllers("Controllers/Zoda_Hike", "Controllers/Boss_Hike");
    const eng::Ref<GameManager> gm = GameManager::Instance;
    if (!gm) return;
    SetPosRotation(gm->PlayerParentReff, 0);
    SetPosRotation(gm->CameraReff, 2);
    // If the gate does not pass here, Update goes on asking whether the walk has ended and opens
    // the prompt from there.
    if (RunGate::Passes(RunObjTemp)) ShowTapToStart();
}

void HikeController::Update() {
    if (RunGate::WalkEnded(RunObjTemp)) ShowTapToStart();
}

void HikeController::ShowTapToStart() {
    if (UIManager::Instance) UIManager::Instance->ShowIngamePage();
    GameManager::Instance->ShowHidePlayerBossCam(true, true, true);
    TapToStartOpening::ShowTapToStart();
}

void HikeController::TapToStartClick() { TapToStartOpening::TapToStartClick(*this, StartNow()); }

eng::Task HikeController::StartNow() {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    if (UIManager::Instance) UIManager::Instance->HideAllPages();
    Show(gm->SkipButton);
    // This text stays up through both panels; AskForMoney takes it down when the money appears.
    Show(GetARaiseText);
    // The walk is awaited, so the first options cannot appear before it has finished.
    co_await WalkUpToTheBoss(*this, WhatsUpText);
    ShowPanel(0);
}

void HikeController::Answer(const ObjectRef& OtherButton, eng::Task outcome) {
    // The handlers build the outcome task before calling this, so this check is what keeps it from
    // reaching StartSequence once the level is over.
    if (LevelOver()) return;
    OptionPulse::HideAllOptions(OtherButton, OptionsArray);
    StartSequence(std::move(outcome));
    ButtonSound();
}

void HikeController::IneedaRaise(ObjectRef OtherButton) { Answer(OtherButton, NeededRaise()); }
void HikeController::IgoneBroke(ObjectRef OtherButton) { Answer(OtherButton, GotBroken()); }
void HikeController::IwillTellYourWife(ObjectRef OtherButton) { Answer(OtherButton, TellingWife()); }
void HikeController::IBegYou(ObjectRef OtherButton) { Answer(OtherButton, Begging()); }

// With 1 s of listening and a 3 s reply, panel 1 opens 1 + 3 + 1 + 0.5 + 3 = 8.5 s after the
// answer; GotBroken takes 10.5 s.
eng::Task HikeController::NeededRaise() { return GiveReason(NeedRaiseText, AnyWork, 1.0, 3.0); }
eng::Task HikeController::GotBroken() { return GiveReason(GotBrokeText, SoundsRough, 2.0, 4.0); }
// The result page comes 1 + 4 + 1 + 0.5 + 4 + 2 = 12.5 s after the answer; Begging, with 3 s for
// each bubble, takes 10.5 s.
eng::Task HikeController::TellingWife() { return AskForMoney(TellWifeText, 4.0, OmgPlease, 4.0, false); }
eng::Task HikeController::Begging() { return AskForMoney(PleaseText, 3.0, TakeMoney, 3.0, true); }

// The bubbles are taken by value because the coroutine still uses them after its waits; a
// reference parameter would not keep them alive.
eng::Task HikeController::GiveReason(ObjectRef said, ObjectRef replied, double listen, double reply) {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    co_await eng::Wait(1.0);
    SetEquals(gm->PlayerAnimReff, 2);
    Show(said);
    co_await eng::Wait(3.0);
    Hide(said);
    SetEquals(gm->BossAnimReff, 2);
    SetPosRotation(gm->CameraReff, 6);
    co_await eng::Wait(listen);
    SetEquals(gm->BossAnimReff, 3);
    co_await eng::Wait(0.5);
    Show(replied);
    co_await eng::Wait(reply);
    // Puts the boss back to the number he had while listening and moves the camera from place 6 to
    // 3 before the next options open.
    SetEquals(gm->BossAnimReff, 2);
    SetPosRotation(gm->CameraReff, 3);
    Hide(replied);
    ShowPanel(1);
}

eng::Task HikeController::AskForMoney(ObjectRef said, double plead, ObjectRef replied, double reply, bool won) {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    co_await eng::Wait(1.0);
    SetEquals(gm->PlayerAnimReff, 4);
    Show(said);
    co_await eng::Wait(plead);
    Hide(said);
    SetEquals(gm->BossAnimReff, 2);
    SetPosRotation(gm->CameraReff, 6);
    co_await eng::Wait(1.0);
    SetEquals(gm->BossAnimReff, 3);
    co_await eng::Wait(0.5);
    Show(replied);
    co_await eng::Wait(reply);
    // No wait separates the camera's change from the player's move to place 8, so both jumps land
    // in the same step.
    SetPosRotation(gm->CameraReff, 7);
    Hide(replied);
    SetEquals(gm->PlayerAnimReff, 3);
    SetPosRotation(gm->PlayerParentReff, 8);
    Hide(GetARaiseText);
    // Without the holdings object the money is not shown, but the result page still follows.
    if (gm->PlayerHoldings) {
        Show(gm->PlayerHoldings->MoneyPack);
        Show(gm->PlayerHoldings->MoneyPack2);
    }
    co_await eng::Wait(2.0);
    // The flag picks only the page; the steps above are the same for both results.
    if (won) {
        UIManager::Instance->ShowLevelCompletePage();
    } else {
        UIManager::Instance->ShowLevelFailPage();
    }
}

ENG_REFLECT_IMPL(HikeController, LevelScript,
                 ENG_FIELDS(GetARaiseText, WhatsUpText, NeedRaiseText, GotBrokeText, AnyWork, SoundsRough, TellWifeText,
                            OmgPlease, PleaseText, TakeMoney),
                 ENG_METHODS(ShowTapToStart, TapToStartClick, StartNow, IneedaRaise, IgoneBroke, IwillTellYourWife,
                             IBegYou, NeededRaise, GotBroken, TellingWife, Begging))
