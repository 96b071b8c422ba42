/*
 * Takes the level from the phone call to the end page in two coroutines. LiftTheCallNow moves the
 * scene through its markers and opens the choice; ChildChoosed takes the tapped number, stages the
 * boss and the candidate, and schedules ShowLC or ShowLF. Before them, Start or Update calls
 * StartLevel, depending on the run gate. SetCandidatesTappable links the two coroutines: the first
 * switches the candidates on at its end, the second switches them off as its first step.
 */
#include "game/levels/home_family_quiz/PickUpSonController.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/core/Statics.h"
#include "engine/physics/BoxCollider.h"
#include "engine/tween/Tween.h"
#include "game/core/GameManager.h"
#include "game/core/PhoneCallOpening.h"
#include "game/core/PlayerCharacter.h"
#include "game/core/PlayerHoldingObjects.h"
#include "game/core/RunGate.h"
#include "game/core/UIManager.h"
#include "game/core/changeAlpha.h"

eng::Ref<PickUpSonController> PickUpSonController::Instance;

namespace {
// Instance is static and would otherwise outlive the component it points to, so the reset hook
// clears it.
const bool kReset = eng::Statics::OnReset([] { PickUpSonController::Instance = nullptr; });
const bool kEnumNames =
    eng::RegisterEnumNames<PickCharacter>("PickCharacter", {{"Kids", 0}, {"Dog", 1}, {"Triner", 2}});

// The picture the player holds for each variant; none for a value outside them.
LevelScript::ObjectRef PictureFor(PickCharacter pick) {
    switch (pick) {
        case PickCharacter::Kids: return LevelScript::PlayerProp(&PlayerHoldingObjects::KidPic);
        case PickCharacter::Dog: return LevelScript::PlayerProp(&PlayerHoldingObjects::DogPic);
        case PickCharacter::Triner: return LevelScript::PlayerProp(&PlayerHoldingObjects::TrinerPic);
    }
    return nullptr;
}
}  // namespace

void PickUpSonController::Awake() { Instance = this; }

void PickUpSonController::Start() {
    LevelScript::Start();
    LoadControllers("Controllers/Zoda_PickupSon", "Controllers/Boss_PickupSon");
    // If the gate does not pass here, the start is left to Update, which calls StartLevel when
    // WalkEnded reports true.
    if (RunGate::Passes(RunObjTemp)) StartLevel();
}

void PickUpSonController::Update() {
    if (RunGate::WalkEnded(RunObjTemp)) StartLevel();
}

void PickUpSonController::StartLevel() {
    if (!GameManager::Instance) return;
    PhoneCallOpening::StartLevel(*this, AllPositions);
}

void PickUpSonController::BossCalling() { PhoneCallOpening::BossCalling(); }

void PickUpSonController::LiftTheCall() { PhoneCallOpening::LiftTheCall(*this, CallButton, LiftTheCallNow()); }

eng::Task PickUpSonController::LiftTheCallNow() {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    co_await PhoneCallOpening::LiftTheCallNow(BossMainText, {.afterReturn = 1.0, .fade = true, .afterFade = 0.5});
    gm->ShowFastForwardBtn();
    SetEquals(gm->PlayerAnimReff, 4);
    const ObjectRef player = PlayerCharacter::Instance ? ObjectRef(&PlayerCharacter::Instance->Owner()) : nullptr;
    SetPosRotation(gm->CameraReff, 3);
    SetPosRotation(player, 4);
    co_await eng::Wait(3.0);
    SetPosRotation(gm->CameraReff, 5);
    // The glide ends 2.15 s after this point (0.15 s delay plus 2.0 s), inside the 2.5 s wait
    // below. A glide longer than that wait would still be moving the camera when it is placed at
    // marker 7.
    if (eng::GameObject* end = Marker(6); end && gm->CameraReff)
        eng::Tween::MoveTo(gm->CameraReff, end->Position(), 2.0f).SetDelay(0.15f).SetEase(eng::Ease::Linear);
    co_await eng::Wait(2.5);
    SetCandidatesTappable(true);
    gm->GameNormalSpeed();
    Show(SelectSonText);
    Show(PictureFor(pickChar));
    SetEquals(gm->PlayerAnimReff, 5);
    SetPosRotation(gm->CameraReff, 7);
    SetPosRotation(player, 8);
}

eng::Task PickUpSonController::ChildChoosed(int ChildIndex) {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    // The colliders go off before the 0.5 s wait, so a second tap during the fade does not start
    // another outcome.
    SetCandidatesTappable(false);
    // ChildIndex counts from 1: with three candidates, 1 to 3 pass and map to KidsArray[0] to
    // KidsArray[2], while 0 and 4 are logged and end the coroutine before any staging.
    if (ChildIndex < 1 || ChildIndex > static_cast<int>(KidsArray.size())) {
        eng::Log::Error("PickUpSonController: no candidate " + std::to_string(ChildIndex));
        co_return;
    }
    if (changeAlpha::Instance) changeAlpha::Instance->FadeInStart();
    co_await eng::Wait(0.5);
    const ObjectRef candidate = KidsArray[ChildIndex - 1];
    SetPosRotation(gm->BossParentReff, 9);
    SetPosRotation(gm->CameraReff, 10);
    SetPosRotation(candidate, 11);
    Hide(SelectSonText);
    // Number 2 is KidsArray[1], so the order of the array decides who wins. It gives the value 1
    // to both the boss's and the candidate's animators; any other valid number gives 2.
    const bool right = ChildIndex == 2;
    const int equals = right ? 1 : 2;
    SetEquals(gm->BossAnimReff, equals);
    if (candidate) SetEquals(AnimatorRef(candidate->GetComponent<eng::Animator>()), equals);
    Show(right ? BossSpeechCorrect : BossSpeechWrong);
    // The end handler is called by its name as text, so renaming ShowLC or ShowLF means changing
    // this line and the ENG_METHODS list too.
    Invoke(right ? "ShowLC" : "ShowLF", 4.0f);
}

void PickUpSonController::ShowLC() {
    Hide(BossSpeechCorrect);
    if (UIManager::Instance) UIManager::Instance->ShowLevelCompletePage();
}

void PickUpSonController::ShowLF() {
    if (UIManager::Instance) UIManager::Instance->ShowLevelFailPage();
    Hide(BossSpeechWrong);
}

// Empty entries and candidates without a box collider are skipped, so the array may have gaps.
void PickUpSonController::SetCandidatesTappable(bool tappable) {
    for (const ObjectRef& candidate : KidsArray)
        if (eng::BoxCollider* collider = candidate ? candidate->GetComponent<eng::BoxCollider>() : nullptr)
            collider->SetEnabled(tappable);
}

ENG_REFLECT_IMPL(PickUpSonController, LevelScript,
                 ENG_FIELDS(CallButton, BossMainText, KidsArray, SelectSonText, BossSpeechCorrect, BossSpeechWrong,
                            pickChar, RunObjTemp),
                 ENG_METHODS(StartLevel, BossCalling, LiftTheCall, LiftTheCallNow, ChildChoosed, ShowLC, ShowLF))
