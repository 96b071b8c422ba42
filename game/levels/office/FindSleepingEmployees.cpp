/*
 * Walks Zoda in, waits for the tap, then opens steering by raising `JoystickActivated`. Each
 * `Catch` wakes the employees, raises `CatchCount` and starts `ShowCamBack`, which borrows the
 * camera for the close-up, gives it back and tests for the win. The flag and the count are the
 * state these steps share, and the count has to rise before the close-up starts.
 */
#include "game/levels/office/FindSleepingEmployees.h"

#include "engine/animation/Animator.h"
#include "engine/core/Reflect.h"
#include "engine/core/Statics.h"
#include "game/core/GameManager.h"
#include "game/core/LevelController.h"
#include "game/core/TapToStartOpening.h"
#include "game/core/UIManager.h"
#include "game/levels/office/SleepingEmployee.h"

eng::Ref<FindSleepingEmployees> FindSleepingEmployees::Instance;

namespace {
const bool kReset = eng::Statics::OnReset([] { FindSleepingEmployees::Instance = nullptr; });
}

void FindSleepingEmployees::Awake() {
    Instance = this;
    // The local pose is kept so that `ShowCamBack` can put the camera back relative to its parent,
    // wherever that parent is by then.
    if (MyCamera) {
        CamInitialPos = MyCamera->LocalPosition();
        CamInitialAngle = MyCamera->LocalEuler();
    }
}

void FindSleepingEmployees::Start() {
    LevelScript::Start();
    GameManager& gm = *GameManager::Instance;
    LoadControllers("Controllers/Zoda_FindSleeping", "");
    SetPosRotation(gm.CameraReff, 0);
    SetPosRotation(gm.PlayerParentReff, 1);
    Hide(gm.BossParentReff);
    MoveToMarker(gm.PlayerParentReff, 2, 1.5f);
    // The delay equals the 1.5 s of the move above, so she changes to idle and the prompt appears
    // as she arrives.
    Invoke("ShowTapToStart", 1.5f);
    if (UIManager::Instance) UIManager::Instance->ShowIngamePage();
}

void FindSleepingEmployees::ShowTapToStart() {
    CrossFade(GameManager::Instance->PlayerAnimReff, "idle", 0.01f);
    TapToStartOpening::ShowTapToStart();
}

// Zoda's "Equals" is not set to 7 here: the steering sets her walking and standing.
void FindSleepingEmployees::TapToStartClick() {
    AnimationDone();
    TapToStartOpening::HideTapToStart();
    StartSequence(StartLevel());
    if (LevelController::Instance) LevelController::Instance->PushTheAnalytics();
    ButtonSound();
}

eng::Task FindSleepingEmployees::StartLevel() {
    Show(GameManager::Instance->SkipButton);
    co_await eng::Wait(0.2);
}

void FindSleepingEmployees::AnimationDone() {
    GameManager& gm = *GameManager::Instance;
    Show(MyCamera);
    Hide(gm.CameraReff);
    // From here on Zoda moves with `PlayerParent`.
    if (gm.PlayerParentReff && PlayerParent) gm.PlayerParentReff->SetParent(PlayerParent.Get());
    SetEquals(gm.PlayerAnimReff, 1);
    JoystickActivated = true;
    Show(TutorialImage);
    Show(ResultsParent);
    gm.GameNormalSpeed();
}

void FindSleepingEmployees::Catch(eng::GameObject& hit, bool single) {
    SetEquals(GameManager::Instance->PlayerAnimReff, 1);
    // A single employee carries the animator on the hit object itself; for a pair, the first two
    // children each have their own, and a missing child is skipped.
    if (single) {
        SetEquals(hit.GetComponent<eng::Animator>(), 1);
    } else {
        for (int i = 0; i < 2; ++i)
            if (eng::GameObject* one = hit.Child(i)) CrossFade(one->GetComponent<eng::Animator>(), "Standup", 0.001f);
    }
    if (SleepingEmployee* employee = hit.GetComponent<SleepingEmployee>()) Hide(employee->Effect);
    // Counted before the coroutine starts, because `ShowCamBack` takes both the tick mark and the
    // win from the new value.
    ++CatchCount;
    StartSequence(ShowCamBack(&hit));
}

eng::Task FindSleepingEmployees::ShowCamBack(ObjectRef hit) {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    const SleepingEmployee* employee = hit ? hit->GetComponent<SleepingEmployee>() : nullptr;
    // The first catch makes the count 1 and shows element 0. The range test lets catches beyond
    // the number of marks pass without one.
    if (CatchCount >= 1 && CatchCount <= static_cast<int>(TickMarks.size()))
        Show(TickMarks[static_cast<size_t>(CatchCount - 1)]);
    JoystickActivated = false;
    _isRotating = false;
    // An employee without a close-up angle leaves the camera where it is, but the waits and the
    // steering lock still apply.
    if (MyCamera && employee && employee->MyCameraAngle) {
        MyCamera->SetPosition(employee->MyCameraAngle->Position());
        MyCamera->SetEuler(employee->MyCameraAngle->Euler());
    }
    co_await eng::Wait(0.5);
    // Held in a local so that the object hidden after the wait is the same one that was shown.
    const ObjectRef speech = employee ? employee->MySpeakText : nullptr;
    Show(speech);
    co_await eng::Wait(3.0);
    Hide(speech);
    // Steering returns before the win test, since a catch below `RequiredCount` leaves just after
    // it. On the winning catch it is switched off again with no wait between, so no frame passes
    // with it on.
    JoystickActivated = true;
    if (MyCamera) {
        MyCamera->SetLocalPosition(CamInitialPos);
        MyCamera->SetLocalEuler(CamInitialAngle);
    }
    if (CatchCount < RequiredCount) co_return;
    Show(Effect1);
    Show(Effect2);
    JoystickActivated = false;
    SetEquals(gm->PlayerAnimReff, 1);
    if (UIManager::Instance) UIManager::Instance->ShowLevelCompletePage();
}

ENG_REFLECT_IMPL(FindSleepingEmployees, LevelScript,
                 ENG_FIELDS(TickMarks, MyCamera, PlayerParent, Effect1, Effect2, TutorialImage, ResultsParent,
                            RequiredCount),
                 ENG_METHODS(ShowTapToStart, TapToStartClick, AnimationDone))
