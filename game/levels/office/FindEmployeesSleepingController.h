// The aim-and-hold level: after the tap and an intro timeline the player turns the search camera by
// swiping (`RotateCamWithSwipeClamp`) until its aim rests on the one employee asleep, and holds it
// there 3 s while the hold bar fills and the view zooms from 90 to 80 degrees; the catch wakes the
// sleeper, counts, and 2 s later another (never the same one twice running) falls asleep, until
// `maxCanFind` catches win. A state machine (`LevelState`) runs the search, the aim and the catch.
#pragma once

#include <memory>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/camera/CameraComponent.h"
#include "engine/core/Task.h"
#include "engine/physics/Collider.h"
#include "engine/timeline/TimelinePlayer.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/core/components/RotateCamWithSwipeClamp.h"
#include "game/core/components/StateMachineUtility.h"
#include "game/levels/common/LevelScript.h"

enum class LevelState { None = 0, ReadyToFind = 1, Found = 2, Caught = 3 };

// One employee: its animator and sleep effect (content), its transform and collider (`Init`).
struct Characters {
    eng::Ref<eng::Animator> animator;
    eng::Ref<eng::GameObject> zzzParticles;
    eng::Ref<eng::GameObject> transform;
    eng::Ref<eng::Collider> collider;
    bool isSleeping = false;

    void Init();

    ENG_RECORD(Characters)
};

class FindEmployeesSleepingController : public LevelScript {
public:
    using Machine = StateMachineUtility::StateMachine<LevelState, StateMachineUtility::SimpleState<LevelState>>;

    static eng::Ref<FindEmployeesSleepingController> Instance;
    static constexpr float maxTime = 3.0f;
    static constexpr float fovAtNormal = 90.0f;
    static constexpr float fovAtDetection = 80.0f;

    std::vector<Characters> characters;
    eng::Ref<eng::UiImage> levelProgressImage, detectionProgress;
    eng::Ref<eng::Text> progressText;
    int layerMaskForRaycast = -1;
    ObjectRef raycastDetectionPosition;
    eng::Ref<eng::CameraComponent> raycastCamera;
    float totalTime = 0.0f;
    ObjectRef uiParent, findingUI, detectingUI, zodaCharacter, camera1, camera2, messageBubble;
    int totalFound = 0;
    int maxCanFind = 4;
    eng::Ref<eng::TimelinePlayer> playableDirector;
    eng::Ref<RotateCamWithSwipeClamp> rotateCamWithSwipeClamp;

    void Awake() override;
    void Start() override;
    void Update() override;
    eng::Task StartSequenceSteps();
    void Init();
    void StartLevel();
    void OnTimelineFinished();
    void UpdateText();
    void SetupGameplay();
    void OnStateChange(LevelState next);
    void ReadyToFindUpdate();
    void ReadyToCaughtUpdate();
    void OnSleepingCaught();
    void DisplayBubble();
    LevelState CurrentState() const;

    ENG_REFLECT(FindEmployeesSleepingController)

protected:
    std::vector<std::string> OptionalFields() const override { return {"OptionsArray", "AllPositions"}; }

private:
    Characters* currentSleepingCharater = nullptr;
    std::unique_ptr<Machine> stateMachine;
    void EaseFieldOfView(float rate);
};
