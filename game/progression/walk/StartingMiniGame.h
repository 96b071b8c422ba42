// The walk into the office before a level: the assistant walks a fixed path of waypoints, runs
// while the screen is held, picks up cash and meets the one reward gate the level's mid-point kind
// chooses. A gate pauses the walk under its popup; the popup resumes it. At the path's end the
// walk reports to the level's run gate (`LevelController.RumMiniGameCompleted`) and marks the
// save's `MidPathCompleted`. The run speed is kept across a pause.
#pragma once

#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class StartingMiniGame : public eng::Behaviour {
public:
    using ObjectRef = eng::Ref<eng::GameObject>;

    static eng::Ref<StartingMiniGame> Instance;

    eng::Ref<eng::Animator> PlayerAnimator;
    std::vector<ObjectRef> Waypoints;
    int MoveIndex = 0;
    float MoveSpeed = 1.0f;
    float Dist = 0.0f;
    ObjectRef CameraReff, FocusObj;
    ObjectRef HoldToRunObj;
    ObjectRef Closet_3d, HairStyle_3d, Jewelry_3d, OfficeUpgrade_3d, PersonalityTest_3d;
    ObjectRef OfficeObjectsParent;  // one office item per slot, children 0 to 17
    ObjectRef PAClosetParent, PAHairstyleParent;
    eng::Ref<eng::Animator> DogAnimation;
    ObjectRef Focus_Dog;
    int X_Val = 0, Y_Val = 0, Z_Val = 0;
    std::vector<int> LockedList;
    int PushThisValue = 0;
    bool MidpathWalk = true;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void ActivateRandomUpgrade();
    void MakePlayerSpeedZero();
    void MakePlayerSpeedRevert();

    ENG_REFLECT(StartingMiniGame)

private:
    void WalkStep();
    void Finish();
};
