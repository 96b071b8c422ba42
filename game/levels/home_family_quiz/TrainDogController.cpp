/*
 * Teaches the dog three tricks, one awaited swipe after another. The tap to start runs
 * `LiftTheCallNow`, which places the camera and characters, opens the swipe reading and asks for
 * the first trick. `Update` then passes the swipe it reads to `Trick`, which acts if the direction
 * fits `Index`, clears `Index` and schedules the next prompt by name. `ShowJump` and `ShowSleep`
 * set `Index` again, and `ShowLC` ends the level.
 */
#include "game/levels/home_family_quiz/TrainDogController.h"

#include <cmath>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/core/Statics.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/tween/Tween.h"
#include "game/core/GameManager.h"
#include "game/core/RunGate.h"
#include "game/core/TapToStartOpening.h"
#include "game/core/UIManager.h"
#include "game/core/UpdateOfficeController.h"

eng::Ref<TrainDogController> TrainDogController::Instance;

namespace {
const bool kReset = eng::Statics::OnReset([] { TrainDogController::Instance = nullptr; });
}  // namespace

void TrainDogController::Awake() { Instance = this; }

void TrainDogController::Start() {
    LevelScript::Start();
    LoadControllers("Controllers/Zoda_TrainDog", "Controllers/Boss_Dog");
    if (RunGate::Passes(RunObjTemp)) StartLevel();
}

void TrainDogController::Update() {
    if (RunGate::WalkEnded(RunObjTemp)) StartLevel();
    // Exactly one finger must be down, which also makes touch 0 valid for `ReadSwipe`; frames with
    // two fingers are passed over.
    if (!StartTraining || eng::Input::TouchCount() != 1) return;
    Trick(ReadSwipe());
}

void TrainDogController::StartLevel() {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    if (!gm) return;
    if (UIManager::Instance) UIManager::Instance->ShowIngamePage();
    gm->ShowHidePlayerBossCam(true, true, true);
    // Whole-number arithmetic, multiplied before dividing: a height of 1920 gives 28800 / 100 =
    // 288 pixels. It is set before training can begin, as a limit of 0 would turn tiny movements
    // into swipes.
    dragDistance = static_cast<float>(eng::Screen::Height() * 15 / 100);
    SetPosRotation(gm->CameraReff, 0);
    // Clears the list first so that just the saved dog is left standing.
    HideAll(DogsArray);
    Show(Dog());
    Hide(gm->BossParentReff);
    Hide(gm->DogsInOfficeParent);
    Invoke("ShowTapToStart", 0.5f);
}

void TrainDogController::ShowTapToStart() { TapToStartOpening::ShowTapToStart(); }

void TrainDogController::TapToStartClick() { TapToStartOpening::TapToStartClick(*this, LiftTheCallNow()); }

void TrainDogController::StartNow() { StartSequence(LiftTheCallNow()); }

eng::Task TrainDogController::LiftTheCallNow() {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    if (UIManager::Instance) UIManager::Instance->HideAllPages();
    Show(gm->SkipButton);
    SetPosRotation(gm->CameraReff, 0);
    SetPosRotation(gm->PlayerParentReff, 1);
    SetPosRotation(gm->BossParentReff, 2);
    Glide(gm->CameraReff, 3, 1.0f);
    co_await eng::Wait(1.5);
    // Swipes are read from here on, but `Index` is still 0 for another quarter second, so none of
    // them triggers a trick before its prompt shows.
    StartTraining = true;
    if (UpdateOfficeController::Instance) Hide(UpdateOfficeController::Instance->Reception_Parent);
    co_await eng::Wait(0.25);
    Index = 1;
    Show(LeftTxt);
    Show(HelpImageAnim);
    // The player's animation value follows the training: 1 to 3 for the three prompts, 4 at the
    // end.
    SetEquals(gm->PlayerAnimReff, 1);
}

// Called once per frame with a single touch. The start point is kept in `fp` between frames, and a
// direction comes back just in the frame the finger lifts; a cancelled touch gives none.
TrainDogController::Swipe TrainDogController::ReadSwipe() {
    const eng::Touch touch = eng::Input::GetTouch(0);
    const glm::vec3 at(touch.position.x, touch.position.y, 0.0f);
    switch (touch.phase) {
        case eng::TouchPhase::Began: fp = at; return Swipe::None;
        case eng::TouchPhase::Moved: lp = at; return Swipe::None;
        case eng::TouchPhase::Ended: break;
        default: return Swipe::None;
    }
    lp = at;
    const float dx = std::abs(lp.x - fp.x);
    const float dy = std::abs(lp.y - fp.y);
    // With a limit of 288, a move of 300 across and 120 up counts as sideways, while 200 by 200 is
    // still a tap, since neither way passes the limit alone.
    if (dx <= dragDistance && dy <= dragDistance) return Swipe::None;  // a tap
    if (dx > dy) return lp.x > fp.x ? Swipe::Right : Swipe::Left;
    return lp.y > fp.y ? Swipe::Up : Swipe::Down;
}

void TrainDogController::Trick(Swipe swipe) {
    const ObjectRef dog = Dog();
    const AnimatorRef dogAnim(dog ? dog->GetComponent<eng::Animator>() : nullptr);
    // Setting `Index` to 0 in each branch shuts out further swipes while the dog performs, so a
    // trick cannot be repeated or its next prompt scheduled twice.
    if (swipe == Swipe::Left && Index == 1) {
        SetEquals(dogAnim, 1);
        if (dog) {
            // Three one-second turns on the same axis, delayed to 1.01 and 2.01 s so that each
            // begins after the one before has ended. The last ends at 450 degrees, which faces the
            // same way as 90, about when the jump prompt comes at 3 s.
            eng::Tween::RotateTo(dog, eng::Axis::Y, 250.0f, 1.0f).SetEase(eng::Ease::Linear);
            eng::Tween::RotateTo(dog, eng::Axis::Y, 360.0f, 1.0f).SetDelay(1.01f).SetEase(eng::Ease::Linear);
            eng::Tween::RotateTo(dog, eng::Axis::Y, 450.0f, 1.0f).SetDelay(2.01f).SetEase(eng::Ease::Linear);
        }
        Index = 0;
        Hide(LeftTxt);
        Hide(HelpImageAnim);
        Invoke("ShowJump", 3.0f);
    } else if (swipe == Swipe::Up && Index == 2) {
        SetEquals(dogAnim, 2);
        Index = 0;
        Hide(JumpTxt);
        Hide(HelpImageAnim_Jump);
        Invoke("ShowSleep", 2.0f);
    } else if (swipe == Swipe::Down && Index == 3) {
        SetEquals(dogAnim, 3);
        Index = 0;
        Hide(SleepTxt);
        Invoke("ShowLC", 2.0f);
        Hide(HelpImageAnim_Sleep);
    }
}

// Setting `Index` to 2 is what lets the upward swipe count; until this runs, the dog's turn cannot
// be cut short.
void TrainDogController::ShowJump() {
    Index = 2;
    Show(JumpTxt);
    if (GameManager::Instance) SetEquals(GameManager::Instance->PlayerAnimReff, 2);
    Show(HelpImageAnim_Jump);
}

void TrainDogController::ShowSleep() {
    Index = 3;
    Show(SleepTxt);
    if (GameManager::Instance) SetEquals(GameManager::Instance->PlayerAnimReff, 3);
    Show(HelpImageAnim_Sleep);
}

// `Index` stays 0 from the last trick, so swipes made after this have no effect.
void TrainDogController::ShowLC() {
    if (GameManager::Instance) SetEquals(GameManager::Instance->PlayerAnimReff, 4);
    if (UIManager::Instance) UIManager::Instance->ShowLevelCompletePage();
}

// The saved dog; a save whose number names no dog (a damaged or foreign save) shows the first one
// rather than reading past the list.
LevelScript::ObjectRef TrainDogController::Dog() const {
    // With no dogs or no game manager there is nothing to pick, so callers must accept an empty
    // reference.
    if (DogsArray.empty() || !GameManager::Instance) return nullptr;
    const int selected = GameManager::Instance->DogSelected;
    if (selected >= 1 && selected <= static_cast<int>(DogsArray.size())) return DogsArray[selected - 1];
    eng::Log::Error("TrainDogController: no dog " + std::to_string(selected) + ", showing dog 1");
    return DogsArray[0];
}

ENG_REFLECT_IMPL(TrainDogController, LevelScript,
                 ENG_FIELDS(CallButton, BossMainText, DogsArray, SelectSonText, LeftTxt, JumpTxt, SleepTxt,
                            HelpImageAnim, HelpImageAnim_Jump, HelpImageAnim_Sleep, dragDistance, RunObjTemp),
                 ENG_METHODS(StartLevel, ShowTapToStart, TapToStartClick, StartNow, LiftTheCallNow, ShowJump, ShowSleep,
                             ShowLC))
