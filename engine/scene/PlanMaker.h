// Makes scene objects from a checked plan: objects, components, then every field value (so
// references inside the asset find their targets), inside the caller's creation batch. Nothing in
// a checked plan can fail here except a component's own constructor; the caller undoes the load
// then. Limits: the plan must have been read by FieldReader.
#pragma once

#include <vector>

#include "engine/scene/ScenePlan.h"

namespace eng {

class PlanMaker {
public:
    // Makes `plan` under `parent` (a container's children at the scene root). Returns the objects
    // made at the top: the plan's root, or a container's children.
    std::vector<GameObject*> Make(const ObjectPlan& plan, GameObject* parent);

private:
    GameObject* MakeObject(const ObjectPlan& plan, GameObject* parent);
    void WriteValues(const ObjectPlan& plan);
    static void Write(const FieldValue& value, void* at);
};

}  // namespace eng
