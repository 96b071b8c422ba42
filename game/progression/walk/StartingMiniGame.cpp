/*
 * Moves the player's rig along `Waypoints`, one step per frame while `MidpathWalk` is true.
 * Enabling the component first closes off the last state: doors and props are set, then
 * `ActivateRandomUpgrade` picks the prop for the level's mid-point kind. `MoveIndex` carries the
 * progress; `WalkStep` raises it at each waypoint reached and hands over to `Finish` when it
 * equals the list's size. `MakePlayerSpeedZero` and `MakePlayerSpeedRevert` are the entry points
 * for halting and resuming the look of the walk from outside.
 */
#include "game/progression/walk/StartingMiniGame.h"

#include <glm/geometric.hpp>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Reflect.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/core/GameManager.h"
#include "game/core/LevelController.h"
#include "game/core/SoundManager.h"
#include "game/core/UpdateOfficeController.h"
#include "game/core/WaypointStep.h"
#include "game/levels/office/CustonerSupportController.h"

eng::Ref<StartingMiniGame> StartingMiniGame::Instance;

namespace {
// Exists for its initialiser's effect: it registers a reset, so that `Instance` does not carry
// over when the engine's statics are reset.
const bool kReset = eng::Statics::OnReset([] { StartingMiniGame::Instance = nullptr; });

void SetShown(const eng::Ref<eng::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// Item numbers start at 1, so item 3 reads `unlocked[2]`. Zero, or a number past the array's end,
// counts as not owned, and the gate is then shown.
bool Owned(const std::vector<int32_t>& unlocked, int oneBased) {
    const int i = oneBased - 1;
    return i >= 0 && i < static_cast<int>(unlocked.size()) && unlocked[i] != 0;
}

void SetAnimSpeed(const eng::Ref<eng::Animator>& animator, float speed) {
    if (animator) animator->Speed = speed;
}
}  // namespace

void StartingMiniGame::Awake() { Instance = this; }

void StartingMiniGame::OnEnable() {
    GameManager* gm = GameManager::Instance.Get();
    if (gm) {
        if (gm->DoorEntrance_1) gm->DoorEntrance_1->SetEuler({90.0f, 0.0f, -90.0f});
        if (gm->DoorEntrance_2) gm->DoorEntrance_2->SetEuler({90.0f, 0.0f, 90.0f});
        SetShown(gm->OfficeTextObj, true);
    }
    // Hidden before `ActivateRandomUpgrade` runs; the other way round, this loop would hide the
    // gate just chosen.
    for (const ObjectRef* prop :
         {&PAClosetParent, &OfficeObjectsParent, &Closet_3d, &HairStyle_3d, &OfficeUpgrade_3d, &PersonalityTest_3d})
        SetShown(*prop, false);
    ActivateRandomUpgrade();
}

void StartingMiniGame::ActivateRandomUpgrade() {
    // Cleared first, so an early return, another kind of gate or a fully owned office leaves 0,
    // which means no office item was picked. Picks themselves start at 1.
    GameManager::MidPath_Office_Index = 0;
    GameManager* gm = GameManager::Instance.Get();
    LevelController* level = LevelController::Instance.Get();
    if (!gm || !level) {
        eng::Log::Warning(eng::Str(Owner().Path(), ": no GameManager or LevelController; the walk has no gate"));
        return;
    }
    const int item = level->PersinalityTestIndex;
    switch (level->MidPointObjectReff) {
        case MidPointObject::Closet: SetShown(Closet_3d, !Owned(gm->UnlockedCharacters, item)); break;
        case MidPointObject::HairStyle: SetShown(HairStyle_3d, !Owned(gm->UnlockedHairArray, item)); break;
        case MidPointObject::Jewelry: SetShown(Jewelry_3d, !Owned(gm->UnlockedOrnamentArray, item)); break;
        case MidPointObject::OfficeUpgrade: {
            // Numbers the slots of all areas in one run, three per area, and keeps the locked
            // ones. The counter rises for owned slots too, so a number always names the same slot:
            // area 2 with `i` = 1 is 5, whatever is owned.
            LockedList.clear();
            PushThisValue = 0;
            for (int area = 1; area <= UpdateOfficeController::kAreaCount; ++area) {
                const std::vector<int32_t>* unlocked = UpdateOfficeController::Unlocked(*gm, area);
                for (int i = 0; i < 3; ++i) {
                    ++PushThisValue;
                    // A missing or short array counts as locked, so the item is still offered.
                    const bool owned = unlocked && i < static_cast<int>(unlocked->size()) && (*unlocked)[i] != 0;
                    if (!owned) LockedList.push_back(PushThisValue);
                }
            }
            // An earlier pick may have left its look switched on, and the parent shows whichever
            // children are active.
            if (OfficeObjectsParent) {
                for (int i = 0; i < OfficeObjectsParent->ChildCount(); ++i)
                    OfficeObjectsParent->Child(i)->SetActive(false);
            }
            if (LockedList.empty()) break;
            // `r` indexes the list, so it must stay below its size. With locked slots 2 and 5, `r`
            // = 1 picks 5, whose look is child 4, as children count from 0.
            const int r = eng::Random::Range(0, static_cast<int>(LockedList.size()));
            SetShown(OfficeUpgrade_3d, true);
            GameManager::MidPath_Office_Index = LockedList[r];
            if (OfficeObjectsParent) {
                SetShown(OfficeObjectsParent, true);
                if (eng::GameObject* look = OfficeObjectsParent->Child(GameManager::MidPath_Office_Index - 1))
                    look->SetActive(true);
            }
            break;
        }
        case MidPointObject::PersonalityTest: SetShown(PersonalityTest_3d, true); break;
        case MidPointObject::None:
        case MidPointObject::Trivia: break;
    }
}

void StartingMiniGame::Update() {
    if (MidpathWalk) WalkStep();
}

void StartingMiniGame::WalkStep() {
    // A press while the time scale is 0 starts no run and makes no sound. The release below has no
    // such test, so letting go during a pause still brings the speed back to 1.
    if (eng::Input::GetMouseButtonDown(0) && eng::Time::TimeScale() != 0.0f) {
        MoveSpeed = 2.5f;
        SetShown(HoldToRunObj, false);
        SetAnimSpeed(PlayerAnimator, 2.0f);
        if (SoundManager::Instance) SoundManager::Instance->ButtonSound_play();
    }
    if (eng::Input::GetMouseButtonUp(0)) {
        MoveSpeed = 1.0f;
        if (PlayerAnimator) PlayerAnimator->SetInteger("Equals", 1);
        SetShown(HoldToRunObj, true);
        SetAnimSpeed(PlayerAnimator, 1.0f);
    }
    // Must come before `Waypoints[MoveIndex]` is read. An empty list ends the walk on its first
    // step.
    if (MoveIndex >= static_cast<int>(Waypoints.size())) {
        Finish();
        return;
    }
    eng::GameObject* waypoint = Waypoints[MoveIndex].Get();
    // Without a rig or waypoint the walk can't go on, so the index jumps to the end and the next
    // step calls `Finish`; the level's run gate is still told.
    if (!PlayerAnimator || !waypoint) {
        eng::Log::Error(eng::Str(Owner().Path(), ": the walk has no rig or waypoint ", MoveIndex, "; it ends here"));
        MoveIndex = static_cast<int>(Waypoints.size());
        return;
    }
    // The object that moves is the one carrying the animator, not this component's own.
    eng::GameObject& rig = PlayerAnimator->Owner();
    const float dt = eng::Time::DeltaTime();
    // Distance for this frame: running at 2.5 with a frame of 0.02 s gives 0.05 units, so the pace
    // does not depend on the frame rate.
    const float step = MoveSpeed * dt;
    waypointstep::StepToward(rig, waypoint->Position(), step, waypoint->Euler().y, dt);

    const CustonerSupportController* customers = CustonerSupportController::Instance.Get();
    // The dog gets the same `step` as the rig, so it speeds up and slows down with the player.
    if (customers && customers->DogAdoptedNow && DogAnimation && Focus_Dog)
        waypointstep::StepToward(DogAnimation->Owner(), Focus_Dog->Position(), step, Focus_Dog->Euler().y, dt);

    if (CameraReff && FocusObj) waypointstep::Follow(*CameraReff, *FocusObj, dt);

    Dist = glm::length(rig.Position() - waypoint->Position());
    // Reaching a waypoint switches it off and moves on to the next. One that is already inactive
    // never counts as reached, so waypoints have to be active when the walk comes to them.
    if (Dist < 0.001f && waypoint->ActiveSelf()) {
        waypoint->SetActive(false);
        ++MoveIndex;
    }
}

void StartingMiniGame::Finish() {
    // Set before the manager is looked up, so the level hears of the finished walk even when there
    // is no `GameManager`.
    LevelController::RumMiniGameCompleted = true;
    SetShown(HoldToRunObj, false);
    GameManager* gm = GameManager::Instance.Get();
    if (!gm) return;
    if (!gm->MidPathCompleted) eng::Log::Info("Midpath walk completed");
    // Has to be set before `SaveGameData`, or the save would be written without it.
    gm->MidPathCompleted = true;
    gm->SaveGameData();
    if (gm->DoorEntrance_1) gm->DoorEntrance_1->SetEuler({90.0f, 0.0f, 0.0f});
    if (gm->DoorEntrance_2) gm->DoorEntrance_2->SetEuler({90.0f, 0.0f, 0.0f});
    SetShown(gm->OfficeTextObj, false);
}

// Stops the animation and hides the prompt only. `MidpathWalk` is not touched here, so whoever
// needs the rig to stand still must clear it as well.
void StartingMiniGame::MakePlayerSpeedZero() {
    SetShown(HoldToRunObj, false);
    SetAnimSpeed(PlayerAnimator, 0.0f);
}

// `MoveIndex` and `MoveSpeed` stay as they were, so the walk heads on to the same waypoint.
void StartingMiniGame::MakePlayerSpeedRevert() {
    if (Instance) Instance->MidpathWalk = true;
    SetShown(HoldToRunObj, true);
    SetAnimSpeed(PlayerAnimator, 1.0f);
}

ENG_REFLECT_IMPL(StartingMiniGame, eng::Behaviour,
                 ENG_FIELDS(PlayerAnimator, Waypoints, MoveIndex, MoveSpeed, CameraReff, FocusObj, HoldToRunObj,
                            Closet_3d, HairStyle_3d, Jewelry_3d, OfficeUpgrade_3d, PersonalityTest_3d,
                            OfficeObjectsParent, PAClosetParent, PAHairstyleParent, DogAnimation, Focus_Dog, X_Val,
                            Y_Val, Z_Val),
                 ENG_METHODS(ActivateRandomUpgrade, MakePlayerSpeedZero, MakePlayerSpeedRevert))
