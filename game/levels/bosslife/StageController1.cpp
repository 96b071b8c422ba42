/*
 * Turns its object while the gun is held during painting, choosing the direction from the gun's
 * side of the centre line.
 */
#include "game/levels/bosslife/StageController1.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "game/levels/bosslife/CarPaintingLevel.h"
#include "game/levels/bosslife/GunControllerTest.h"

void StageController1::Update() {
    const CarPaintingLevel* level = CarPaintingLevel::Running();
    const GunControllerTest* gun = GunControllerTest::Instance.Get();
    if (level && level->Painting() && gun && gun->IsTouched) StageRotate3();
}

void StageController1::StageRotate3() {
    GunControllerTest* gun = GunControllerTest::Instance.Get();
    if (!gun) return;
    // Called first because CenterPoint is read on the next line.
    gun->GetTheCenter();
    const float offset = gun->Owner().Position().x - gun->CenterPoint[0];
    // A gun without x travel has no width to divide by: the side of the line alone decides.
    const float radius = gun->GetTheRadius();
    // Only the sign survives: offsets of 0.1 and 2 both give 1, and a gun exactly on the line also
    // counts as 1.
    Direction = (radius > 0.0f ? offset / radius : offset) >= 0.0f ? 1.0f : -1.0f;
    const glm::vec3 r = gun->CameraReff ? gun->CameraReff->Right() : glm::vec3(1.0f, 0.0f, 0.0f);
    // A right vector of (1, 0, 0) sums to 1 and keeps the direction; (0, 0, -1) sums to -1 and
    // reverses it.
    const float degrees = rotSpeed * Direction * (r.x + r.y + r.z);
    const glm::quat turn = glm::angleAxis(glm::radians(degrees), Owner().Up());
    Owner().SetRotation(turn * Owner().Rotation());
}

ENG_REFLECT_IMPL(StageController1, eng::Behaviour, ENG_FIELDS(rotSpeed, Direction), ENG_METHODS(StageRotate3))
