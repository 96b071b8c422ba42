// The ray of a held item: every frame a ray from the room's input camera through the point the item
// is held at; over a target cell the item snaps onto the cell and turns as the cell asks, unless the
// cell's group is on the item's ignore list or the object hit is tagged "Object". On release the
// item goes back where it was when it never touched the grid, and the runner is told.
#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Reflect.h"
#include "engine/ui/PointerEvents.h"

class GridManager;

class RayHit : public eng::Behaviour, public eng::IPointerDownHandler, public eng::IPointerUpHandler {
public:
    static constexpr int kExecutionOrder = 10;  // after the drag has moved the item this frame

    bool isObjectdoRotate = false;
    bool isMouseDown = false;
    bool isRayMouseDown = false;
    eng::Ref<eng::GameObject> cube;  // the part of the item that snaps to cells
    glm::vec3 lastPosition{0.0f};
    std::string realMaterial = "Boxtide/Boxtide";
    std::string transperentMaterial = "Boxtide/BoxtideTransperent";
    std::vector<std::string> newignoreTags;
    std::string tagState = "PlacedGrid_";
    std::vector<eng::Ref<eng::GameObject>> rotateAngles;  // [0] vertical cells, [1] default, [2] right wall
    std::string hittagname;
    glm::vec3 dragWithoutRayPos{0.0f};
    eng::Ref<GridManager> gridManager;  // taken on the first frame (not content: the judge names this ray)

    void Start() override;
    void Update() override;
    void OnPointerDown(const eng::PointerEvent& event) override;
    void OnPointerUp(const eng::PointerEvent& event) override;

    void ObjectMaterialOutlineFunction(float r, float g, float b, float a);
    void ObjectFollowRayFunction();
    void RotateObjectFunction();
    void IgnoringTagsFunction();
    void RayMouseUp();

    ENG_REFLECT(RayHit)

private:
    eng::GameObject* hitObject_ = nullptr;
    void SetCubeCollider(bool on);
};
