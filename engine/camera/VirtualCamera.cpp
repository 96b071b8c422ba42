/*
 * Moves rigs toward their targets and lets a brain copy the winning rig's pose onto its own
 * object. Rigs enter a per-engine list on enable, and the brain scans that list each late step, so
 * a change of priority or a disabled rig takes effect without notification. Rigs must update
 * before brains, or the camera would show the previous step's pose.
 */
#include "engine/camera/VirtualCamera.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/camera/CameraComponent.h"
#include "engine/core/Engine.h"
#include "engine/core/Motion.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"

namespace eng {
namespace {
[[maybe_unused]] const bool kOffsetSpaceNames = RegisterEnumNames<FollowSpace>(
    "FollowSpace",
    {{"World", static_cast<int>(FollowSpace::World)}, {"TargetHeading", static_cast<int>(FollowSpace::TargetHeading)}});

// The live rigs of the engine, joined on enable and left on disable.
class VirtualCameraList : public EngineSystem {
public:
    void Attach(Engine&) override {}
    std::vector<Ref<VirtualCamera>> rigs;
    uint64_t enables = 0;
};

VirtualCameraList& List() { return Engine::Current().System<VirtualCameraList>(); }

// The target's heading alone, so a rig behind a car stays level when the car pitches.
glm::quat Heading(const GameObject& target) {
    const glm::vec3 f = target.Forward();
    // Dropping y keeps only the turn about the vertical: a forward of (0.6, 0.8, 0) still heads
    // along +x.
    return LookRotation({f.x, 0.0f, f.z});
}
}  // namespace

void VirtualCamera::OnEnable() {
    VirtualCameraList& list = List();
    list.rigs.emplace_back(this);
    // The counter only grows, so a rig that is enabled again gets a higher number and wins ties on
    // priority.
    enabledOrder_ = ++list.enables;
    snap_ = true;
}

void VirtualCamera::OnDisable() {
    std::erase_if(List().rigs, [this](const Ref<VirtualCamera>& r) { return r.Get() == this || !r; });
}

glm::vec3 VirtualCamera::DesiredPosition() const {
    const GameObject* target = Follow.Get();
    if (!target) return Owner().Position();
    const glm::vec3 offset = OffsetSpace == FollowSpace::World ? FollowOffset : Heading(*target) * FollowOffset;
    return target->Position() + offset;
}

void VirtualCamera::LateUpdate() {
    GameObject& rig = Owner();
    if (Follow) {
        const glm::vec3 desired = DesiredPosition();
        const float dt = Time::DeltaTime();
        // The finite test sends NaN or infinite damping to a snap, keeping it out of the
        // exponential below.
        if (snap_ || Damping <= 0.0f || !std::isfinite(Damping)) {
            rig.SetPosition(desired);
        } else if (dt > 0.0f) {
            // The share of the gap that remains. With Damping 0.5, one step of 0.5 s keeps 0.368;
            // two steps of 0.25 s keep 0.607 each, again 0.368 together, so the lag does not
            // depend on frame rate.
            const float keep = std::exp(-dt / Damping);
            rig.SetPosition(desired + (rig.Position() - desired) * keep);
        }
    }
    // Cleared even without a target, so a Follow set after the first late step is approached with
    // damping.
    snap_ = false;
    // Comes after the move, so the rig faces its target from the new position.
    if (const GameObject* look = LookAt.Get()) rig.LookAt(look->Position());
}

VirtualCamera* CameraBrain::ActiveVirtualCamera() const {
    VirtualCamera* best = nullptr;
    for (const Ref<VirtualCamera>& ref : List().rigs) {
        VirtualCamera* v = ref.Get();
        if (!v || v->IsDestroying() || !v->IsActiveAndEnabled()) continue;
        // Equal priorities go to the later enable: rigs at 10, 20 and 20 enabled in that order
        // give the third.
        if (!best || v->Priority > best->Priority ||
            (v->Priority == best->Priority && v->EnabledOrder() > best->EnabledOrder()))
            best = v;
    }
    return best;
}

void CameraBrain::LateUpdate() {
    VirtualCamera* rig = ActiveVirtualCamera();
    // With no live rig the camera keeps its last pose and field of view.
    if (!rig) return;
    GameObject& self = Owner();
    self.SetPosition(rig->Owner().Position());
    self.SetRotation(rig->Owner().Rotation());
    if (rig->FieldOfView > 0.0f) {
        if (auto* camera = self.GetComponent<CameraComponent>()) camera->FieldOfView = rig->FieldOfView;
    }
}

ENG_REFLECT_IMPL(VirtualCamera, eng::Behaviour,
                 ENG_FIELDS(Follow, LookAt, FollowOffset, OffsetSpace, Damping, Priority, FieldOfView), ENG_METHODS())
ENG_REFLECT_IMPL(CameraBrain, eng::Behaviour, ENG_FIELDS(), ENG_METHODS())
}  // namespace eng
