// The drunk night's steered drive: shown with the mini-game, a tap starts the car along half its
// road in 10 s while the player steers; at the end the car rolls on and the night's sub-scenes
// take over.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/path/PathFollower.h"

class CarLevelController_Drunk : public eng::Behaviour {
public:
    eng::Ref<eng::GameObject> carCamera, props, carObject, tap2StartCar;
    eng::Ref<eng::PathFollower> pathFollower;

    void OnEnable() override;
    void StartCar();
    void UpdateCar(float x);
    void OnDone();

    ENG_REFLECT(CarLevelController_Drunk)
};
