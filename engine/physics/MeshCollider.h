// A collider made of a mesh's triangles: the primitive named by `Shape`, or a mesh handed over by
// code with SetMesh (copied; call again after editing it). `Convex` wraps the points in a convex
// hull instead. Limits: a triangle mesh is hollow and cannot move with a dynamic body (such a body
// gets the hull, with a warning); two triangle meshes never touch each other.
#pragma once

#include <optional>

#include "engine/physics/Collider.h"
#include "engine/render/MeshData.h"
#include "engine/render/Primitives.h"

namespace eng {

class MeshCollider : public Collider {
public:
    PrimitiveShape Shape = PrimitiveShape::Box;
    bool Convex = false;

    void SetMesh(const MeshData& mesh);
    void ClearMesh();  // back to the primitive named by Shape
    const MeshData& Mesh() const;

    ShapeParams Params() const override {
        return {static_cast<float>(Shape), Convex ? 1.0f : 0.0f, static_cast<float>(version_), 0, 0, 0};
    }
    std::unique_ptr<ColliderShape> BuildShape(const glm::vec3& scale, bool dynamicBody) const override;

    ENG_REFLECT(MeshCollider)

private:
    std::optional<MeshData> mesh_;
    mutable std::optional<MeshData> primitive_;
    mutable PrimitiveShape primitiveShape_ = PrimitiveShape::Box;
    int version_ = 0;
};

}  // namespace eng
