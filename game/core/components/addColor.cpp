/*
 * Fills the mesh's vertex colours with startCol on activation; paintBlack fetches the renderer
 * itself, so it can also be called on its own.
 */
#include "game/core/components/addColor.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"

void addColor::OnEnable() { paintBlack(); }

void addColor::paintBlack() {
    mesh = Owner().GetComponent<eng::MeshRenderer>();
    if (!mesh) return;
    const glm::vec4 colour{startCol.r, startCol.g, startCol.b, startCol.a};
    mesh->SetColours(std::vector<glm::vec4>(mesh->VertexCount(), colour));
}

ENG_REFLECT_IMPL(addColor, eng::Behaviour, ENG_FIELDS(startCol), ENG_METHODS(paintBlack))
