/*
 * Builds a path from child positions and moves the target along it by value. Awake normally does
 * the building; Update builds instead when that has not happened yet, and then places nothing
 * until a later frame. Update eases the rotation while ForceUpdate sets it outright, and both take
 * position and direction from the same progress value.
 */
#include "game/core/components/StraightPathComponent.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Motion.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"

void StraightPathComponent::Awake() { Init(); }

void StraightPathComponent::Init() {
    std::vector<glm::vec3> points;
    if (pointParent) {
        for (const auto& child : pointParent->Children()) points.push_back(child->Position());
    }
    straightPath = StraightPath(std::move(points));
    // Set even when the path came out without legs, so Update does not rebuild and log the error
    // every frame.
    built_ = true;
    if (!straightPath.HasLegs()) {
        eng::Log::Error(eng::Str(Owner().Path(), ": StraightPathComponent's pointParent ",
                                 pointParent ? pointParent->Path() : std::string("(none)"), " has ",
                                 straightPath.points.size(),
                                 " points; a path needs two or more, so nothing is placed"));
    }
}

void StraightPathComponent::Update() {
    if (!built_) {
        Init();
        return;
    }
    if (!target || !straightPath.HasLegs()) return;
    target->SetPosition(straightPath.GetPosition(value));
    const glm::vec3 dir = straightPath.GetDirection(value);
    // A zero vector gives no facing to turn towards.
    if (dir == glm::vec3(0.0f)) return;
    // A 0.02 s frame turns 0.04 of the way; the clamp stops a frame longer than half a second from
    // overshooting.
    const float t = std::clamp(2.0f * eng::Time::DeltaTime(), 0.0f, 1.0f);
    target->SetRotation(eng::Nlerp(target->Rotation(), eng::LookRotation(dir), t));
}

void StraightPathComponent::ForceUpdate() {
    if (!target || !straightPath.HasLegs()) return;
    target->SetPosition(straightPath.GetPosition(value));
    const glm::vec3 dir = straightPath.GetDirection(value);
    if (dir != glm::vec3(0.0f)) target->SetRotation(eng::LookRotation(dir));
}

void StraightPathComponent::ForceUpdateTest() {
    Init();
    ForceUpdate();
}

ENG_REFLECT_IMPL(StraightPathComponent, eng::Behaviour,
                 ENG_FIELDS(pointParent, straightPath, target, value, autoUpdateInEditor),
                 ENG_METHODS(SetValue, ForceUpdate))
