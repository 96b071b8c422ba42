// Virtual cameras: a VirtualCamera is a camera rig that places itself each late step: at its
// `Follow` target plus `FollowOffset` (in world axes, or turned with the target's heading),
// closing in on that place with `Damping` seconds of lag (0 snaps; about 63% of the gap closes in
// that time), and facing its `LookAt` target when it has one (kept upright). A CameraBrain on a
// real camera copies the pose of the live virtual camera with the highest `Priority` (ties: the
// one enabled last), and its field of view when that is above 0. Removing the brain leaves the
// real camera where it was last placed. Both run after the other late steps (path followers
// included), the rigs before the brains.
// Limits: no blends between virtual cameras; a rig snaps to its place when it is enabled.
#pragma once

#include <cstdint>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace eng {

enum class FollowSpace { World, TargetHeading };

class VirtualCamera : public Behaviour {
public:
    static constexpr int kExecutionOrder = 30000;

    Ref<GameObject> Follow;
    Ref<GameObject> LookAt;
    glm::vec3 FollowOffset{0.0f, 2.0f, -5.0f};
    FollowSpace OffsetSpace = FollowSpace::TargetHeading;
    float Damping = 0.5f;
    int Priority = 10;
    float FieldOfView = 0.0f;  // 0: the real camera keeps its own

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    // Where the rig wants to be now (its own position when it follows nothing).
    glm::vec3 DesiredPosition() const;
    uint64_t EnabledOrder() const { return enabledOrder_; }

    ENG_REFLECT(VirtualCamera)

private:
    bool snap_ = true;
    uint64_t enabledOrder_ = 0;
};

class CameraBrain : public Behaviour {
public:
    static constexpr int kExecutionOrder = VirtualCamera::kExecutionOrder + 1;

    void LateUpdate() override;
    // The live virtual camera that drives this camera now, or null.
    VirtualCamera* ActiveVirtualCamera() const;

    ENG_REFLECT(CameraBrain)
};

}  // namespace eng
