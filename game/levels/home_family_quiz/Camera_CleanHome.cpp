/*
 * Eases its own object toward a moving target, changing position but not rotation.
 */
#include "game/levels/home_family_quiz/Camera_CleanHome.h"

#include <algorithm>

#include "engine/core/Reflect.h"
#include "engine/core/Time.h"

void Camera_CleanHome::FixedUpdate() {
    if (!PlayerReff) return;
    eng::GameObject& self = Owner();
    const glm::vec3 target = PlayerReff->Position() + glm::vec3(Xval, Yval, Zval);
    // The clamp prevents overshoot: a 0.02 s step closes a tenth of the gap, and 0.2 s or more
    // lands on the target.
    self.SetPosition(self.Position() +
                     (target - self.Position()) * std::clamp(eng::Time::DeltaTime() * 5.0f, 0.0f, 1.0f));
}

ENG_REFLECT_IMPL(Camera_CleanHome, eng::Behaviour, ENG_FIELDS(PlayerReff, Xval, Yval, Zval), ENG_METHODS())
