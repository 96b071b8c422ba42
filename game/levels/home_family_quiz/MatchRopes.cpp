/*
 * Provides the steps that both rope-drawing classes build on. A press finds an item and creates a
 * rope at the point hit; a release finds the second item, then fixes the rope and retires both
 * items. Nothing is remembered between calls: the callers hold the rope and decide whether a pair
 * is acceptable.
 */
#include "game/levels/home_family_quiz/MatchRopes.h"

#include <limits>

#include "engine/camera/CameraComponent.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "game/levels/home_family_quiz/CheckMyColum.h"
#include "game/levels/home_family_quiz/GraphNode.h"
#include "game/levels/home_family_quiz/RopeParentScript.h"

namespace matchropes {

ItemHit ItemUnderPointer(const eng::CameraComponent* camera) {
    if (!camera) return {};
    const glm::vec3 pointer = eng::Input::MousePosition();
    const eng::Ray ray = camera->ScreenPointToRay({pointer.x, pointer.y});
    // Hits without a CheckMyColum are skipped instead of ending the search, so something in front
    // of an item does not block it.
    for (const eng::RaycastHit& hit :
         eng::Physics::RaycastAll(ray.origin, ray.direction, std::numeric_limits<float>::infinity())) {
        if (auto* item = hit.object ? hit.object->GetComponent<CheckMyColum>() : nullptr) return {item, hit.point};
    }
    return {};
}

RopeParentScript* CreateRope(const eng::Ref<eng::GameObject>& RopeRefference, const glm::vec3& point) {
    if (!RopeRefference) {
        eng::Log::Error("match the following: no rope template `RopeRefference`; no rope is drawn");
        return nullptr;
    }
    eng::GameObject* rope = eng::Instantiate(*RopeRefference, point);
    // The first number is w, so this is the identity rotation and replaces whatever tilt the
    // template has.
    rope->SetRotation(glm::quat(1, 0, 0, 0));
    rope->SetActive(true);  // the template may rest hidden
    auto* script = rope->GetComponent<RopeParentScript>();
    if (!script) {
        eng::Log::Error("match the following: the rope template has no `RopeParentScript`; no rope is drawn");
        // The copy is already in the scene, so it is removed; otherwise each failed press would
        // leave one behind.
        eng::Destroy(rope);
    }
    return script;
}

void FixRope(eng::GameObject& rope, const eng::Ref<eng::GameObject>& DragPoint, bool strandCollider) {
    if (DragPoint) {
        // Clearing this flag on the end node is what stops it from following the pointer.
        if (auto* node = DragPoint->GetComponent<GraphNode>()) node->EnddPoint = false;
    }
    auto* script = rope.GetComponent<RopeParentScript>();
    if (script && script->Rope) {
        if (auto* box = script->Rope->GetComponent<eng::BoxCollider>()) box->SetEnabled(strandCollider);
    }
}

void RetireItem(eng::GameObject& item) {
    // Only the collider is destroyed. The item stays in view, but rays no longer find it.
    if (auto* box = item.GetComponent<eng::BoxCollider>()) eng::Destroy(box);
}

}  // namespace matchropes
