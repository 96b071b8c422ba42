// The car drive: an intro timeline, a tap, and the car follows the road for 20 s while the player
// pans sideways to steer it. Roadside objects count as angel or savage as the car passes them,
// on a HUD of two counters out of 7. At the road's end the car rolls on for 5 s; more angels than
// savages win, anything else (a tie too) loses.
#pragma once

#include "engine/path/PathFollower.h"
#include "engine/timeline/TimelinePlayer.h"
#include "game/levels/common/LevelScript.h"

class CarLevelProgress;

class CarLevelController : public LevelScript {
public:
    eng::Ref<CarLevelProgress> carLevelProgress;
    ObjectRef timelineObject1, props, carObject, carCamera, camera, tap2StartCar;
    eng::Ref<eng::TimelinePlayer> playableDirector;
    eng::Ref<eng::PathFollower> pathFollower;

    void Awake() override;
    void Start() override;
    eng::Task Opening();

    void ShowTapToStart();
    void StartLevel();
    void OnTimeLineStopped();
    void StartCar();
    void OnObjectPass();
    void OnObjectFail();
    void UpdateCar(float x);
    void OnDone();

    ENG_REFLECT(CarLevelController)

protected:
    std::vector<std::string> OptionalFields() const override { return {"AllPositions", "OptionsArray"}; }
};
