/*
 * Keeps the line of sight to the target open by switching walls transparent. `Update` only
 * supplies a missing target, `FixedUpdate` casts the ray, and `currentTransparentWall` carries the
 * last hidden wall from one physics step to the next so that it can be shown again.
 */
#include "game/core/components/CameraController_Hide.h"

#include <glm/geometric.hpp>

#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/physics/Physics.h"
#include "game/core/GameManager.h"

void CameraController_Hide::Init(eng::Ref<eng::GameObject> camTarget) {
    target = std::move(camTarget);
    // Jumps straight to the offset position; the ray starts from wherever this leaves the camera.
    if (gameCamera && target) gameCamera->Owner().SetPosition(target->Position() + offsetValue);
    follow_ = true;
}

void CameraController_Hide::Update() {
    if (!target && GameManager::Instance) target = GameManager::Instance->PlayerParentReff;
}

void CameraController_Hide::FixedUpdate() {
    if (!target || !gameCamera) return;
    const glm::vec3 from = gameCamera->Owner().Position();
    const glm::vec3 towards = target->Position() - from;
    // The reach is the distance to the target, so a wall behind the target isn't hit.
    std::optional<eng::RaycastHit> hit =
        eng::Physics::Raycast(from, towards, glm::length(towards), eng::Layers::Mask("Wall"));
    if (!hit) {
        if (currentTransparentWall) currentTransparentWall->ChangeTransparency(false);
        return;
    }
    eng::Log::Info("Wall Hidden------------1-------------");
    auto* wall = hit->object ? hit->object->GetComponent<TransparentWall>() : nullptr;
    // A hit on an object without a `TransparentWall` changes nothing, and a wall hidden earlier
    // stays hidden.
    if (!wall) return;
    eng::Log::Info("Wall Hidden------------2-------------");
    // The wall already hidden stays hidden; only a wall in front of it takes its place.
    if (currentTransparentWall && currentTransparentWall.Get() != wall) {
        currentTransparentWall->ChangeTransparency(false);
        eng::Log::Info("Wall Hidden------------3-------------");
    }
    // Runs on every step that meets a wall, also when it is the one already hidden.
    wall->ChangeTransparency(true);
    currentTransparentWall = wall;
}

ENG_REFLECT_IMPL(CameraController_Hide, eng::Behaviour, ENG_FIELDS(gameCamera, target, offsetValue, smoothSpeed),
                 ENG_METHODS(Init))
