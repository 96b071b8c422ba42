/*
 * Runs two pranks in a row on a sleeping boss, each answer starting a timed sequence. Start goes
 * straight to the tap prompt, StartLevel launches GameView, and that opens stage 0 after two
 * seconds. Both stage 0 answers share StageOnePrank, which opens stage 1, and both stage 1
 * sequences finish with Win. Progress is held in no static here, only the instance is.
 */
#include "game/levels/pranks/SleepingPrankController.h"

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/core/Statics.h"
#include "engine/tween/Tween.h"
#include "game/core/BossHoldingObjects.h"
#include "game/core/GameManager.h"
#include "game/core/PlayerHoldingObjects.h"

eng::Ref<SleepingPrankController> SleepingPrankController::Instance;

namespace {
const bool kReset = eng::Statics::OnReset([] { SleepingPrankController::Instance = nullptr; });

}  // namespace

void SleepingPrankController::Awake() { Instance = this; }

void SleepingPrankController::Start() {
    PrankLevel::Start();
    BeginPrankLevel("Controllers/Zoda_Sleep", "Controllers/Boss_Sleep");
    ShowTapToStart();
}

void SleepingPrankController::ShowTapToStart() {
    ShowTapToStartButton();
    AdjustAllPositions(3, 4, 5);
}

void SleepingPrankController::StartLevel() {
    // GameView uses the game manager without a test, while the phone below is hidden only if the
    // manager exists.
    StartSequence(GameView());
    if (GameManager::Instance) Hide(GameManager::Instance->BossPhone);
    PushAnalyticsData();
}

// ---- answers ----

void SleepingPrankController::AddHornBtnClick(ObjectRef OtherButton) { Answer(OtherButton, ShowAddHorn()); }
void SleepingPrankController::AddLeafBtnClick(ObjectRef OtherButton) { Answer(OtherButton, ShowAddLeaf()); }
void SleepingPrankController::GiveShockRemoteBtnClick(ObjectRef OtherButton) { Answer(OtherButton, ShockNow()); }
void SleepingPrankController::GivePunchBtnClick(ObjectRef OtherButton) { Answer(OtherButton, punchNow()); }

// Second half of the glove's motion, started by name when the tween in punchNow completes. The
// glove sinks from 1.2 to 0.7 over 5 s, so about 4 s of it remain when punchNow calls Win.
void SleepingPrankController::TweenComp() {
    eng::Tween::MoveLocalTo(BoxingGlove, eng::Axis::Y, 0.7f, 5.0f).SetEase(eng::Ease::Linear);
}

// ---- sequences ----

eng::Task SleepingPrankController::GameView() {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    BeginPlay();
    HideAll(gm->BossTableObjectsHide);
    co_await eng::Wait(2.0);
    Glide(gm->CameraReff, 6, 0.4f);
    OpenStage(0);
}

// Hands back the shared task directly instead of awaiting it. With the horn the boss reacts after
// 1.0 + 1.0 = 2.0 s, with the leaf after 1.0 + 1.5 = 2.5 s.
eng::Task SleepingPrankController::ShowAddHorn() { return StageOnePrank(true, 1.0); }

eng::Task SleepingPrankController::ShowAddLeaf() { return StageOnePrank(false, 1.5); }

eng::Task SleepingPrankController::StageOnePrank(bool horn, double reactionWait) {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    // Looked up once, before the first wait, so the object shown below is the same one that is
    // hidden later.
    const ObjectRef prop = PlayerProp(horn ? &PlayerHoldingObjects::AirHorn : &PlayerHoldingObjects::Leaf);
    co_await eng::Wait(1.0);
    Glide(gm->CameraReff, 8, 0.2f);
    SetEquals(gm->PlayerAnimReff, 5);
    Glide(gm->PlayerParentReff, 7, 0.2f);
    Show(prop);
    co_await eng::Wait(reactionWait);
    SetEquals(gm->BossAnimReff, 3);
    Glide(gm->PlayerParentReff, 13, 0.2f);
    co_await eng::Wait(3.0);
    // The prop has to go before stage 1 opens, since the next prank brings its own. Stage 1 opens
    // 3 s after the reaction, at 5.0 s for the horn and 5.5 s for the leaf.
    Hide(prop);
    Glide(gm->CameraReff, 9, 0.2f);
    OpenStage(1);
}

eng::Task SleepingPrankController::ShockNow() {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    // This is the wire in the player's hand. The field `Wire` is a separate object, and one
    // replaces the other below as if it had been put down.
    const ObjectRef heldWire = PlayerProp(&PlayerHoldingObjects::Wire);
    co_await eng::Wait(1.5);
    SetEquals(gm->PlayerAnimReff, 6);
    Show(heldWire);
    SetPosRotation(gm->PlayerParentReff, 10);
    co_await eng::Wait(1.0);
    Hide(heldWire);
    Show(Wire);
    co_await eng::Wait(0.5);
    SetPosRotation(gm->CameraReff, 11);
    SetEquals(gm->BossAnimReff, 4);
    // Closed and open book are two objects, so both calls belong together. Otherwise both or
    // neither would be visible.
    Hide(BookClosed);
    Show(BookOpened);
    co_await eng::Wait(0.5);
    SetPosRotation(gm->CameraReff, 14);
    // Without the boss's holdings only the shock effect is dropped, and the level is still won
    // after 5.5 s in all.
    if (gm->BossHoldings) Show(gm->BossHoldings->ElectricShock);
    co_await eng::Wait(2.0);
    Win();
}

eng::Task SleepingPrankController::punchNow() {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    co_await eng::Wait(1.5);
    SetEquals(gm->PlayerAnimReff, 6);
    SetPosRotation(gm->PlayerParentReff, 10);
    co_await eng::Wait(2.0);
    SetPosRotation(gm->CameraReff, 11);
    co_await eng::Wait(0.5);
    SetEquals(gm->BossAnimReff, 5);
    Hide(BookClosed);
    Show(BookOpened);
    Show(BoxingGlove);
    // The completion handler is given as a string, so renaming TweenComp means changing this text
    // and the reflection list too. The 1.0 s bounce ends halfway through the wait before Win.
    eng::Tween::MoveLocalTo(BoxingGlove, eng::Axis::Y, 1.2f, 1.0f)
        .SetEase(eng::Ease::OutBounce)
        .OnComplete(&Owner(), "TweenComp");
    SetPosRotation(gm->CameraReff, 14);
    co_await eng::Wait(2.0);
    Win();
}

// StageOnePrank is left out because it is called only from this class, by ShowAddHorn and
// ShowAddLeaf.
ENG_REFLECT_IMPL(SleepingPrankController, PrankLevel, ENG_FIELDS(BookClosed, BookOpened, Wire, BoxingGlove),
                 ENG_METHODS(ShowTapToStart, StartLevel, AddHornBtnClick, AddLeafBtnClick, GiveShockRemoteBtnClick,
                             GivePunchBtnClick, TweenComp, GameView, ShowAddHorn, ShowAddLeaf, ShockNow, punchNow))
