// A primitive mesh drawn with a material: what the scene renderer walks into MeshDraws. The
// component's enabled flag is the renderer's. The mesh is the shared primitive named by `Shape`
// until the first write (SetVertices, SetColours, EditMesh, SetMesh, a blend-shape weight), which
// gives this object its own copy; the shared primitive never changes. Version() grows on every
// mesh edit so the renderer knows to upload again. A plane with `Cells` set has that many cells
// per side (a shared mesh per fineness, looking like the plain plane until edited), so brushes can
// paint it vertex by vertex.
// Blend shapes move every vertex by a delta times weight / 100 (any finite weight; 120 goes past
// the full shape); content describes them by `BlendShapes` (at full weight a vertex p becomes
// p * Scale + its normal * Inflate), code may add its own deltas. They are the rest shape's: an
// edit through SetVertices becomes the new rest shape and the weights apply on top of it.
// Limits: no skinning (a skinned mesh is a MeshRenderer too); changing Shape drops an earlier copy.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/fx/Material.h"
#include "engine/render/MeshData.h"
#include "engine/render/Primitives.h"

namespace eng {

// The shared, never-edited mesh of a primitive.
const MeshData& SharedPrimitive(PrimitiveShape shape);

// A blend shape as content gives it: its full-weight shape as a scale and a push along the normals.
struct BlendShapeTarget {
    std::string Name;
    glm::vec3 Scale{1.0f};
    float Inflate = 0.0f;
    ENG_RECORD(BlendShapeTarget)
};

class MeshRenderer : public Component {
public:
    PrimitiveShape Shape = PrimitiveShape::Box;
    Color Colour = Color::White();
    std::string Texture;
    glm::vec2 TextureOffset{0.0f};
    bool Lit = true;
    int SortOrder = 0;
    int Cells = 0;  // planes: cells per side (0: the shared 10)
    std::vector<BlendShapeTarget> BlendShapes;

    static constexpr int kMaxCells = 256;

    // ---- material ----
    Material GetMaterial() const;
    // Swaps in another material's colour, texture, offset and float properties.
    void SetMaterial(const Material& material);
    void CopyMainTexture(const Material& from);
    float GetFloat(const std::string& name, float fallback = 0.0f) const;
    bool HasFloat(const std::string& name) const;
    void SetFloat(const std::string& name, float value);
    const std::string& MaterialName() const { return materialName_; }

    // ---- mesh ----
    const MeshData& Mesh() const;  // this object's copy, or the shared primitive
    bool HasOwnMesh() const { return copy_.has_value() && copyShape_ == Shape && copyCells_ == Cells; }
    size_t VertexCount() const { return Mesh().VertexCount(); }
    std::vector<glm::vec3> Vertices() const { return Mesh().positions; }
    // RGBA 0..1 per vertex; white where the mesh has none.
    std::vector<glm::vec4> Colours() const;
    // Refused (and logged) unless there is one value per vertex.
    bool SetVertices(const std::vector<glm::vec3>& positions);
    bool SetColours(const std::vector<glm::vec4>& colours);
    // The copy for free editing; counts as an edit.
    MeshData& EditMesh();
    void SetMesh(MeshData mesh);
    // Back to the shared primitive.
    void ResetMesh();
    uint64_t Version() const { return version_; }

    // ---- blend shapes ----
    int BlendShapeCount() const;
    // -1 when there is none of that name.
    int BlendShapeIndex(std::string_view name) const;
    // One delta per vertex of the current mesh; returns the new shape's index (-1, logged, otherwise).
    int AddBlendShape(std::string name, std::vector<glm::vec3> deltas);
    // An unknown index or a weight that is not finite is logged and ignored.
    void SetBlendShapeWeight(int index, float weight);
    float GetBlendShapeWeight(int index) const;

    // ---- bounds ----
    Bounds LocalBounds() const;
    Bounds WorldBounds() const;
    bool ContainsPoint(const glm::vec3& world) const { return WorldBounds().Contains(world); }

    ENG_REFLECT(MeshRenderer)

private:
    MeshData& Copy();
    // The shared mesh this renderer starts from: its primitive, or a plane of `Cells`.
    const MeshData& BaseMesh() const;
    void BuildBlendShapes() const;  // content's shapes, made from the mesh on first use
    void ApplyBlendShapes();

    struct BlendShapeData {
        std::string name;
        std::vector<glm::vec3> deltas;
        float weight = 0.0f;
    };
    mutable std::vector<BlendShapeData> shapes_;
    mutable bool specsBuilt_ = false;
    std::vector<glm::vec3> rest_;  // positions before the weights, once a weight was set

    std::optional<MeshData> copy_;
    PrimitiveShape copyShape_ = PrimitiveShape::Box;
    int copyCells_ = 0;
    mutable bool cellsWarned_ = false;
    uint64_t version_ = 0;
    std::map<std::string, float> floats_;
    std::string materialName_;
    mutable std::optional<Bounds> localBounds_;
    mutable uint64_t boundsVersion_ = 0;
    mutable PrimitiveShape boundsShape_ = PrimitiveShape::Box;
    mutable bool boundsOwn_ = false;
};

}  // namespace eng
