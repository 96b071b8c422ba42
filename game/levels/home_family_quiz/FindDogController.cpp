/*
 * Stages the dog search in three phases. `Start` places the camera and actors and schedules the
 * tap prompt; the tap plays the timeline and runs `StartLevel`; `AnimationDone` swaps the
 * timeline's camera and characters for the playable ones and turns steering on. `PlayerFoundDog`
 * turns it off again and shows the win.
 */
#include "game/levels/home_family_quiz/FindDogController.h"

#include "engine/core/Reflect.h"
#include "engine/core/Statics.h"
#include "game/core/GameManager.h"
#include "game/core/TapToStartOpening.h"
#include "game/core/UIManager.h"

eng::Ref<FindDogController> FindDogController::Instance;

namespace {
const bool kReset = eng::Statics::OnReset([] { FindDogController::Instance = nullptr; });
}  // namespace

void FindDogController::Awake() { Instance = this; }

void FindDogController::Start() {
    LevelScript::Start();
    const eng::Ref<GameManager> gm = GameManager::Instance;
    if (gm) Hide(gm->CameraReff);
    if (PlayableDir) Show(ObjectRef(&PlayableDir->Owner()));
    LoadControllers("Controllers/Zoda_FindDog", "Controllers/Boss_FindBoss");
    if (gm) {
        SetPosRotation(gm->CameraReff, 0);
        SetPosRotation(gm->PlayerParentReff, 1);
        SetPosRotation(gm->BossParentReff, 2);
    }
    // The prompt is looked up by name half a second later, so renaming the method means changing
    // this string and the reflected list too.
    Invoke("ShowTapToStart", 0.5f);
    if (UIManager::Instance) UIManager::Instance->ShowIngamePage();
}

void FindDogController::ShowTapToStart() { TapToStartOpening::ShowTapToStart(); }

void FindDogController::TapToStartClick() {
    if (PlayableDir) PlayableDir->Play();
    // `StartLevel` is a coroutine: its task goes to the shared opening helper along with this
    // level.
    TapToStartOpening::TapToStartClick(*this, StartLevel());
}

void FindDogController::PausePlayableDir() {
    if (PlayableDir) PlayableDir->Pause();
}

eng::Task FindDogController::StartLevel() {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    if (PlayableDir) PlayableDir->Play();
    Show(gm->SkipButton);
    gm->ShowFastForwardBtn();
    co_await eng::Wait(0.2);
}

void FindDogController::AnimationDone() {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    Hide(Characters);
    Show(ArrowAnim);
    Hide(TimelineCam);
    Show(MyCamera);
    // The swap above uses only this level's objects and happens regardless. Without a game manager
    // the method ends here, so `JoystickActivated` stays false and the walker does not move.
    if (!gm) return;
    Hide(gm->CameraReff);
    // Parenting makes the shared player character move with this level's `PlayerParent`.
    if (gm->PlayerParentReff && PlayerParent) gm->PlayerParentReff->SetParent(PlayerParent.Get());
    SetEquals(gm->PlayerAnimReff, 1);
    JoystickActivated = true;
    Show(TutorialImage);
    // The intro offered a fast-forward button in `StartLevel`; steering has to begin at normal
    // speed.
    gm->GameNormalSpeed();
}

void FindDogController::PlayerFoundDog() {
    if (UIManager::Instance) UIManager::Instance->ShowLevelCompletePage();
    // Stops the walker, so she does not walk on behind the result page.
    JoystickActivated = false;
    Show(Effect1);
    Show(Effect2);
    Hide(ArrowAnim);
}

ENG_REFLECT_IMPL(FindDogController, LevelScript,
                 ENG_FIELDS(MyCamera, TimelineCam, PlayerParent, Effect1, Effect2, TutorialImage, ArrowAnim,
                            PlayableDir, Characters),
                 ENG_METHODS(ShowTapToStart, TapToStartClick, PausePlayableDir, AnimationDone, StartLevel,
                             PlayerFoundDog))
