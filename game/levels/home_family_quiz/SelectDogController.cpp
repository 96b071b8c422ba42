/*
 * Lets the player choose a dog and plays its walk as one timed coroutine. Start places the cast
 * with the dogs switched off, and the tap to start switches them on and shows the prompt through
 * LiftTheCallNow. DogChoosed then switches them off again, moves the dog and the camera, saves the
 * choice and opens the complete page.
 */
#include "game/levels/home_family_quiz/SelectDogController.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/core/Statics.h"
#include "engine/physics/BoxCollider.h"
#include "game/core/GameManager.h"
#include "game/core/TapToStartOpening.h"
#include "game/core/UIManager.h"
#include "game/core/UpdateOfficeController.h"

eng::Ref<SelectDogController> SelectDogController::Instance;

namespace {
const bool kReset = eng::Statics::OnReset([] { SelectDogController::Instance = nullptr; });
}  // namespace

void SelectDogController::Awake() { Instance = this; }

void SelectDogController::Start() {
    LevelScript::Start();
    const eng::Ref<GameManager> gm = GameManager::Instance;
    LoadControllers("Controllers/Zoda_Dog", "Controllers/Boss_Dog");
    if (gm) {
        SetPosRotation(gm->CameraReff, 0);
        SetPosRotation(gm->PlayerParentReff, 1);
        SetPosRotation(gm->BossParentReff, 2);
    }
    if (UpdateOfficeController::Instance) Hide(UpdateOfficeController::Instance->Reception_Parent);
    Hide(ArrowsParent);
    // The dogs stay off until TapToStartClick, so a tap before the start can't choose one.
    SetDogsTappable(false);
    // Invoke finds the method by this text, so the name must match the one listed in ENG_METHODS.
    Invoke("ShowTapToStart", 0.5f);
    if (UIManager::Instance) UIManager::Instance->ShowIngamePage();
}

void SelectDogController::ShowTapToStart() { TapToStartOpening::ShowTapToStart(); }

void SelectDogController::TapToStartClick() {
    SetDogsTappable(true);
    Show(ArrowsParent);
    TapToStartOpening::TapToStartClick(*this, LiftTheCallNow());
}

eng::Task SelectDogController::LiftTheCallNow() {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    if (UIManager::Instance) UIManager::Instance->HideAllPages();
    Show(gm->SkipButton);
    Show(SelectSonText);
    co_await eng::Wait(1.5);
}

void SelectDogController::StartLevel() { StartSequence(LiftTheCallNow()); }

eng::Task SelectDogController::DogChoosed(int ChildIndex) {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    SetDogsTappable(false);
    // Numbers count from 1: with four dogs, 1 to 4 map to entries 0 to 3. An empty entry is
    // refused as well, because the dog is dereferenced below without another test.
    if (ChildIndex < 1 || ChildIndex > static_cast<int>(DogsArray.size()) || !DogsArray[ChildIndex - 1]) {
        eng::Log::Error("SelectDogController: no dog " + std::to_string(ChildIndex));
        co_return;
    }
    const ObjectRef dog = DogsArray[ChildIndex - 1];
    const AnimatorRef dogAnim(dog->GetComponent<eng::Animator>());
    Hide(SelectSonText);
    co_await eng::Wait(0.5);
    MoveToMarker(dog, 3, 1.0f);
    SetEquals(dogAnim, 1);
    // The waits set the beat: the dog's animator gets 1 at 0.5 s, 2 at 1.6 s and 3 at 2.8 s, and
    // the player's gets 1 at 2.3 s, between the dog's last two.
    co_await eng::Wait(1.1);
    MoveToMarker(dog, 5, 1.5f);
    SetEquals(dogAnim, 2);
    Glide(gm->CameraReff, 4, 0.8f);
    co_await eng::Wait(0.7);
    SetEquals(gm->PlayerAnimReff, 1);
    co_await eng::Wait(0.5);
    SetEquals(dogAnim, 3);
    // Stores the number counted from 1, not the array index, and saves it 2 s before the complete
    // page opens, so the choice is already recorded when the level ends.
    gm->DogSelected = ChildIndex;
    gm->SaveGameData();
    co_await eng::Wait(2.0);
    if (UIManager::Instance) UIManager::Instance->ShowLevelCompletePage();
}

// Empty entries and dogs without a box collider are passed over.
void SelectDogController::SetDogsTappable(bool tappable) {
    for (const ObjectRef& dog : DogsArray)
        if (eng::BoxCollider* collider = dog ? dog->GetComponent<eng::BoxCollider>() : nullptr)
            collider->SetEnabled(tappable);
}

ENG_REFLECT_IMPL(SelectDogController, LevelScript,
                 ENG_FIELDS(CallButton, BossMainText, DogsArray, SelectSonText, ArrowsParent),
                 ENG_METHODS(ShowTapToStart, TapToStartClick, LiftTheCallNow, DogChoosed, StartLevel))
