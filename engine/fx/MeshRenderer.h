// A primitive mesh drawn with a material: what the scene renderer walks into MeshDraws. The
// component's enabled flag is the renderer's. The mesh is the shared primitive named by `Shape`
// until the first write (SetVertices, SetColours, EditMesh, SetMesh), which gives this object its
// own copy; the shared primitive never changes. Version() grows on every mesh edit so the
// renderer knows to upload again. Limits: no skinning or blend shapes; changing Shape drops an
// earlier copy.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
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

class MeshRenderer : public Component {
public:
    PrimitiveShape Shape = PrimitiveShape::Box;
    Color Colour = Color::White();
    std::string Texture;
    glm::vec2 TextureOffset{0.0f};
    bool Lit = true;
    int SortOrder = 0;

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
    bool HasOwnMesh() const { return copy_.has_value() && copyShape_ == Shape; }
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

    // ---- bounds ----
    Bounds LocalBounds() const;
    Bounds WorldBounds() const;
    bool ContainsPoint(const glm::vec3& world) const { return WorldBounds().Contains(world); }

    ENG_REFLECT(MeshRenderer)

private:
    MeshData& Copy();

    std::optional<MeshData> copy_;
    PrimitiveShape copyShape_ = PrimitiveShape::Box;
    uint64_t version_ = 0;
    std::map<std::string, float> floats_;
    std::string materialName_;
    mutable std::optional<Bounds> localBounds_;
    mutable uint64_t boundsVersion_ = 0;
    mutable PrimitiveShape boundsShape_ = PrimitiveShape::Box;
    mutable bool boundsOwn_ = false;
};

}  // namespace eng
