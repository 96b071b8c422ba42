/*
 * Accumulates pointer movement into two target angles and eases the local rotation towards them,
 * only in frames where the first touch is moving.
 */
#include "game/core/components/rotateShark.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

void rotateShark::Update() {
    if (eng::Input::TouchCount() < 1 || eng::Input::GetTouch(0).phase != eng::TouchPhase::Moved) return;
    const float dt = eng::Time::DeltaTime();
    rotationX -= eng::Input::GetAxis("Mouse X") * sensX * dt;
    rotationY = std::clamp(rotationY - eng::Input::GetAxis("Mouse Y") * sensY * dt, minY, maxY);
    const glm::vec3 euler = Owner().LocalEuler();
    // The zero makes any roll ease away as well.
    const glm::vec3 aim{-rotationY, rotationX, 0.0f};
    // A 0.02 s frame covers 0.01 of the remaining difference.
    Owner().SetLocalEuler(euler + (aim - euler) * std::clamp(0.5f * dt, 0.0f, 1.0f));
}

ENG_REFLECT_IMPL(rotateShark, eng::Behaviour, ENG_FIELDS(minX, maxX, minY, maxY, sensX, sensY), ENG_METHODS())
