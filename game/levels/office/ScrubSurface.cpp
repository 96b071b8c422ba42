/*
 * Builds the mesh to be scrubbed when the object awakes: a plane divided according to Cells, with
 * StartColour on every vertex.
 */
#include "game/levels/office/ScrubSurface.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/render/Primitives.h"

void ScrubSurface::Awake() {
    eng::MeshRenderer* renderer = Surface.Get();
    if (!renderer) {
        eng::Log::Error(eng::Str("ScrubSurface on ", Owner().Path(), ": `Surface` not set; no mesh to shape"));
        return;
    }
    renderer->Shape = eng::PrimitiveShape::Plane;
    eng::MeshData mesh = eng::MakePlane(Cells);
    // Colours are stored per vertex, so the list is sized from the finished plane; this must come
    // before the mesh is moved into the renderer.
    mesh.colours.assign(mesh.VertexCount(), glm::vec4(StartColour.r, StartColour.g, StartColour.b, StartColour.a));
    renderer->SetMesh(std::move(mesh));
}

ENG_REFLECT_IMPL(ScrubSurface, eng::Behaviour, ENG_FIELDS(Surface, Cells, StartColour), ENG_METHODS())
