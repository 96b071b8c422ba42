/*
 * Plays the conference prank level as a set of timed coroutines. The first run goes from the tap
 * button through GameView to option stage 0; a planted prank leads to stage 1, which is also where
 * a retry enters. The button handlers pass the chosen sequence to Answer or AnswerOfThree, and the
 * sequences pose the actors, cut the camera between numbered markers and end in OpenStage, Win or
 * Lose. `LevelProgressIndex` is the state that links one run to the next.
 */
#include "game/levels/pranks/ConferencePrankController.h"

#include "engine/core/Reflect.h"
#include "engine/core/Statics.h"
#include "engine/tween/Tween.h"
#include "game/core/BossHoldingObjects.h"
#include "game/core/GameManager.h"
#include "game/core/PhoneCallOpening.h"
#include "game/core/PlayerHoldingObjects.h"
#include "game/core/UIManager.h"

eng::Ref<ConferencePrankController> ConferencePrankController::Instance;
// Static, so it outlasts the controller object: the next instance's Start reads it to choose
// between the opening and the retry. OpenStage and Win receive its address.
int32_t ConferencePrankController::LevelProgressIndex = 0;

namespace {
const bool kReset = eng::Statics::OnReset([] {
    ConferencePrankController::Instance = nullptr;
    // Back at 0, the next Start takes the tap-to-start route.
    ConferencePrankController::LevelProgressIndex = 0;
});

constexpr float kStep = 0.2f;  // a "move" to a marker: position and angles, linear
}  // namespace

void ConferencePrankController::Awake() { Instance = this; }

void ConferencePrankController::Start() {
    PrankLevel::Start();
    ExitAlsoHides = {Message_3};
    BeginPrankLevel("Controllers/Zoda_Conference", "Controllers/Boss_Conference");
    if (LevelProgressIndex == 0) {
        ShowTapToStart();
        return;
    }
    StartSequence(ShowOptions2_Retry());
    // The retry bypasses StartLevel, which pushes the analytics data on the other route, so it is
    // pushed here.
    PushAnalyticsData();
}

void ConferencePrankController::ShowTapToStart() {
    ShowTapToStartButton();
    AdjustAllPositions();
}

void ConferencePrankController::AdjustAllPositions() { PrankLevel::AdjustAllPositions(3, 4, 5); }

void ConferencePrankController::StartLevel() {
    StartSequence(GameView());
    PushAnalyticsData();
}

// ---- choices ----

void ConferencePrankController::AddChickenBtnClick(ObjectRef OtherButton) { Answer(OtherButton, ShowAddChicken()); }
void ConferencePrankController::AddFartBtnClick(ObjectRef OtherButton) { Answer(OtherButton, ShowAddFart()); }
void ConferencePrankController::GiveAcRemoteBtnClick(ObjectRef OtherButton) { Answer(OtherButton, AcRemote()); }
void ConferencePrankController::GiveProjectorRemoteBtnClick(ObjectRef OtherButton) {
    Answer(OtherButton, ProjectRemote());
}

// These three handlers take a button index instead of an object, since the panel itself comes from
// ThreeButtons.
void ConferencePrankController::AddGlueBtnClick(int index) { AnswerOfThree(ThreeButtons(), index, AddGlueNow()); }
void ConferencePrankController::AddSiscorsBtnClick(int index) { AnswerOfThree(ThreeButtons(), index, AddSiscorsNow()); }
void ConferencePrankController::AddDusturBtnClick(int index) { AnswerOfThree(ThreeButtons(), index, AddDusterNow()); }

// An empty task: the panel is answered with no sequence to play.
void ConferencePrankController::Hide3Btns(int index) { AnswerOfThree(ThreeButtons(), index, eng::Task{}); }

LevelScript::ObjectRef ConferencePrankController::ThreeButtons() const {
    // The panel is the third options entry; a shorter array yields null instead of an out-of-range
    // read.
    return OptionsArray.size() > 2 ? OptionsArray[2] : nullptr;
}

// ---- sequences ----

eng::Task ConferencePrankController::GameView() {
    // A local of the coroutine lives in its frame, so the reference remains usable after each
    // wait.
    const eng::Ref<GameManager> gm = GameManager::Instance;
    BeginPlay();
    Show(BossStartText);
    co_await eng::Wait(3.0);
    Hide(BossStartText);
    MoveToMarker(gm->CameraReff, 6, 1.0f);
    TurnToMarker(gm->CameraReff, 6, 0.4f, 0.6f);
    // The wait equals the 1.0 given to the camera move, so the options open as the camera arrives.
    co_await eng::Wait(1.0);
    OpenStage(0);
}

// Both pranks share one sequence; the flag picks the prop, the boss's reaction, the text and some
// of the waits.
eng::Task ConferencePrankController::ShowAddChicken() { co_await PlantPrank(false); }
eng::Task ConferencePrankController::ShowAddFart() { co_await PlantPrank(true); }

// Both variants end at option stage 1, so this choice changes the scene but not the route. The
// waits add up to 10.5 s for the chicken and 12 s for the spray.
eng::Task ConferencePrankController::PlantPrank(bool spray) {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    const ObjectRef held =
        spray ? PlayerProp(&PlayerHoldingObjects::FartSpray) : PlayerProp(&PlayerHoldingObjects::RubberChicken);
    co_await eng::Wait(1.5);
    SetEquals(gm->PlayerAnimReff, 5);
    Glide(gm->PlayerParentReff, 7, kStep);
    Show(held);
    if (spray) Show(FartSprayEffect);
    co_await eng::Wait(0.5);
    // The chicken leaves the hand here and its scene object takes over; the spray stays in the
    // hand until 2.5 s later, when the player is back.
    if (!spray) {
        Hide(held);
        Show(RubberChicken);
    }
    co_await eng::Wait(0.5);
    // Marker 3 is the player's seat in these sequences: the remote, glue and scissors scenes send
    // the player back there too.
    Glide(gm->PlayerParentReff, 3, kStep);
    co_await eng::Wait(1.0);
    SetEquals(gm->BossAnimReff, 1);
    co_await eng::Wait(1.0);
    if (spray) Hide(held);
    SetPosRotation(gm->CameraReff, 8);
    co_await eng::Wait(1.0);
    SetEquals(gm->BossAnimReff, spray ? 3 : 2);
    co_await eng::Wait(1.0);
    SetPosRotation(gm->CameraReff, 9);
    co_await eng::Wait(spray ? 3.0 : 2.0);
    const ObjectRef text = spray ? PrankText2 : PrankText1;
    Show(text);
    co_await eng::Wait(spray ? 2.5 : 2.0);
    Hide(text);
    OpenStage(1, &LevelProgressIndex);
}

// Passes the remote through three separate objects: the player's copy shows at 1.5 s, the one in
// between at 2.25 s and the boss's at 3 s. The boss's copy is left showing, so a caller that wants
// it gone must hide it.
eng::Task ConferencePrankController::HandOverRemote(int bossEquals) {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    const ObjectRef held = PlayerProp(&PlayerHoldingObjects::Remote);
    co_await eng::Wait(1.5);
    SetEquals(gm->PlayerAnimReff, 6);
    Show(held);
    Glide(gm->PlayerParentReff, 10, kStep);
    co_await eng::Wait(0.75);
    // The caller's number selects the boss's animation, 4 for the air conditioner and 5 for the
    // projector.
    SetEquals(gm->BossAnimReff, bossEquals);
    Hide(held);
    Show(Remote);
    Glide(gm->PlayerParentReff, 3, kStep);
    co_await eng::Wait(0.75);
    Show(BossProp(&BossHoldingObjects::Remote));
    Hide(Remote);
}

// A losing choice: the hand-over's 3 s and the snow's 5.5 s make 8.5 s before Lose.
eng::Task ConferencePrankController::AcRemote() {
    co_await HandOverRemote(4);
    Show(SnowEffect);
    co_await eng::Wait(5.5);
    Lose();
}

eng::Task ConferencePrankController::ProjectRemote() {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    co_await HandOverRemote(5);
    co_await eng::Wait(0.75);
    Show(ScreenPic);
    co_await eng::Wait(0.75);
    SetEquals(gm->BossAnimReff, 6);
    co_await eng::Wait(1.5);
    TurnTo(gm->BossParentReff, eng::Axis::Y, 0.0f, 0.75f);
    // Longer than the boss's 0.75 turn, so the camera cuts after the turn has finished.
    co_await eng::Wait(1.0);
    SetPosRotation(gm->CameraReff, 11);
    SetEquals(gm->BossAnimReff, 7);
    // HandOverRemote left this copy in the boss's hand.
    Hide(BossProp(&BossHoldingObjects::Remote));
    Show(PrankText3);
    co_await eng::Wait(4.0);
    Hide(PrankText3);
    Win(&LevelProgressIndex);
}

eng::Task ConferencePrankController::ShowOptions2_Retry() {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    AdjustAllPositions();
    if (UIManager::Instance) UIManager::Instance->HideAllPages();
    // This route skips GameView and PlantPrank, so no earlier animation has led the actors here;
    // they are put into their states by name. The camera then goes to marker 9, where PlantPrank
    // also leaves it before opening stage 1.
    CrossFade(gm->BossAnimReff, "Talk 0", 0.01f);
    CrossFade(gm->PlayerAnimReff, "SittingIdle_1", 0.01f);
    co_await eng::Wait(1.0);
    SetPosRotation(gm->CameraReff, 9);
    OpenStage(1, &LevelProgressIndex);
}

// ---- the three-button panel ----

eng::Task ConferencePrankController::AddGlueNow() {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    co_await eng::Wait(1.0);
    SetPosRotation(gm->CameraReff, 13);
    SetEquals(gm->PlayerAnimReff, 7);
    SetPosRotation(gm->PlayerParentReff, 14);
    Show(PlayerProp(&PlayerHoldingObjects::Glue1));
    co_await eng::Wait(1.5);
    SetPosRotation(gm->PlayerParentReff, 3);
    SetPosRotation(gm->CameraReff, 15);
    MoveToMarker(gm->BossParentReff, 16, 1.5f);
    TurnTo(gm->BossParentReff, eng::Axis::Y, MarkerAngle(16, 1), 1.0f);
    SetEquals(gm->BossAnimReff, 8);
    // Slightly longer than the 1.5 walk to marker 16, so the next animation does not start before
    // the boss arrives. AddSiscorsNow uses the same margin for marker 17.
    co_await eng::Wait(1.6);
    SetEquals(gm->BossAnimReff, 9);
    co_await eng::Wait(2.0);
    // The scene's cable and the boss's copy are swapped in the same frame, so one of them is on
    // view throughout.
    Hide(Cable);
    Show(BossProp(&BossHoldingObjects::Cabel));
    Lose();
}

// The same three-object exchange as HandOverRemote, with the objects passed in. It differs at the
// end: the player stays at marker 10, and the caller has to send them back if the scene needs it.
eng::Task ConferencePrankController::HandOverProp(ObjectRef held, ObjectRef between, ObjectRef bossHeld,
                                                  int bossEquals) {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    co_await eng::Wait(1.5);
    SetEquals(gm->PlayerAnimReff, 8);
    Show(held);
    Glide(gm->PlayerParentReff, 10, kStep);
    co_await eng::Wait(0.75);
    SetEquals(gm->BossAnimReff, bossEquals);
    Hide(held);
    Show(between);
    co_await eng::Wait(0.75);
    Show(bossHeld);
    Hide(between);
}

// The common winning end of the scissors and duster choices, lasting 4 s. Callers must have the
// boss in place and posed first, because this sets just the shock, the camera and the player's
// animation.
eng::Task ConferencePrankController::ShockAndWin() {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    Show(BossProp(&BossHoldingObjects::ElectricShock));
    co_await eng::Wait(2.0);
    SetPosRotation(gm->CameraReff, 12);
    SetEquals(gm->PlayerAnimReff, 9);
    co_await eng::Wait(2.0);
    Win(&LevelProgressIndex);
}

eng::Task ConferencePrankController::AddSiscorsNow() {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    co_await HandOverProp(PlayerProp(&PlayerHoldingObjects::Siscors), Siscors, BossProp(&BossHoldingObjects::Siscors),
                          10);
    co_await eng::Wait(0.5);
    SetEquals(gm->BossAnimReff, 20);
    // HandOverProp left the player at marker 10, so the return happens here while the camera cuts
    // away to follow the boss.
    Glide(gm->PlayerParentReff, 3, kStep);
    SetPosRotation(gm->CameraReff, 15);
    MoveToMarker(gm->BossParentReff, 17, 1.5f);
    TurnTo(gm->BossParentReff, eng::Axis::Y, MarkerAngle(17, 1), 0.2f);
    co_await eng::Wait(1.6);
    SetEquals(gm->BossAnimReff, 11);
    co_await ShockAndWin();
}

eng::Task ConferencePrankController::AddDusterNow() {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    // Kept in a local because it is needed twice: as the hand-over's last object and again when
    // the boss lets go of it.
    const ObjectRef bossDuster = BossProp(&BossHoldingObjects::Duster);
    co_await HandOverProp(PlayerProp(&PlayerHoldingObjects::Duster), Duster, bossDuster, 12);
    co_await eng::Wait(0.5);
    SetEquals(gm->BossAnimReff, 21);
    co_await eng::Wait(0.5);
    SetPosRotation(gm->CameraReff, 18);
    co_await eng::Wait(1.0);
    // The held duster gives way to the animated one, which the camera follows through markers 18,
    // 19 and 20 before settling on 9. The cuts come 1.5, 0.5 and 0.5 s apart, so a change to the
    // animation's length means retiming these waits.
    Hide(bossDuster);
    Show(DusterAnim);
    co_await eng::Wait(0.5);
    SetPosRotation(gm->CameraReff, 19);
    co_await eng::Wait(0.5);
    SetPosRotation(gm->CameraReff, 20);
    co_await eng::Wait(0.5);
    SetPosRotation(gm->CameraReff, 9);
    co_await eng::Wait(0.6);
    Hide(DusterAnim);
    // The tween needs an existing object, hence the check. The wait below matches its 1.0
    // duration, so the boss reacts once the machine has come down.
    if (AcMachine) eng::Tween::MoveLocalTo(AcMachine, eng::Axis::Y, -0.266f, 1.0f).SetEase(eng::Ease::Linear);
    co_await eng::Wait(1.0);
    SetEquals(gm->BossAnimReff, 13);
    co_await ShockAndWin();
}

// ---- the phone-call members ----

void ConferencePrankController::LiftTheCall() { PrankLevel::LiftTheCall(LiftTheCallNow()); }

// Runs the shared call opening with this level's text; none of the prank sequences above waits for
// it.
eng::Task ConferencePrankController::LiftTheCallNow() { co_await PhoneCallOpening::LiftTheCallNow(BossMainText); }

ENG_REFLECT_IMPL(ConferencePrankController, PrankLevel,
                 ENG_FIELDS(Message_3, BossStartText, PrankText1, PrankText2, PrankText3, RubberChicken,
                            FartSprayEffect, Remote, SnowEffect, ScreenPic, Cable, Siscors, Duster, DusterAnim,
                            AcMachine),
                 ENG_METHODS(ShowTapToStart, StartLevel, AdjustAllPositions, AddChickenBtnClick, AddFartBtnClick,
                             GiveAcRemoteBtnClick, GiveProjectorRemoteBtnClick, AddGlueBtnClick, AddSiscorsBtnClick,
                             AddDusturBtnClick, Hide3Btns, LiftTheCall, GameView, ShowAddChicken, ShowAddFart, AcRemote,
                             ProjectRemote, AddGlueNow, AddSiscorsNow, AddDusterNow, ShowOptions2_Retry,
                             LiftTheCallNow))
