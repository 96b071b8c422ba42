/*
 * Runs the dog level from the call through a walk to the choice of an outfit. `LiftTheCallNow`
 * places everyone and opens the walk by setting `TempInt`; the trigger then switches
 * `MoveCharacter`, which `Update` reads each frame to move the group. Reaching the end closes the
 * walk and schedules `SelectDress`; `FinalResults` applies the choice and schedules the win. The
 * scheduled steps are named by string, so they must stay in the reflected method list.
 */
#include "game/levels/home_family_quiz/DressDogController.h"

#include <algorithm>
#include <initializer_list>

#include "engine/animation/Animator.h"
#include "engine/core/Reflect.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "game/core/DirectUpgrade.h"
#include "game/core/GameManager.h"
#include "game/core/PhoneCallOpening.h"
#include "game/core/RunGate.h"
#include "game/core/UIManager.h"
#include "game/core/changeAlpha.h"

eng::Ref<DressDogController> DressDogController::Instance;

namespace {
const bool kReset = eng::Statics::OnReset([] { DressDogController::Instance = nullptr; });

constexpr DirectUpgrade kDirectUpgrade{.form = DirectUpgrade::Form::OfficeView};
// The dog's local x where the walk ends.
constexpr float kWalkEnd = 262.0f;
}  // namespace

void DressDogController::Awake() { Instance = this; }

void DressDogController::Start() {
    LevelScript::Start();
    LoadControllers("Controllers/Zoda_DogDress", "Controllers/Boss_PickupSon");
    if (RunGate::Passes(RunObjTemp)) StartLevel();
}

void DressDogController::Update() {
    if (RunGate::WalkEnded(RunObjTemp)) StartLevel();
    // While the walk is open and nobody holds the area, the hint comes back. `TempInt` is 0 before
    // the walk and after it, which keeps the hint away then.
    if (MoveCharacter) {
        Walk();
    } else if (TempInt == 1 && TapMove && !TapMove->ActiveSelf()) {
        Show(TapMove);
    }
}

void DressDogController::Walk() {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    // One shared step keeps the distances between player, dog and camera unchanged. Scaling by
    // frame time makes the pace independent of frame rate: at the default speed of 6, a 0.02 s
    // frame moves them 0.12 units.
    const glm::vec3 step(Speed * eng::Time::DeltaTime(), 0.0f, 0.0f);
    for (eng::GameObject* walker :
         {gm ? gm->PlayerParentReff.Get() : nullptr, DogGameobject.Get(), gm ? gm->CameraReff.Get() : nullptr})
        if (walker) walker->SetPosition(walker->Position() + step);
    Hide(TapMove);
    // The steps are taken in world space but the end is read from the dog's local x, so the limit
    // depends on where the dog's parent stands.
    if (!DogGameobject || DogGameobject->LocalPosition().x < kWalkEnd) return;
    Hide(Trigger);
    // Clearing the flag stops `Walk` from running again next frame, so the fade and the outfit
    // choice are started once. Clearing `TempInt` stops `Update` from bringing the hint back.
    MoveCharacter = false;
    TempInt = 0;
    if (changeAlpha::Instance) changeAlpha::Instance->FadeInStart();
    // The delay puts the camera's move to the outfits half a second after the fade starts.
    Invoke("SelectDress", 0.5f);
}

void DressDogController::StartLevel() {
    if (!GameManager::Instance) return;
    PhoneCallOpening::StartLevel(*this, AllPositions, kDirectUpgrade);
}

void DressDogController::BossCalling() { PhoneCallOpening::BossCalling(); }

void DressDogController::LiftTheCall() { PhoneCallOpening::LiftTheCall(*this, CallButton, LiftTheCallNow()); }

eng::Task DressDogController::LiftTheCallNow() {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    co_await PhoneCallOpening::LiftTheCallNow(BossMainText, {.afterReturn = 1.0, .fade = true, .afterFade = 0.5});
    SetEquals(gm->PlayerAnimReff, 4);
    CrossFade(DogAnim(), "Idle", 0.01f);
    Show(TapMove);
    // From here on `Update` may show the hint. It is set only after the call has been awaited, so
    // the hint cannot appear during the call.
    TempInt = 1;
    SetPosRotation(gm->PlayerParentReff, 3);
    SetPosRotation(DogGameobject, 4);
    SetPosRotation(gm->CameraReff, 7);
}

// Picks both poses from `MoveCharacter`: 5 and "Walk" while it is true, 4 and "Idle" otherwise.
// Callers change the flag first.
void DressDogController::changeAnimations() {
    if (GameManager::Instance) SetEquals(GameManager::Instance->PlayerAnimReff, MoveCharacter ? 5 : 4);
    CrossFade(DogAnim(), MoveCharacter ? "Walk" : "Idle", 0.01f);
}

void DressDogController::SelectDress() {
    if (GameManager::Instance) SetPosRotation(GameManager::Instance->CameraReff, 9);
    Show(SelectDressText);
}

void DressDogController::FinalResults(int index) {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    Hide(SelectDressText);
    if (gm) {
        SetEquals(gm->PlayerAnimReff, 6);
        SetPosRotation(gm->PlayerParentReff, 10);
    }
    CrossFade(DogAnim(), "Agression", 0.01f);
    SetPosRotation(DogGameobject, 11);
    if (gm) SetPosRotation(gm->CameraReff, 12);
    // The lists are walked in pairs, so the shorter one sets the count: with 4 and 3 parts, three
    // pairs are switched and the fourth part keeps its state.
    const size_t parts = std::min(FirstDress.size(), SecondDress.size());
    for (size_t i = 0; i < parts; ++i) {
        // Index 0 shows the second outfit and hides the first; any other index does the opposite.
        SetShown(FirstDress[i], index != 0);
        SetShown(SecondDress[i], index == 0);
    }
    Invoke("ShowLC", 2.0f);
}

void DressDogController::ShowLC() {
    if (UIManager::Instance) UIManager::Instance->ShowLevelCompletePage();
}

// Looks the animator up on each call; without a dog the result wraps null.
LevelScript::AnimatorRef DressDogController::DogAnim() const {
    return AnimatorRef(DogGameobject ? DogGameobject->GetComponent<eng::Animator>() : nullptr);
}

ENG_REFLECT_IMPL(DressDogController, LevelScript,
                 ENG_FIELDS(CallButton, BossMainText, DogGameobject, SelectDressText, FirstDress, SecondDress,
                            RunObjTemp, Trigger, TapMove, Speed),
                 ENG_METHODS(StartLevel, BossCalling, LiftTheCall, LiftTheCallNow, changeAnimations, SelectDress,
                             FinalResults, ShowLC))
