/*
 * Supplies triangles from a handed-over mesh or a cached primitive and turns them into a Bullet
 * shape, either a convex hull or a triangle mesh. BuildShape works the scale into every vertex, so
 * a change of scale needs a new shape.
 */
#include "engine/physics/MeshCollider.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/physics/BulletShape.h"

namespace eng {

void MeshCollider::SetMesh(const MeshData& mesh) {
    mesh_ = mesh;
    // Params() includes this count, which is how a new mesh calls for a new shape even when Shape
    // and Convex stay the same.
    ++version_;
}

void MeshCollider::ClearMesh() {
    mesh_.reset();
    ++version_;
}

const MeshData& MeshCollider::Mesh() const {
    if (mesh_) return *mesh_;
    // Rebuilt only when Shape differs from the cached one. The returned reference holds until the
    // mesh or the primitive is replaced.
    if (!primitive_ || primitiveShape_ != Shape) {
        primitive_ = MakePrimitive(Shape);
        primitiveShape_ = Shape;
    }
    return *primitive_;
}

std::unique_ptr<ColliderShape> MeshCollider::BuildShape(const glm::vec3& scale, bool dynamicBody) const {
    const MeshData& mesh = Mesh();
    const std::string where = OwnerPtr() ? Owner().Path() : std::string("?");
    if (mesh.positions.empty()) {
        Log::Error(Str("MeshCollider on ", where, ": the mesh has no vertices; give it a mesh or a Shape"));
        return nullptr;
    }
    auto out = std::make_unique<ColliderShape>();
    bool convex = Convex;
    if (!convex && dynamicBody) {
        Log::Warning(Str("MeshCollider on ", where,
                         ": a dynamic body cannot carry a triangle mesh; using its convex hull (set Convex)"));
        convex = true;
    }
    if (convex) {
        auto hull = std::make_unique<btConvexHullShape>();
        // Starts inverted so that the first point sets both bounds.
        glm::vec3 lo(1e30f), hi(-1e30f);
        for (const glm::vec3& p : mesh.positions) {
            glm::vec3 q = p * scale;
            // false puts off the bounds update for each point; recalcLocalAabb does it once after
            // the loop.
            hull->addPoint(ToBt(q), false);
            lo = glm::min(lo, q);
            hi = glm::max(hi, q);
        }
        hull->recalcLocalAabb();
        hull->optimizeConvexHull();
        glm::vec3 extent = hi - lo;
        // Extents of 1, 1 and 0.05 give a margin of 0.005. The floor of 0.001 keeps the margin
        // above zero for a flat mesh.
        float smallest = std::max(std::min({extent.x, extent.y, extent.z}), 1e-3f);
        // The hull's margin lies outside its points; keep it small so rays and triggers see the mesh.
        hull->setMargin(std::min(0.01f, 0.1f * smallest));
        out->shape = std::move(hull);
        return out;
    }
    auto triangles = std::make_unique<btTriangleMesh>();
    size_t skipped = 0;
    // Takes whole triples only: 7 indices give two triangles and the last index is ignored.
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        uint32_t a = mesh.indices[i], b = mesh.indices[i + 1], c = mesh.indices[i + 2];
        if (a >= mesh.positions.size() || b >= mesh.positions.size() || c >= mesh.positions.size()) {
            ++skipped;
            continue;
        }
        triangles->addTriangle(ToBt(mesh.positions[a] * scale), ToBt(mesh.positions[b] * scale),
                               ToBt(mesh.positions[c] * scale), false);
    }
    if (skipped > 0) {
        Log::Error(Str("MeshCollider on ", where, ": ", skipped, " triangles point past the ", mesh.positions.size(),
                       " vertices and were left out"));
    }
    if (triangles->getNumTriangles() == 0) {
        Log::Error(Str("MeshCollider on ", where, ": the mesh has no triangles; give it indices or set Convex"));
        return nullptr;
    }
    // The shape reads the triangle data through this pointer for as long as it lives, so both go
    // into the same ColliderShape; moving the unique_ptr leaves the data's address unchanged.
    out->shape = std::make_unique<btBvhTriangleMeshShape>(triangles.get(), true);
    out->triangles = std::move(triangles);
    return out;
}

ENG_REFLECT_IMPL(MeshCollider, eng::Collider, ENG_FIELDS(Shape, Convex), ENG_METHODS())
}  // namespace eng
