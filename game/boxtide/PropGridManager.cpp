/*
 * Collects the cells below this object, inactive ones included, and stamps each with the group's
 * id; the list is rebuilt on every call, so repeating it adds no duplicates.
 */
#include "game/boxtide/PropGridManager.h"

#include "engine/core/GameObject.h"

#include "engine/physics/BoxCollider.h"
#include "game/boxtide/PropGrid.h"

void PropGridManager::Start() { ChildGridsAdd(); }

void PropGridManager::ChildGridsAdd() {
    grids.clear();
    for (PropGrid* cell : Owner().GetComponentsInChildren<PropGrid>(true)) {
        grids.emplace_back(cell);
        cell->gridID = propGridID;
        if (auto* box = cell->Owner().GetComponent<eng::Collider>()) box->IsTrigger = true;
    }
}

void PropGridManager::SizeChangeofBoxcollider() {
    for (const eng::Ref<PropGrid>& cell : grids) {
        if (!cell) continue;
        if (auto* box = cell->Owner().GetComponent<eng::BoxCollider>()) {
            box->Size.y = sizeofboxcollider;
            // Half the height keeps the bottom at the local origin: size 2 gives centre 1, so the
            // box spans 0 to 2.
            box->Centre.y = sizeofboxcollider / 2.0f;
        }
    }
}

ENG_REFLECT_IMPL(PropGridManager, eng::Behaviour, ENG_FIELDS(propGridID, grids, sizeofboxcollider),
                 ENG_METHODS(ChildGridsAdd, SizeChangeofBoxcollider))
