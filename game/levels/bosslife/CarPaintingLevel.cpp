/*
 * Carries the steps shared by two car levels: spray painting, pumping four tyres and setting up
 * the closing shot. ShowGameView opens the palette and DoneButtonClick closes it and starts the
 * result. MoveToPosition(0) begins the pump stage and sends the camera to a tyre; PressPump and
 * ReleasePump bound a count that CountPump advances from Update, and TyreResults judges it and
 * calls MoveToPosition again. PositionIndex links these steps: it goes up as the camera sets off,
 * so the tyre being pumped is PositionIndex - 1.
 */
#include "game/levels/bosslife/CarPaintingLevel.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "engine/animation/Animator.h"
#include "engine/camera/CameraComponent.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "game/core/GameManager.h"
#include "game/core/RunGate.h"
#include "game/core/UIManager.h"
#include "game/levels/bosslife/GiftCarPaintingController.h"
#include "game/levels/bosslife/PaintingCarController.h"

// Looks for the painting level first, so that one wins if both pointers are set; the result is
// null when neither is.
CarPaintingLevel* CarPaintingLevel::Running() {
    if (PaintingCarController::Instance) return PaintingCarController::Instance.Get();
    if (GiftCarPaintingController::Instance) return GiftCarPaintingController::Instance.Get();
    return nullptr;
}

void CarPaintingLevel::Update() {
    if (RunGate::WalkEnded(RunObjTemp)) StartLevel();
    if (StartCounting && PositionIndex <= 4) CountPump();
}

// ---- the paint stage ----

void CarPaintingLevel::ShowGameView() {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    Show(MyCamera);
    if (gm) Hide(gm->CameraReff);
    ShowPaintBottle(1);
    SelectColorBtnClick();
    if (UIManager::Instance) UIManager::Instance->HideAllPages();
    Show(HelpImage);
    Show(SelectColorParent);
    // Done is held back for 10 s, so the paint stage cannot be ended before then by its button.
    Invoke("ShowDoneButton", 10.0f);
}

void CarPaintingLevel::ShowPaintBottle(int index) {
    HideAll(AllSprayParent);
    for (const ObjectRef& button : ColorButtonsParent) {
        if (button && button->ChildCount() > 0) button->Child(0)->SetActive(false);
    }
    // Numbers run from 1, so bottle 2 is entry 1. An index of 0 would wrap to a huge value here,
    // which is why both uses test index >= 1 first; a number out of range leaves all the sprays
    // and button marks off.
    const size_t i = static_cast<size_t>(index - 1);
    if (index >= 1 && i < AllSprayParent.size()) Show(AllSprayParent[i]);
    if (index >= 1 && i < ColorButtonsParent.size() && ColorButtonsParent[i] && ColorButtonsParent[i]->ChildCount() > 0)
        ColorButtonsParent[i]->Child(0)->SetActive(true);
    ButtonSound();
}

// Slides the button to X -150, and ShoeColorBtn brings it back to 70.
void CarPaintingLevel::SelectColorBtnClick() {
    if (SelectColorBtn) eng::Tween::MoveTo(SelectColorBtn, eng::Axis::X, -150.0f, 0.5f).SetEase(eng::Ease::InBack);
}

void CarPaintingLevel::ShoeColorBtn() {
    if (SelectColorBtn) eng::Tween::MoveTo(SelectColorBtn, eng::Axis::X, 70.0f, 0.5f).SetEase(eng::Ease::OutBack);
}

void CarPaintingLevel::ShowDoneButton() { Show(DoneBtn); }

void CarPaintingLevel::DoneButtonClick() {
    Hide(SelectColorParent);
    Hide(SelectColorBtn);
    Hide(DoneBtn);
    HideAll(AllSprayParent);
    CanPaintCarNow = false;
    StartSequence(Showresult());
    ButtonSound();
}

// ---- the pump stage ----

eng::Animator* CarPaintingLevel::PumpAt(int index) const {
    // Null for an index without a pump lets callers pass the closing move, index 4, without a
    // check of their own.
    if (index < 0 || index >= static_cast<int>(AllPumpingObjects.size())) return nullptr;
    return AllPumpingObjects[static_cast<size_t>(index)].Get();
}

void CarPaintingLevel::MoveToPosition(int index) {
    // Index 4 is let through on purpose: it is the move after the last tyre, to the closing view.
    if (index > 4) return;
    // The stage goes tyre by tyre: a second tap of the button that starts it, or any call out of
    // turn, would send the camera back and count past the four tyres.
    if (index != PositionIndex) {
        eng::Log::Warning(eng::Str("car painting: the pump stage is at ", PositionIndex, ", not ", index));
        return;
    }
    // The pump stage takes the paint stage's place: the palette, the sprays and Done go.
    if (index == 0) {
        Hide(SelectColorParent);
        Hide(SelectColorBtn);
        Hide(DoneBtn);
        HideAll(AllSprayParent);
    }
    // All the pumps are hidden first, so only the one for this tyre can be on screen.
    for (const AnimatorRef& pump : AllPumpingObjects) {
        if (pump) Hide(ObjectRef(&pump->Owner()));
    }
    if (eng::Animator* pump = PumpAt(index)) Show(ObjectRef(&pump->Owner()));
    if (StageParent) eng::Tween::RotateTo(StageParent, eng::Axis::Y, 60.8f, 0.25f).SetEase(eng::Ease::Linear);
    const size_t i = static_cast<size_t>(index);
    if (MyCamera && i < PumpingPositions.size() && PumpingPositions[i]) {
        eng::Tween::MoveTo(MyCamera, PumpingPositions[i]->Position(), 1.0f)
            .SetEase(eng::Ease::Linear)
            .OnComplete(*this, "TweenComp_2");
        eng::Tween::RotateTo(MyCamera, PumpingPositions[i]->Euler(), 1.0f).SetEase(eng::Ease::Linear);
    } else {
        eng::Log::Error(eng::Str("car painting: no camera or pumping position ", index));
    }
    // Raised at departure, not on arrival: the move to tyre 0 leaves 1, and the closing move with
    // index 4 leaves 5, which TweenComp_2 takes as the end.
    ++PositionIndex;
}

// Runs when the camera arrives. Values 1 to 4 offer the meter for a tyre, and 5 means that all
// four are done.
void CarPaintingLevel::TweenComp_2() {
    if (PositionIndex > 4) {
        StartSequence(Showresult());
        return;
    }
    Show(Meter);
    Show(TapAndHold);
}

void CarPaintingLevel::PressPump() {
    // Before the first move there is no tyre, and at 5 the stage is over, so a press counts only
    // from 1 to 4.
    if (PositionIndex < 1 || PositionIndex > 4) return;
    CountNumber = 0;
    CountTime = 0.0f;
    StartCounting = true;
    if (eng::Animator* pump = PumpAt(PositionIndex - 1)) pump->SetEnabled(true);
    Hide(HelpImage);
}

void CarPaintingLevel::ReleasePump() {
    // When CountPump has already ended the hold at the limit, the finger still comes up later;
    // returning here keeps that tyre from being judged twice.
    if (!StartCounting) return;
    StartCounting = false;
    StartSequence(TyreResults());
    if (eng::Animator* pump = PumpAt(PositionIndex - 1)) pump->SetEnabled(false);
}

void CarPaintingLevel::CountPump() {
    const float dt = static_cast<float>(eng::Time::DeltaTime());
    // Restarted at 0, not at the excess: one step a frame at most, so the count follows the frame rate.
    CountTime += dt * kCountRate;
    if (CountTime > 1.0f) {
        ++CountNumber;
        CountTime = 0.0f;
    }
    // The pointer turns 2 degrees per count in the negative direction, so a count of 30 puts it at
    // -60.
    temp = -2 * CountNumber;
    if (Pointer) {
        const glm::quat target = eng::EulerToQuat({0.0f, 0.0f, static_cast<float>(temp)});
        // The factor reaches 1 for any frame of 2 ms or longer, so at ordinary frame rates the
        // pointer goes straight to its target.
        Pointer->SetRotation(glm::slerp(Pointer->Rotation(), target, std::clamp(500.0f * dt, 0.0f, 1.0f)));
    }
    const size_t tyre = static_cast<size_t>(PositionIndex - 1);
    // The count is used directly as the blend weight, and the test keeps the last step past
    // kFullCount from being applied to the tyre.
    if (CountNumber <= kFullCount && tyre < AllTyres.size() && AllTyres[tyre])
        AllTyres[tyre]->SetBlendShapeWeight(0, static_cast<float>(CountNumber));
    if (CountNumber > kFullCount) {
        // Going past the limit ends the hold without a release. Clearing the flag stops Update
        // from counting again and makes the later ReleasePump return early.
        StartCounting = false;
        StartSequence(TyreResults());
    }
}

eng::Task CarPaintingLevel::TyreResults() {
    // Both ends of the range count as perfect. The count has to be judged here, before it is
    // cleared further down.
    if (CountNumber >= kPerfectFrom && CountNumber <= kPerfectTo) {
        Show(Happy);
        const size_t i = static_cast<size_t>(PositionIndex - 1);
        // A tyre without a text of its own clears the label, so the praise for the previous tyre
        // does not stay up.
        if (AwesomeText) AwesomeText->Value = i < AwesomeStrings.size() ? AwesomeStrings[i] : std::string();
    } else {
        Show(ohNo);
    }
    Hide(TapAndHold);
    StartCounting = false;
    CountNumber = 0;
    CountTime = 0.0f;
    co_await eng::Wait(0.5);
    Hide(Meter);
    if (Pointer) Pointer->SetRotation(eng::EulerToQuat({0.0f, 0.0f, 20.0f}));
    // PositionIndex has not changed during the wait, so it names the next stop and passes the turn
    // check in MoveToPosition: after tyre 0 it is 1.
    MoveToPosition(PositionIndex);
}

eng::Task CarPaintingLevel::BeginClosing() {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    SetEquals(gm->PlayerAnimReff, 5);
    co_await eng::Wait(0.2);
    Hide(Meter);
    Hide(TapAndHold);
    SetEquals(gm->BossAnimReff, 1);
}

void CarPaintingLevel::PlaceClosingShot() {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    if (BossCar && BossCarParent) {
        BossCar->SetParent(BossCarParent.Get(), false);
        // Zeroing the local position and angles sets the car exactly on its new parent, wherever
        // the paint stage had left it.
        BossCar->SetLocalPosition({0.0f, 0.0f, 0.0f});
        BossCar->SetLocalEuler({0.0f, 0.0f, 0.0f});
    }
    Show(BossInCar);
    if (gm) SetPosRotation(gm->PlayerParentReff, 4);
    SetPosRotation(MyCamera, 3);
    if (MyCamera) {
        if (auto* camera = MyCamera->GetComponent<eng::CameraComponent>()) camera->FieldOfView = 60.0f;
    }
    if (gm) SetEquals(gm->PlayerAnimReff, 4);
    if (Tyre1) Tyre1->SetLocalEuler({0.0f, -30.0f, 0.0f});
    if (Tyre2) Tyre2->SetLocalEuler({0.0f, -30.0f, 0.0f});
}

// ShowDoneButton and TweenComp_2 are started from strings in the code above, so a rename must
// change the string and this list together.
ENG_REFLECT_IMPL(CarPaintingLevel, LevelScript,
                 ENG_FIELDS(BossMainText, AllSprayParent, ColorButtonsParent, PumpingPositions, AllPumpingObjects,
                            AllTyres, MyCamera, SelectColorParent, SelectColorBtn, DoneBtn, StageParent, TapAndHold,
                            ohNo, Happy, Meter, Pointer, BossCar, BossCarParent, BossInCar, HelpImage, StartCounting,
                            CountNumber, PositionIndex, CountTime, temp, CanPaintCarNow, AwesomeText, AwesomeStrings,
                            RunObjTemp, Tyre1, Tyre2),
                 ENG_METHODS(ShowGameView, ShowPaintBottle, SelectColorBtnClick, ShoeColorBtn, ShowDoneButton,
                             DoneButtonClick, MoveToPosition, TweenComp_2, TyreResults))
