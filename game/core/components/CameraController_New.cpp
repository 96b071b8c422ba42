/*
 * Moves the camera by a capped step each frame, so its speed doesn't depend on the frame rate: a
 * 0.02 s frame allows 0.2 units. Without a `PlayerCharacter` the camera stays where it is.
 */
#include "game/core/components/CameraController_New.h"

#include "engine/core/Motion.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"

eng::Ref<CameraController_New> CameraController_New::Instance;

void CameraController_New::Awake() { Instance = this; }

void CameraController_New::Update() {
    if (!PlayerCharacter) return;
    const glm::vec3 aim = PlayerCharacter->Position() + glm::vec3(xDistance, yDistance, zDistance);
    Owner().SetPosition(eng::MoveTowards(Owner().Position(), aim, 10.0f * eng::Time::DeltaTime()));
}

ENG_REFLECT_IMPL(CameraController_New, eng::Behaviour, ENG_FIELDS(PlayerCharacter, xDistance, yDistance, zDistance),
                 ENG_METHODS())
