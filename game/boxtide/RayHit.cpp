/*
 * Makes a pressed item follow the pointer's ray and snap to the target cells it meets. A press
 * arms the item and remembers its position, each frame with the button down casts a ray and
 * applies rotation before snapping, and a release settles the item and tells the runner to count.
 * The grid manager's `isOnGrid` carries the result of the frames in between to the release.
 */
#include "game/boxtide/RayHit.h"

#include "engine/core/GameObject.h"

#include <algorithm>
#include <limits>

#include "engine/camera/CameraComponent.h"
#include "engine/core/Layers.h"
#include "engine/core/Resource.h"
#include "engine/fx/Material.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/boxtide/BaseOutlineView.h"
#include "game/boxtide/CameraController_Boxtide.h"
#include "game/boxtide/DragMove.h"
#include "game/boxtide/GameManager_Boxtide.h"
#include "game/boxtide/GridManager.h"
#include "game/boxtide/ObjectManager.h"
#include "game/boxtide/PropGrid.h"

namespace {
void SetPinch(bool allowed) {
    if (CameraController_Boxtide::instance) CameraController_Boxtide::instance->isPinchValidated = allowed;
}

void SetHeld(bool held) {
    if (ObjectManager::instance) ObjectManager::instance->currentLevelInfo.RayDowntoObjectCamera = held;
}

// The nearest hit through `screen` on the room's input camera; probes sit on "Ignore Raycast".
std::optional<eng::RaycastHit> CastThrough(const glm::vec3& screen) {
    const GameManager_Boxtide* manager = GameManager_Boxtide::instance.Get();
    if (!manager || !manager->inputCamera) return std::nullopt;
    const eng::Ray ray = manager->inputCamera->ScreenPointToRay({screen.x, screen.y});
    return eng::Physics::Raycast(ray.origin, ray.direction, std::numeric_limits<float>::infinity(),
                                 ~eng::Layers::Mask("Ignore Raycast"));
}

// Gives the cell only when its id contains "PlacedGrid"; a null object, an object without a cell
// or another id gives null.
const PropGrid* CellOf(const eng::GameObject* object) {
    const PropGrid* cell = object ? object->GetComponent<PropGrid>() : nullptr;
    return cell && cell->gridID.find("PlacedGrid") != std::string::npos ? cell : nullptr;
}
}  // namespace

// Builds full group ids from the item's ignore list: with `tagState` "PlacedGrid_", an entry
// "Shelf" becomes "PlacedGrid_Shelf". These are later compared whole with a cell's id, so a
// partial match does not count. An unset `cube` falls back to the item itself.
void RayHit::Start() {
    gridManager = Owner().GetComponent<GridManager>();
    // loaded as the item asks; nothing applies them
    eng::Resources::Load<eng::Material>(realMaterial);
    eng::Resources::Load<eng::Material>(transperentMaterial);
    newignoreTags.clear();
    if (gridManager)
        for (const std::string& group : gridManager->ignorePlaceTags) newignoreTags.push_back(tagState + group);
    if (!cube) cube = eng::Ref<eng::GameObject>(&Owner());
}

// Switched off while the item is held, so the ray can reach the cell behind it instead of stopping
// at the item.
void RayHit::SetCubeCollider(bool on) {
    if (!cube) return;
    if (auto* box = cube->GetComponent<eng::Collider>()) box->SetEnabled(on);
}

// The position is saved here, before any snapping, because the release uses it to put the item
// back. An ignored press leaves `isMouseDown` unchanged, so a release without an accepted press
// does nothing.
void RayHit::OnPointerDown(const eng::PointerEvent&) {
    if (GameManager_Boxtide::PressesIgnored()) return;
    SetPinch(false);
    SetHeld(true);
    isMouseDown = true;
    SetCubeCollider(false);
    isRayMouseDown = true;
    if (cube) lastPosition = cube->Position();
}

void RayHit::Update() {
    if (eng::Input::GetMouseButton(0) && isMouseDown && isRayMouseDown) ObjectFollowRayFunction();
}

void RayHit::ObjectMaterialOutlineFunction(float r, float g, float b, float a) {
    if (!gridManager) gridManager = Owner().GetComponent<GridManager>();
    if (gridManager && gridManager->baseOutlineView) gridManager->baseOutlineView->DisplayOutlineWithColor(r, g, b, a);
}

// The ray goes through the drag's current point, which is also kept for the cast on release. A
// miss clears `isOnGrid` and turns the outline red. On a hit, the object and its tag must be
// stored first, since the two steps below read them.
void RayHit::ObjectFollowRayFunction() {
    if (const DragMove* drag = Owner().GetComponent<DragMove>()) dragWithoutRayPos = drag->newposition;
    const std::optional<eng::RaycastHit> hit = CastThrough(dragWithoutRayPos);
    if (!hit) {
        hitObject_ = nullptr;
        if (gridManager) gridManager->isOnGrid = false;
        ObjectMaterialOutlineFunction(1, 0, 0, 1);
        return;
    }
    hitObject_ = hit->object;
    hittagname = hit->object->Tag();
    RotateObjectFunction();
    IgnoringTagsFunction();
}

// Chooses which reference object's world rotation the item copies. For a rotating item,
// "PlacedGrid_Vertical" picks index 0 and an id with "Rightwall4" picks 2; the vertical test comes
// first and wins if both match. Other ids, and items that do not rotate, use 1. A missing entry
// leaves the rotation alone.
void RayHit::RotateObjectFunction() {
    const PropGrid* cell = hitObject_ ? hitObject_->GetComponent<PropGrid>() : nullptr;
    if (!cell || !cube) return;
    const std::string& id = cell->gridID;
    size_t pick = 1;
    if (isObjectdoRotate && id.find("PlacedGrid") != std::string::npos && id.find("Vertical") != std::string::npos) {
        pick = 0;
    } else if (isObjectdoRotate && id.find("Rightwall4") != std::string::npos) {
        pick = 2;
    }
    if (pick < rotateAngles.size() && rotateAngles[pick]) cube->SetRotation(rotateAngles[pick]->Rotation());
}

// A rejected cell returns early and leaves position, parent and `isOnGrid` as they were, so the
// item stays on the last cell it snapped to.
void RayHit::IgnoringTagsFunction() {
    const PropGrid* cell = CellOf(hitObject_);
    if (!cell || !cube || hitObject_->CompareTag("Object")) return;
    if (std::find(newignoreTags.begin(), newignoreTags.end(), cell->gridID) != newignoreTags.end()) return;
    cube->SetPosition(hitObject_->Position());
    // Parenting to the cell records which cell holds the item.
    cube->SetParent(hitObject_);
    if (gridManager) gridManager->isOnGrid = true;
}

void RayHit::OnPointerUp(const eng::PointerEvent&) {
    if (!isMouseDown) return;
    SetPinch(true);
    SetHeld(false);
    isMouseDown = false;
    RayMouseUp();
}

void RayHit::RayMouseUp() {
    SetCubeCollider(true);
    const std::optional<eng::RaycastHit> hit = CastThrough(dragWithoutRayPos);
    if (cube && hit && gridManager && !gridManager->isOnGrid) {
        cube->SetPosition(lastPosition);
        cube->SetParent(hit->object);
    }
    // A last hit tagged "Object" sends the item back even if it had snapped to a cell earlier in
    // the drag.
    if (cube && hittagname == "Object") cube->SetPosition(lastPosition);
    // Comes last so the count sees the item in its settled position.
    if (ObjectManager::instance) ObjectManager::instance->Counter();
}

ENG_REFLECT_IMPL(RayHit, eng::Behaviour,
                 ENG_FIELDS(isObjectdoRotate, isMouseDown, isRayMouseDown, cube, lastPosition, realMaterial,
                            transperentMaterial, newignoreTags, tagState, rotateAngles, hittagname, dragWithoutRayPos),
                 ENG_METHODS(ObjectFollowRayFunction, RotateObjectFunction, IgnoringTagsFunction, RayMouseUp))
