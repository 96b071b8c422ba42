/*
 * Feeds the steering and the levels from physics: `FixedUpdate` refreshes the wall flag that the
 * drag steering reads and reports catches, while the trigger callback stops the walk animation and
 * tells the levels of a meeting.
 */
#include "game/core/components/Player_JoystickControlls.h"

#include "engine/animation/Animator.h"
#include "engine/core/Reflect.h"
#include "engine/physics/Physics.h"
#include "game/core/GameManager.h"
#include "game/levels/home_family_quiz/FindDogController.h"
#include "game/levels/office/FindBossController.h"
#include "game/levels/office/FindSleepingEmployees.h"
#include "game/levels/office/SleepingEmployee.h"

void Player_JoystickControlls::FixedUpdate() {
    // -257 is the complement of 256, so every bit is set except bit 8.
    layerMask = -257;  // every layer but 8
    eng::GameObject& self = Owner();
    const std::optional<eng::RaycastHit> hit = eng::Physics::Raycast(self.Position(), self.Forward(), 0.8f, layerMask);
    if (!hit || !hit->object) {
        CharacterHittingWall = false;
        return;
    }
    eng::GameObject& met = *hit->object;
    // Runs before the tag tests, so employees and couples block the walker like walls, caught or
    // not.
    if (met.Name() != "BOSS") CharacterHittingWall = true;
    const bool single = met.CompareTag("Employee");
    if (!single && !met.CompareTag("Couples")) return;
    SleepingEmployee* employee = met.GetComponent<SleepingEmployee>();
    // Only an employee whose effect is showing can be caught; once it is hidden, the ray no longer
    // triggers a catch.
    if (!employee || !employee->Effect || !employee->Effect->ActiveSelf()) return;
    // `single` tells the level whether the tag was "Employee" (true) or "Couples" (false).
    if (FindSleepingEmployees::Instance) FindSleepingEmployees::Instance->Catch(met, single);
}

void Player_JoystickControlls::OnTriggerEnter(const eng::Contact& other) {
    if (other.name != "BOSS") return;
    if (GameManager::Instance && GameManager::Instance->PlayerAnimReff)
        GameManager::Instance->PlayerAnimReff->SetInteger("Equals", 1);
    if (FindBossController::Instance) FindBossController::Instance->PlayerMeetBoss();
    if (FindDogController::Instance) FindDogController::Instance->PlayerFoundDog();
}

ENG_REFLECT_IMPL(Player_JoystickControlls, eng::Behaviour, ENG_FIELDS(speed), ENG_METHODS())
