#include "engine/fx/MeshRenderer.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"

namespace eng {
namespace {
[[maybe_unused]] const bool kShapeNames =
    RegisterEnumNames<PrimitiveShape>("PrimitiveShape", {{"box", static_cast<int>(PrimitiveShape::Box)},
                                                         {"sphere", static_cast<int>(PrimitiveShape::Sphere)},
                                                         {"capsule", static_cast<int>(PrimitiveShape::Capsule)},
                                                         {"cylinder", static_cast<int>(PrimitiveShape::Cylinder)},
                                                         {"plane", static_cast<int>(PrimitiveShape::Plane)},
                                                         {"quad", static_cast<int>(PrimitiveShape::Quad)}});
}  // namespace

const MeshData& SharedPrimitive(PrimitiveShape shape) {
    static std::array<std::optional<MeshData>, kPrimitiveShapeCount> cache;
    auto index = static_cast<size_t>(shape);
    if (index >= cache.size()) index = 0;
    if (!cache[index]) cache[index] = MakePrimitive(static_cast<PrimitiveShape>(index));
    return *cache[index];
}

// ---- material ----

Material MeshRenderer::GetMaterial() const {
    Material m;
    m.Name = materialName_;
    m.Colour = Colour;
    m.MainTexture = Texture;
    m.MainTextureOffset = TextureOffset;
    m.Floats = floats_;
    return m;
}

void MeshRenderer::SetMaterial(const Material& material) {
    materialName_ = material.Name;
    Colour = material.Colour;
    Texture = material.MainTexture;
    TextureOffset = material.MainTextureOffset;
    floats_ = material.Floats;
}

void MeshRenderer::CopyMainTexture(const Material& from) { Texture = from.MainTexture; }

float MeshRenderer::GetFloat(const std::string& name, float fallback) const {
    auto it = floats_.find(name);
    return it == floats_.end() ? fallback : it->second;
}

bool MeshRenderer::HasFloat(const std::string& name) const { return floats_.count(name) > 0; }

void MeshRenderer::SetFloat(const std::string& name, float value) { floats_[name] = value; }

// ---- mesh ----

const MeshData& MeshRenderer::Mesh() const { return HasOwnMesh() ? *copy_ : SharedPrimitive(Shape); }

MeshData& MeshRenderer::Copy() {
    if (!HasOwnMesh()) {
        copy_ = SharedPrimitive(Shape);
        copyShape_ = Shape;
    }
    ++version_;
    return *copy_;
}

std::vector<glm::vec4> MeshRenderer::Colours() const {
    const MeshData& m = Mesh();
    if (m.colours.size() == m.positions.size()) return m.colours;
    return std::vector<glm::vec4>(m.positions.size(), glm::vec4(1.0f));
}

bool MeshRenderer::SetVertices(const std::vector<glm::vec3>& positions) {
    if (positions.size() != VertexCount()) {
        Log::Error(Str("MeshRenderer on ", Owner().Path(), ": SetVertices got ", positions.size(), " positions for ",
                       VertexCount(), " vertices; pass one per vertex"));
        return false;
    }
    Copy().positions = positions;
    return true;
}

bool MeshRenderer::SetColours(const std::vector<glm::vec4>& colours) {
    if (colours.size() != VertexCount()) {
        Log::Error(Str("MeshRenderer on ", Owner().Path(), ": SetColours got ", colours.size(), " colours for ",
                       VertexCount(), " vertices; pass one per vertex"));
        return false;
    }
    Copy().colours = colours;
    return true;
}

MeshData& MeshRenderer::EditMesh() { return Copy(); }

void MeshRenderer::SetMesh(MeshData mesh) {
    copy_ = std::move(mesh);
    copyShape_ = Shape;
    ++version_;
}

void MeshRenderer::ResetMesh() {
    if (!copy_) return;
    copy_.reset();
    ++version_;
}

// ---- bounds ----

Bounds MeshRenderer::LocalBounds() const {
    bool own = HasOwnMesh();
    if (!localBounds_ || boundsVersion_ != version_ || boundsShape_ != Shape || boundsOwn_ != own) {
        localBounds_ = ComputeBounds(Mesh());
        boundsVersion_ = version_;
        boundsShape_ = Shape;
        boundsOwn_ = own;
    }
    return *localBounds_;
}

Bounds MeshRenderer::WorldBounds() const { return TransformBounds(LocalBounds(), Owner().LocalToWorld()); }

ENG_REFLECT_IMPL(MeshRenderer, eng::Component, ENG_FIELDS(Shape, Colour, Texture, TextureOffset, Lit, SortOrder),
                 ENG_METHODS())
}  // namespace eng
