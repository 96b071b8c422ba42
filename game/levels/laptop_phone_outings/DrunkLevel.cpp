/*
 * Runs the level as a chain of scene groups switched on and off: an opening with the boss's line,
 * a driving mini-game, then choices that lead to a win or a fail. Start or Update opens the
 * tap-to-start page, and its tap passes on StartLevel, which brings in MiniGamePlay. After that
 * the sub-scenes call the signals and sequences, while the player's answers pick the next Group.
 * The camera, characters and vehicles are placed by marker number, so reordering the markers
 * changes the staging.
 */
#include "game/levels/laptop_phone_outings/DrunkLevel.h"

#include "engine/core/Reflect.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/OptionPulse.h"
#include "game/core/PlayerHoldingObjects.h"
#include "game/core/RunGate.h"
#include "game/core/SetPosRotation.h"
#include "game/core/TapToStartOpening.h"
#include "game/core/UIManager.h"

eng::Ref<DrunkLevel> DrunkLevel::Instance;

namespace {
// The constant exists for its initialiser, which registers the hook at program start; the hook
// then clears Instance whenever the engine resets its statics.
const bool kReset = eng::Statics::OnReset([] { DrunkLevel::Instance = nullptr; });
}  // namespace

std::vector<std::string> DrunkLevel::OptionalFields() const {
    // The steered drive has no accelerator, speedometer or obstacles; the sub-scenes may do without
    // the crash props.
    return {"RunObjTemp",  "CarParent",  "AcceleratorBtn", "AccelerometerParent", "AccelerometerPin",
            "SpeedText",   "HelpImage",  "NewCar",         "CrashedCar",          "Ambulance",
            "BedSleeping", "GoodEmojie", "BadEmojie"};
}

void DrunkLevel::Awake() { Instance = this; }

void DrunkLevel::Start() {
    LevelScript::Start();
    LoadControllers("Controllers/Zoda_Drunk", "Controllers/Boss_Drunk");
    // When the gate does not pass yet, the opening is left to Update, which calls ShowTapToStart
    // once the walk has ended.
    if (RunGate::Passes(RunObjTemp)) ShowTapToStart();
}

void DrunkLevel::ShowTapToStart() {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    if (!gm) return;
    if (UIManager::Instance) UIManager::Instance->ShowIngamePage();
    TapToStartOpening::ShowTapToStart();
    gm->ShowHidePlayerBossCam(true, true, true);
    // The general starting place is applied first and marker 1 after it, so the level's own marker
    // has the last word on where the player stands.
    if (gm->PlayerParentReff && gm->PlayerInitialPosition) {
        gm->PlayerParentReff->SetPosition(gm->PlayerInitialPosition->Position());
        gm->PlayerParentReff->SetEuler(gm->PlayerInitialPosition->Euler());
    }
    SetPosRotation(gm->CameraReff, 0);
    SetPosRotation(gm->PlayerParentReff, 1);
    SetPosRotation(gm->BossParentReff, 2);
    Hide(gm->DogsInOfficeParent);
}

void DrunkLevel::TapToStartClick() {
    SetEquals(GameManager::Instance->BossAnimReff, 4);
    TapToStartOpening::TapToStartClick(*this, StartLevel());
}

eng::Task DrunkLevel::StartLevel() {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    Show(BossMainText);
    if (UIManager::Instance) UIManager::Instance->HideAllPages();
    // The boss's line stays up for 5 s; only then does the skip button appear and the old
    // surroundings give way to the mini-game.
    co_await eng::Wait(5.0);
    Hide(BossMainText);
    Show(gm->SkipButton);
    Hide(gm->CameraReff);
    Hide(EnvOld);
    Show(MiniGamePlay);
}

// ---- the accelerator drive ----

void DrunkLevel::Update() {
    if (RunGate::WalkEnded(RunObjTemp)) ShowTapToStart();
    DriveFrame();
}

// One frame of the drive: moves the car while MoveCharacter is set, ends the drive at the finish
// and keeps the gauge going either way. The gauge also runs after the drive, so the needle falls
// back instead of freezing.
void DrunkLevel::DriveFrame() {
    if (MoveCharacter) {
        if (CarParent) {
            glm::vec3 p = CarParent->Position();
            p.x += Speed * static_cast<float>(eng::Time::DeltaTime());
            CarParent->SetPosition(p);
            // The car is moved in world space but the finish is tested on its local x, so moving
            // its parent shifts the finish line. Since the test is for 190 or less, Speed has to
            // be negative for a car that starts above it. driveEnded_ makes the change of scene
            // happen once, even if MoveCharacter is set again.
            if (!driveEnded_ && CarParent->LocalPosition().x <= 190.0f) {
                driveEnded_ = true;
                const eng::Ref<GameManager> gm = GameManager::Instance;
                Hide(AcceleratorBtn);
                Hide(AccelerometerParent);
                MoveCharacter = false;
                Show(Group1);
                Hide(gm->CameraReff);
                Hide(gm->PlayerParentReff);
                Hide(gm->BossParentReff);
                Hide(NewCar);
                Hide(CrashedCar);
                Hide(Ambulance);
            }
        }
        // Speedometer counts down one per frame and stops at -200: -199 still passes the test,
        // -200 does not. Without MoveCharacter it climbs back to 0 at the same rate. The value is
        // also the pin's z angle, so changing the range changes the sweep.
        if (Speedometer >= -199) --Speedometer;
    } else if (Speedometer < 0) {
        ++Speedometer;
    }
    if (AccelerometerPin) AccelerometerPin->SetEuler({0.0f, 0.0f, static_cast<float>(Speedometer)});
    if (SpeedText) SpeedText->SetText(std::to_string(SpeedReadout(Speedometer)));
}

void DrunkLevel::HideMiniGame() {
    Show(Group1);
    Show(EnvOld);
    Hide(MiniGamePlay);
}

// ---- the sub-scenes' signals ----

void DrunkLevel::ShowBossSpeakText() { Show(BossSpeakText); }

// The numbering is crossed: the first options are panel 1 and the second are panel 0, which HitNow
// opens as well. Speed returns to normal here because an earlier answer may have offered
// fast-forward.
void DrunkLevel::ShowFirstOptions() {
    ShowPanel(1);
    GameManager::Instance->GameNormalSpeed();
}

void DrunkLevel::ShowSecondOptions() {
    ShowPanel(0);
    GameManager::Instance->GameNormalSpeed();
}

void DrunkLevel::ShowLevelComplete() {
    GameManager::Instance->GameNormalSpeed();
    UIManager::Instance->ShowLevelCompletePage();
}

void DrunkLevel::ShowLevelFail() {
    UIManager::Instance->ShowLevelFailPage();
    GameManager::Instance->GameNormalSpeed();
}

// ---- the answers ----

bool DrunkLevel::Answer(const ObjectRef& OtherButton) {
    // Each answer handler passes through here first. A tap after the level is over returns false,
    // and the handler then leaves the groups alone and starts no sequence.
    if (LevelOver()) return false;
    OptionPulse::HideAllOptions(OtherButton, OptionsArray);
    ButtonSound();
    return true;
}

void DrunkLevel::GoToBeach(ObjectRef OtherButton) {
    if (Answer(OtherButton)) StartSequence(ShowBeach());
}

void DrunkLevel::WhatEvetBtn(ObjectRef OtherButton) {
    if (Answer(OtherButton)) StartSequence(ShowEver());
}

void DrunkLevel::GoToCafe(ObjectRef OtherButton) {
    if (Answer(OtherButton)) StartSequence(ShowCafe());
}

// Switches groups at once, as WalkAway does, whereas the beach, whatever and cafe answers first
// wait 1.5 s in their sequences.
void DrunkLevel::CallAmbulance(ObjectRef OtherButton) {
    if (!Answer(OtherButton)) return;
    const eng::Ref<GameManager> gm = GameManager::Instance;
    Hide(gm->SkipButton);
    Hide(Group1);
    Hide(Group2);
    Show(Group4);
    gm->ShowFastForwardBtn();
}

void DrunkLevel::WalkAway(ObjectRef OtherButton) {
    if (!Answer(OtherButton)) return;
    const eng::Ref<GameManager> gm = GameManager::Instance;
    Hide(gm->SkipButton);
    Hide(Group1);
    Hide(Group2);
    Show(Group3);
    gm->ShowFastForwardBtn();
}

// Both answers share one sequence and differ only in the text shown. Destination takes that
// reference by value, so its coroutine keeps its own copy across the waits; a reference parameter
// could dangle by then.
eng::Task DrunkLevel::ShowBeach() { return Destination(IwillTryTxt); }
eng::Task DrunkLevel::ShowEver() { return Destination(WhateverTxt); }

eng::Task DrunkLevel::Destination(ObjectRef answerText) {
    // The groups swap at 1.5 s and the answer text goes at 4.0 s, counted from the tap.
    co_await eng::Wait(1.5);
    GameManager::Instance->ShowFastForwardBtn();
    Hide(Group1);
    Show(Group2);
    Show(answerText);
    co_await eng::Wait(2.5);
    Hide(answerText);
}

eng::Task DrunkLevel::ShowCafe() {
    co_await eng::Wait(1.5);
    Hide(Group1);
    Show(Group3);
    co_await eng::Wait(2.5);
}

// ---- the sequences the sub-scenes start ----

eng::Task DrunkLevel::HitNow() {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    // With no parent, the camera's local turn to -114 below is a turn in world space, whatever
    // held the camera before.
    if (gm->CameraReff) gm->CameraReff->SetParent(nullptr);
    SetEquals(gm->PlayerAnimReff, 2);
    SetEquals(gm->BossAnimReff, 2);
    if (eng::GameObject* crash = Marker(7); crash && CarParent) {
        eng::Tween::MoveLocalTo(CarParent, crash->Position(), 0.42f).SetEase(eng::Ease::Linear);
        eng::Tween::RotateLocalTo(CarParent, crash->Euler(), 0.3f).SetEase(eng::Ease::Linear);
    }
    if (gm->CameraReff)
        eng::Tween::RotateLocalTo(gm->CameraReff, eng::Axis::Y, -114.0f, 0.22f).SetEase(eng::Ease::Linear);
    // The longest crash tween takes 0.42 s, so the car is at rest well before the damaged model
    // replaces it at 1.55 s.
    co_await eng::Wait(1.55);
    // The characters and camera are detached before NewCar is hidden, so hiding it cannot take
    // them along.
    if (gm->PlayerParentReff) gm->PlayerParentReff->SetParent(nullptr);
    if (gm->BossParentReff) gm->BossParentReff->SetParent(nullptr);
    if (gm->CameraReff) gm->CameraReff->SetParent(nullptr);
    CrossFade(gm->PlayerAnimReff, "StandWorried", 0.001f);
    SetPosRotation(gm->PlayerParentReff, 8);
    SetPosRotation(gm->CameraReff, 9);
    Hide(NewCar);
    Show(CrashedCar);
    eng::Platform::Haptics().Play(eng::HapticKind::Heavy);
    co_await eng::Wait(1.5);
    ShowPanel(0);
}

eng::Task DrunkLevel::StartAmbulance() {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    // Kept in a local so that the phone shown now is the one hidden 5 s later, across the waits in
    // between.
    const ObjectRef phone = gm->PlayerHoldings ? gm->PlayerHoldings->PhoneObject : nullptr;
    Hide(gm->SkipButton);
    Show(Ambulance);
    if (!OptionsArray.empty()) Hide(OptionsArray[0]);
    SetEquals(gm->PlayerAnimReff, 4);
    Show(phone);
    co_await eng::Wait(4.0);
    if (eng::GameObject* stop = Marker(10); stop && Ambulance) {
        eng::Tween::MoveLocalTo(Ambulance, stop->Position(), 1.0f).SetEase(eng::Ease::Linear);
        eng::Tween::RotateLocalTo(Ambulance, eng::Axis::Y, stop->Euler().y, 1.0f).SetEase(eng::Ease::Linear);
    }
    // Matches the 1.0 s of the ambulance tweens, so the phone goes away as the ambulance stops;
    // lengthen both together.
    co_await eng::Wait(1.0);
    SetEquals(gm->PlayerAnimReff, 6);
    Hide(phone);
    co_await eng::Wait(1.0);
    Show(BedSleeping);
    SetPosRotation(gm->CameraReff, 11);
    // A fade of 0.001 s is in effect a cut, so the boss is not seen blending into the sleeping
    // pose while being moved to marker 12.
    CrossFade(gm->BossAnimReff, "SleepingBed", 0.001f);
    SetPosRotation(gm->BossParentReff, 12);
    SetPosRotation(gm->PlayerParentReff, 13);
    co_await eng::Wait(1.5);
    UIManager::Instance->ShowLevelCompletePage();
}

eng::Task DrunkLevel::StartWalkAway() {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    Hide(gm->SkipButton);
    if (!OptionsArray.empty()) Hide(OptionsArray[0]);
    SetEquals(gm->PlayerAnimReff, 5);
    co_await eng::Wait(1.5);
    if (eng::GameObject* target = Marker(14); target && gm->PlayerParentReff)
        eng::Tween::MoveLocalTo(gm->PlayerParentReff, target->Position(), 4.0f).SetEase(eng::Ease::Linear);
    SetEquals(gm->PlayerAnimReff, 6);
    // The fail page comes 3.0 s into the sequence, halfway through the wait-and-walk: the 4.0 s
    // walk began at 1.5 s and still has 2.5 s to run behind the page.
    co_await eng::Wait(1.5);
    UIManager::Instance->ShowLevelFailPage();
}

ENG_REFLECT_IMPL(DrunkLevel, LevelScript,
                 ENG_FIELDS(BossMainText, BossSpeakText, Group1, Group2, Group3, Group4, EnvOld, MiniGamePlay,
                            CarParent, Speed, AcceleratorBtn, AccelerometerParent, AccelerometerPin, SpeedText,
                            HelpImage, NewCar, CrashedCar, Ambulance, BedSleeping, GoodEmojie, BadEmojie, IwillTryTxt,
                            WhateverTxt),
                 ENG_METHODS(ShowTapToStart, TapToStartClick, StartLevel, HideMiniGame, ShowBossSpeakText,
                             ShowFirstOptions, ShowSecondOptions, ShowLevelComplete, ShowLevelFail, GoToBeach, GoToCafe,
                             WhatEvetBtn, CallAmbulance, WalkAway, ShowBeach, ShowEver, ShowCafe, HitNow,
                             StartAmbulance, StartWalkAway))
