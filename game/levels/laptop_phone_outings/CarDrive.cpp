/*
 * Drives a path follower by tweening its distance, then lets it roll free. Drive and RollOn belong
 * at the two ends of a road: the first enables the steering found on the follower's object and the
 * second disables it. Without a follower Drive returns early and does not run onDone.
 */
#include "game/levels/laptop_phone_outings/CarDrive.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/tween/Tween.h"
#include "game/levels/laptop_phone_outings/CarController.h"

namespace cardrive {

void Drive(eng::Component& owner, const eng::Ref<eng::PathFollower>& follower, float share, float seconds,
           const char* onDone) {
    if (!follower) return;
    if (CarController* steering = follower->Owner().GetComponent<CarController>()) steering->SetEnabled(true);
    // A path 300 units long with a share of 0.5 ends at 150. With no path the length is 0, yet the
    // tween still runs its time and reports onDone.
    const float length = follower->Path ? follower->Path->Length() * share : 0.0f;
    // The callback outlives this call, so it captures a copy and not the reference parameter, and
    // tests it at each step.
    const eng::Ref<eng::PathFollower> carried = follower;
    eng::Tween::Value(owner, 0.0f, length, seconds,
                      [carried](float x) {
                          if (carried) carried->distanceTravelled = x;
                      })
        .SetEase(eng::Ease::Linear)
        .OnComplete(owner, onDone);
}

void RollOn(eng::Component& owner, const eng::Ref<eng::GameObject>& camera,
            const eng::Ref<eng::PathFollower>& follower) {
    if (camera) {
        if (eng::CameraBrain* brain = camera->GetComponent<eng::CameraBrain>()) eng::Destroy(brain);
    }
    if (!follower) return;
    if (CarController* steering = follower->Owner().GetComponent<CarController>()) steering->SetEnabled(false);
    follower->autoStart = true;
    const eng::Ref<eng::PathFollower> carried = follower;
    owner.InvokeAfter(5.0f, [carried] {
        if (carried) carried->SetEnabled(false);
    });
}

}  // namespace cardrive
