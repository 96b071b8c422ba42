/*
 * Plays a two-stage level as timed coroutines that move the camera, the player and the boss
 * between numbered markers while props are shown and animator values set. `GameView` opens stage
 * 1; the rope ends in a loss, and the banana ends in `ShowRocketBtns`, which opens stage 2. Its
 * three answers arrive as a button index, and each runs `ChairWalk` before its own ending. Tweens
 * run beside the coroutine and are not awaited, so a sequence keeps in step through its waits
 * alone.
 */
#include "game/levels/pranks/RocketPrankController.h"

#include "engine/core/Reflect.h"
#include "engine/core/Statics.h"
#include "engine/tween/Tween.h"
#include "game/core/GameManager.h"
#include "game/core/PhoneCallOpening.h"
#include "game/core/PlayerCharacter.h"
#include "game/core/PlayerHoldingObjects.h"
#include "game/core/TapToStartOpening.h"

eng::Ref<RocketPrankController> RocketPrankController::Instance;

namespace {
// Only the instance needs a reset: the level has no progress index that could outlive it.
const bool kReset = eng::Statics::OnReset([] { RocketPrankController::Instance = nullptr; });

// Moves and turns `object` to the pose of `to`, a marker of the level's own.
void GlideTo(const eng::Ref<eng::GameObject>& object, const eng::Ref<eng::GameObject>& to, float seconds) {
    // The target pose is read once, at the call, so moving `to` afterwards does not bend the
    // glide. Linear easing keeps the speed even, which lets one glide follow another without
    // slowing down at the join.
    if (!object || !to) return;
    eng::Tween::MoveTo(object, to->Position(), seconds).SetEase(eng::Ease::Linear);
    eng::Tween::RotateTo(object, to->Euler(), seconds).SetEase(eng::Ease::Linear);
}
}  // namespace

void RocketPrankController::Awake() { Instance = this; }

void RocketPrankController::Start() {
    PrankLevel::Start();
    SpeedControl = false;
    BeginPrankLevel("Controllers/Zoda_Rocket", "Controllers/Boss_Rocket");
    ShowTapToStart();
}

void RocketPrankController::ShowTapToStart() {
    ShowTapToStartButton();
    AdjustAllPositions(3, 4, 5);
}

void RocketPrankController::StartLevel() {
    StartSequence(GameView());
    PushAnalyticsData();
    if (GameManager::Instance) {
        Hide(GameManager::Instance->BossPhone);
        // The manager's chair is put away for the whole level; the rocket and wrench endings move
        // `BossChairTemp`, the level's own.
        Hide(GameManager::Instance->BossChairReff);
    }
}

void RocketPrankController::ShowRocketBtns() {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    SetEquals(gm->PlayerAnimReff, 3);
    // Undoes the moves of the banana sequence: these are the markers of the tap opening, so both
    // stages are answered from the same poses.
    AdjustAllPositions(3, 4, 5);
    OpenStage(1);
    SetEquals(gm->BossAnimReff, 3);
}

// ---- choices ----

void RocketPrankController::AddBananaBtnClick(ObjectRef OtherButton) { Answer(OtherButton, ShowAddBanana()); }
void RocketPrankController::AddRopeBtnClick(ObjectRef OtherButton) { Answer(OtherButton, ShowAddRope()); }
void RocketPrankController::AddGlueBtnClick(int index) { AnswerStageTwo(index, AddGlueNow()); }
void RocketPrankController::AddRocketBtnClick(int index) {
    // Hidden at the click, ahead of the 1.5 s wait that opens the sequence. The wrench does the
    // same, while the glue leaves the books in view.
    if (GameManager::Instance) Hide(GameManager::Instance->BossCabinBooksSelf);
    AnswerStageTwo(index, AddRocketNow());
}
void RocketPrankController::AddWrenchBtnClick(int index) {
    if (GameManager::Instance) Hide(GameManager::Instance->BossCabinBooksSelf);
    AnswerStageTwo(index, AddWrentchNow());
}

// `buttons` are the stage-2 panel's children, in their order.
void RocketPrankController::AnswerStageTwo(int index, eng::Task outcome) {
    // Stage 2 is panel 1, and the size test keeps a shorter list from being read past its end,
    // passing null instead. The caller has already created the task, and it is handed on by move.
    AnswerOfThree(OptionsArray.size() > 1 ? OptionsArray[1] : nullptr, index, std::move(outcome));
}

// ---- sequences ----

eng::Task RocketPrankController::GameView() {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    TapToStartOpening::HideTapToStart();
    HideAll(gm->BossCabinChairs);
    co_await eng::Wait(0.5);
    OpenStage(0);
}

// The camera reaches 8 after 0.5 s and rests there for the other 1 s of the wait. The way back
// takes 0.5 s of the 0.6 s given, so the camera is still again at 7 when the caller goes on. Both
// stage-1 sequences await this before the boss sets off.
eng::Task RocketPrankController::WatchThePath() {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    Glide(gm->CameraReff, 8, 0.5f);
    co_await eng::Wait(1.5);
    Glide(gm->CameraReff, 7, 0.5f);
    co_await eng::Wait(0.6);
}

eng::Task RocketPrankController::ShowAddBanana() {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    // Fetched once, ahead of the waits, so the later show and hide act on the same prop.
    const ObjectRef held = PlayerProp(&PlayerHoldingObjects::Banana);
    co_await eng::Wait(1.0);
    Glide(gm->CameraReff, 6, 0.2f);
    SetEquals(gm->PlayerAnimReff, 1);
    Show(held);
    co_await eng::Wait(1.4);
    Hide(held);
    Show(BananaObj);
    if (BananaObj && BananaMoveFrom) {
        // The banana's pose in the scene is where it has to land. It is read first, then the
        // banana jumps to `BananaMoveFrom` and glides back; read after the jump, start and end
        // would be the same and nothing would move. Without `BananaMoveFrom` the banana simply
        // appears in place.
        const glm::vec3 placed = BananaObj->Position(), turned = BananaObj->Euler();
        BananaObj->SetPosition(BananaMoveFrom->Position());
        BananaObj->SetEuler(BananaMoveFrom->Euler());
        eng::Tween::MoveTo(BananaObj, placed, 1.0f).SetEase(eng::Ease::Linear);
        eng::Tween::RotateTo(BananaObj, turned, 1.0f).SetEase(eng::Ease::Linear);
    }
    Glide(gm->CameraReff, 7, 1.0f);
    co_await eng::Wait(1.5);
    co_await WatchThePath();
    SetEquals(gm->BossAnimReff, 1);
    MoveToMarker(gm->BossParentReff, 9, 1.5f);
    co_await eng::Wait(1.5);
    // The boss has had exactly the 1.5 s of his walk to marker 9, so the banana starts to slide as
    // he arrives. It goes on in two legs of 1.6 s, and the 2.0 s wait after the second leaves 0.4
    // s of rest before stage 2.
    GlideTo(BananaObj, BananaMoveTo, 1.6f);
    co_await eng::Wait(1.6);
    GlideTo(BananaObj, BananaMoveTo1, 1.6f);
    co_await eng::Wait(2.0);
    ShowRocketBtns();
}

eng::Task RocketPrankController::ShowAddRope() {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    co_await eng::Wait(1.0);
    SetPosRotation(gm->PlayerParentReff, 10);
    SetPosRotation(gm->CameraReff, 11);
    // The player and the rope move along Z only, for the same 1.5 s and with the same linear
    // easing, so they start and stop together. The two targets are fixed coordinates, not markers,
    // and have to be changed by hand if the scene moves.
    if (gm->PlayerParentReff)
        eng::Tween::MoveTo(gm->PlayerParentReff, eng::Axis::Z, -1.140617f, 1.5f).SetEase(eng::Ease::Linear);
    if (RopeWood) eng::Tween::MoveTo(RopeWood, eng::Axis::Z, -2.023f, 1.5f).SetEase(eng::Ease::Linear);
    SetEquals(gm->PlayerAnimReff, 2);
    Show(RopeWood);
    co_await eng::Wait(1.5);
    Glide(gm->CameraReff, 7, 0.5f);
    co_await eng::Wait(1.5);
    co_await WatchThePath();
    SetEquals(gm->BossAnimReff, 2);
    MoveToMarker(gm->BossParentReff, 9, 2.5f);
    // The walk takes 2.5 s of this, which leaves 1.5 s at marker 9 before the loss is shown.
    co_await eng::Wait(4.0);
    Lose();
}

// Starts the moves and returns at once. The walk from 14 to 15 lasts 2 s, and its three callers
// wait 1.5 s before they set the boss's next animator value, so that value falls 0.5 s before he
// arrives. A longer walk needs longer waits in each of them.
void RocketPrankController::ChairWalk() {
    const GameManager* gm = GameManager::Instance.Get();
    if (!gm) return;
    SetPosRotation(gm->BossParentReff, 14);
    SetPosRotation(gm->CameraReff, 16);
    // Brings the player back from the marker where the prop was used: 12 for the glue, 19 for the
    // rocket, 22 for the wrench.
    SetPosRotation(gm->PlayerParentReff, 3);
    MoveToMarker(gm->BossParentReff, 15, 2.0f);
    TurnToMarker(gm->BossParentReff, 15, 0.5f, 1.5f);
    Glide(gm->CameraReff, 17, 2.0f);
}

eng::Task RocketPrankController::AddGlueNow() {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    co_await eng::Wait(1.5);
    SetEquals(gm->PlayerAnimReff, 4);
    SetPosRotation(gm->PlayerParentReff, 12);
    SetPosRotation(gm->CameraReff, 13);
    Show(PlayerProp(&PlayerHoldingObjects::Glue));
    co_await eng::Wait(3.0);
    ChairWalk();
    co_await eng::Wait(1.5);
    SetEquals(gm->BossAnimReff, 4);
    co_await eng::Wait(7.0);
    // A cut away for 2 s, then back to 17, where the glide of `ChairWalk` had left the camera.
    SetPosRotation(gm->CameraReff, 18);
    co_await eng::Wait(2.0);
    SetPosRotation(gm->CameraReff, 17);
    co_await eng::Wait(0.5);
    Lose();
}

eng::Task RocketPrankController::AddRocketNow() {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    const ObjectRef held = PlayerProp(&PlayerHoldingObjects::Rocket);
    co_await eng::Wait(1.5);
    SetEquals(gm->PlayerAnimReff, 5);
    SetPosRotation(gm->PlayerParentReff, 19);
    SetPosRotation(gm->CameraReff, 20);
    Show(held);
    co_await eng::Wait(2.5);
    // The prop in the hand gives way to the placed `Rocket` in one step, with no wait between, so
    // the two are not seen together.
    Hide(held);
    Show(Rocket);
    co_await eng::Wait(3.0);
    ChairWalk();
    co_await eng::Wait(1.5);
    SetEquals(gm->BossAnimReff, 5);
    co_await eng::Wait(3.0);
    // Kept as the level has it: each rises to its own world x plus 3 (the markers put x equal to y).
    for (const ObjectRef& riser : {gm->BossParentReff, BossChairTemp}) {
        if (riser)
            eng::Tween::MoveTo(riser, eng::Axis::Y, riser->Position().x + 3.0f, 1.25f).SetEase(eng::Ease::Linear);
    }
    Glide(gm->CameraReff, 21, 2.0f);
    // Just over the 1.25 s rise, so the fall below does not compete with it for the same two
    // objects.
    co_await eng::Wait(1.3);
    SetEquals(gm->BossAnimReff, 6);
    if (BossChairTemp) {
        // The rise was set in world space, but the fall ends at positions local to each object's
        // parent, so these numbers hold only while the parents stay the same.
        eng::Tween::MoveLocalTo(BossChairTemp, glm::vec3(0.336f, 0.299f, -1.011f), 1.25f).SetEase(eng::Ease::Linear);
        eng::Tween::RotateLocalTo(BossChairTemp, eng::Axis::X, 0.0f, 1.25f).SetEase(eng::Ease::Linear);
    }
    if (gm->BossParentReff) {
        eng::Tween::MoveLocalTo(gm->BossParentReff, glm::vec3(0.898f, 0.0f, -1.414f), 1.25f).SetEase(eng::Ease::Linear);
        eng::Tween::RotateLocalTo(gm->BossParentReff, eng::Axis::Y, 0.0f, 1.25f).SetEase(eng::Ease::Linear);
    }
    // The fall takes 1.25 s, so the win is reported about 0.25 s before it ends.
    co_await eng::Wait(1.0);
    Win();
}

eng::Task RocketPrankController::AddWrentchNow() {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    co_await eng::Wait(1.5);
    SetEquals(gm->PlayerAnimReff, 6);
    SetPosRotation(gm->PlayerParentReff, 22);
    SetPosRotation(gm->CameraReff, 23);
    Show(PlayerProp(&PlayerHoldingObjects::Wrench));
    co_await eng::Wait(3.0);
    ChairWalk();
    co_await eng::Wait(1.5);
    SetEquals(gm->BossAnimReff, 7);
    co_await eng::Wait(1.3);
    const PlayerCharacter* player =
        gm->PlayerParentReff ? gm->PlayerParentReff->GetComponent<PlayerCharacter>() : nullptr;
    // Makes the chair a child of the object that carries the player's animator, so it follows that
    // object from here on. This has to come before the turn below, whose angles are local to the
    // new parent. If the component or its animator is missing, the chair keeps its old parent and
    // is still turned.
    if (BossChairTemp && player && player->PlayerAninReff)
        BossChairTemp->SetParent(&player->PlayerAninReff->Owner(), true);
    SetEquals(gm->BossAnimReff, 8);
    if (BossChairTemp)
        eng::Tween::RotateLocalTo(BossChairTemp, glm::vec3(-28.132f, 78.827f, 90.0f), 0.25f)
            .SetDelay(1.0f)
            .SetEase(eng::Ease::Linear);
    Glide(gm->CameraReff, 24, 2.0f);
    // Neither move is waited out: the chair's turn has a 1 s delay and so begins about when this
    // wait ends, and the camera glide has 1 s of its 2 s left when the win is reported.
    co_await eng::Wait(1.0);
    Win();
}

// ---- the phone-call members ----

void RocketPrankController::LiftTheCall() { PrankLevel::LiftTheCall(LiftTheCallNow()); }

// Ends with the call text and opens no stage; that is left to `StartLevel` and its `GameView`.
eng::Task RocketPrankController::LiftTheCallNow() { co_await PhoneCallOpening::LiftTheCallNow(BossMainText); }

ENG_REFLECT_IMPL(RocketPrankController, PrankLevel,
                 ENG_FIELDS(BananaObj, BananaMoveFrom, BananaMoveTo, BananaMoveTo1, RopeWood, Rocket, BossChairTemp,
                            buttons),
                 ENG_METHODS(ShowTapToStart, StartLevel, ShowRocketBtns, LiftTheCall, AddBananaBtnClick,
                             AddRopeBtnClick, AddGlueBtnClick, AddRocketBtnClick, AddWrenchBtnClick, GameView,
                             ShowAddBanana, ShowAddRope, AddGlueNow, AddRocketNow, AddWrentchNow, LiftTheCallNow))
