/*
 * Turns a touch by the car into a reaction of the obstacle and an icon on the drunk level.
 * GoodEmoj picks the branch, and the icons are shared through DrunkLevel::Instance. Without a
 * level the obstacle still vanishes or is pushed, just with no icon.
 */
#include "game/levels/laptop_phone_outings/ApplyForceRigidbody.h"

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/SoundManager.h"
#include "game/levels/laptop_phone_outings/DrunkLevel.h"

namespace {
bool Showing(const eng::Ref<eng::GameObject>& object) { return object && object->ActiveSelf(); }
}  // namespace

void ApplyForceRigidbody::OnCollisionEnter(const eng::Contact& other) {
    if (other.tag != "Car") return;
    const eng::Ref<DrunkLevel> level = DrunkLevel::Instance;
    // Read once before either icon is shown, so one already up blocks the new one but not the rest
    // of the reaction.
    const bool iconShowing = level && (Showing(level->GoodEmojie) || Showing(level->BadEmojie));
    if (GoodEmoj) {
        eng::Log::Info(Owner().Name() + " ::::::::::: " + other.tag);
        Owner().SetActive(false);
        if (level && !iconShowing && level->GoodEmojie) level->GoodEmojie->SetActive(true);
        CancelInvoke("HideGood");
        Invoke("HideGood", 2.0f);
        return;
    }
    if (eng::Rigidbody* body = Owner().GetComponent<eng::Rigidbody>()) {
        // The push scales with the frame time: at 0.02 s the factor is 0.02 * 100 = 2.
        body->AddForce(ForceDirection * static_cast<float>(eng::Time::DeltaTime()) * 100.0f, eng::ForceMode::Force);
    }
    if (level && !iconShowing && level->BadEmojie) level->BadEmojie->SetActive(true);
    // Cancelling first restarts the 2 s: a second hit 1.5 s after the first moves this obstacle's
    // hide to 3.5 s.
    CancelInvoke("HideBad");
    Invoke("HideBad", 2.0f);
    if (SoundManager::Instance) SoundManager::Instance->CarHitSound_play();
}

void ApplyForceRigidbody::HideGood() {
    if (DrunkLevel::Instance && DrunkLevel::Instance->GoodEmojie) DrunkLevel::Instance->GoodEmojie->SetActive(false);
}

void ApplyForceRigidbody::HideBad() {
    if (DrunkLevel::Instance && DrunkLevel::Instance->BadEmojie) DrunkLevel::Instance->BadEmojie->SetActive(false);
}

ENG_REFLECT_IMPL(ApplyForceRigidbody, eng::Behaviour, ENG_FIELDS(ForceDirection, GoodEmoj),
                 ENG_METHODS(HideGood, HideBad))
