/*
 * Runs the shorter steered drive for the drunk night. OnEnable shows the driving set with its tap
 * prompt, StartCar starts the shared tween, and OnDone lets the car roll on before telling
 * DrunkLevel to hide the mini-game.
 */
#include "game/levels/laptop_phone_outings/CarLevelController_Drunk.h"

#include "engine/core/Reflect.h"
#include "game/levels/laptop_phone_outings/CarDrive.h"
#include "game/levels/laptop_phone_outings/DrunkLevel.h"

namespace {
void ShowIfThere(const eng::Ref<eng::GameObject>& object) {
    if (object) object->SetActive(true);
}
}  // namespace

void CarLevelController_Drunk::OnEnable() {
    ShowIfThere(carCamera);
    ShowIfThere(props);
    ShowIfThere(carObject);
    ShowIfThere(tap2StartCar);
}

void CarLevelController_Drunk::StartCar() {
    if (tap2StartCar) tap2StartCar->SetActive(false);
    // Half the road in 10 s keeps the pace of a whole road in 20 s: on 200 units both come to 10
    // units per second.
    cardrive::Drive(*this, pathFollower, 0.5f, 10.0f, "OnDone");
}

void CarLevelController_Drunk::UpdateCar(float x) {
    if (pathFollower) pathFollower->distanceTravelled = x;
}

void CarLevelController_Drunk::OnDone() {
    cardrive::RollOn(*this, carCamera, pathFollower);
    if (DrunkLevel::Instance) DrunkLevel::Instance->HideMiniGame();
}

ENG_REFLECT_IMPL(CarLevelController_Drunk, eng::Behaviour,
                 ENG_FIELDS(carCamera, props, carObject, tap2StartCar, pathFollower),
                 ENG_METHODS(StartCar, UpdateCar, OnDone))
