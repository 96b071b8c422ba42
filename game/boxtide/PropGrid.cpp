/*
 * Adds or removes a box-shaped renderer on the cell's own object; adding keeps an existing
 * renderer, and removing without one does nothing.
 */
#include "game/boxtide/PropGrid.h"

#include "engine/core/GameObject.h"

#include "engine/fx/MeshRenderer.h"

void PropGrid::AddVisualGrid() {
    if (Owner().GetComponent<eng::MeshRenderer>()) return;
    Owner().AddComponent<eng::MeshRenderer>()->Shape = eng::PrimitiveShape::Box;
}

void PropGrid::RemoveVisualGrid() {
    if (auto* look = Owner().GetComponent<eng::MeshRenderer>()) eng::Destroy(look);
}

ENG_REFLECT_IMPL(PropGrid, eng::Behaviour, ENG_FIELDS(gridID), ENG_METHODS(AddVisualGrid, RemoveVisualGrid))
