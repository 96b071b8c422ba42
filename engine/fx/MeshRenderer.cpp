/*
 * Picks the mesh and material values a renderer draws with and edits the mesh copy-on-write. Reads
 * go through Mesh(), which gives the own copy while it still matches Shape and Cells, and
 * otherwise a mesh from static caches shared between renderers. Writes go through Copy() or
 * SetMesh(), which raise version_, and LocalBounds() compares that number to spot a stale box.
 * Blend shapes are built on first use, and ApplyBlendShapes() rewrites the copy's positions from
 * rest_. Replacing the mesh or resetting an existing copy discards shapes, weights and rest_
 * together.
 */
#include "engine/fx/MeshRenderer.h"

#include <array>
#include <cmath>
#include <iterator>
#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"

namespace eng {
namespace {
// The constant exists for its initialiser, which registers the names during static initialisation;
// nothing reads it, hence maybe_unused.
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
    // A value outside the enum, negative ones included since the cast makes them huge, falls back
    // to the first slot instead of indexing past the array.
    if (index >= cache.size()) index = 0;
    if (!cache[index]) cache[index] = MakePrimitive(static_cast<PrimitiveShape>(index));
    return *cache[index];
}

const MeshData& MeshRenderer::BaseMesh() const {
    if (Shape != PrimitiveShape::Plane || Cells <= 0) return SharedPrimitive(Shape);
    if (Cells > kMaxCells) {
        // BaseMesh() runs on every read of an unedited mesh, so the flag keeps the error to one
        // per renderer.
        if (!cellsWarned_)
            Log::Error(Str("MeshRenderer on ", Owner().Path(), ": ", Cells, " cells is more than ", kMaxCells,
                           "; the plane keeps its 10"));
        cellsWarned_ = true;
        return SharedPrimitive(Shape);
    }
    // One shared, never-edited plane per fineness.
    static std::map<int, MeshData> planes;
    // Map nodes do not move on insertion, so references handed out earlier stay valid when another
    // fineness is added.
    auto it = planes.find(Cells);
    if (it == planes.end()) it = planes.emplace(Cells, MakePlane(Cells)).first;
    return it->second;
}

// ---- material ----

Material MeshRenderer::GetMaterial() const {
    // The result is a snapshot: changing it leaves the renderer alone until it is passed to
    // SetMaterial().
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
    // The whole set is replaced, so a float the new material lacks is gone afterwards and
    // GetFloat() gives its fallback.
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

const MeshData& MeshRenderer::Mesh() const { return HasOwnMesh() ? *copy_ : BaseMesh(); }

// Gateway for writes to the own mesh. A copy made for another Shape or Cells counts as absent and
// is overwritten from the base mesh. The version rises on every call, whether or not the caller
// then changes anything.
MeshData& MeshRenderer::Copy() {
    if (!HasOwnMesh()) {
        copy_ = BaseMesh();
        copyShape_ = Shape;
        copyCells_ = Cells;
    }
    ++version_;
    return *copy_;
}

std::vector<glm::vec4> MeshRenderer::Colours() const {
    const MeshData& m = Mesh();
    // Colours count only when there is one per vertex; a list of another length is treated like
    // none and reads as white.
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
    // A filled rest_ means a weight has been set, so the given positions are taken as undeformed:
    // they become the rest shape and the weights are put back on top. The existing deltas are
    // kept.
    if (!rest_.empty()) {
        rest_ = positions;
        ApplyBlendShapes();
    }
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

// The version rises in this call, not when the reference is written to, so call it again for each
// round of edits. The reference ends with ResetMesh().
MeshData& MeshRenderer::EditMesh() { return Copy(); }

void MeshRenderer::SetMesh(MeshData mesh) {
    copy_ = std::move(mesh);
    // Recording the current Shape and Cells makes HasOwnMesh() accept the mesh, whatever its form,
    // until either field changes.
    copyShape_ = Shape;
    copyCells_ = Cells;
    ++version_;
    shapes_.clear();  // deltas belong to the mesh they were made for
    specsBuilt_ = false;
    rest_.clear();
}

void MeshRenderer::ResetMesh() {
    // Without a copy nothing changes: the version stays, so no new upload is asked for, and shapes
    // added by code are kept.
    if (!copy_) return;
    copy_.reset();
    ++version_;
    shapes_.clear();
    specsBuilt_ = false;
    rest_.clear();
}

// ---- blend shapes ----

void MeshRenderer::BuildBlendShapes() const {
    // Runs once until SetMesh() or ResetMesh() clears the flag, so later changes to BlendShapes
    // are not picked up before then.
    if (specsBuilt_) return;
    specsBuilt_ = true;
    const MeshData& m = Mesh();
    const std::vector<glm::vec3>& base = rest_.empty() ? m.positions : rest_;
    std::vector<BlendShapeData> made;
    for (const BlendShapeTarget& target : BlendShapes) {
        BlendShapeData d;
        d.name = target.Name;
        d.deltas.resize(base.size());
        for (size_t i = 0; i < base.size(); ++i) {
            // A vertex without a normal gets a zero one, so Inflate does not move it while Scale
            // still does.
            const glm::vec3 n = i < m.normals.size() ? m.normals[i] : glm::vec3(0.0f);
            // Stores the offset from the base, not the target position. With p.x = 1, normal x =
            // 1, Scale 2 and Inflate 0.5 the delta is 1 * (2 - 1) + 0.5 = 1.5, which lands at 2.5
            // at full weight.
            d.deltas[i] = base[i] * (target.Scale - 1.0f) + n * target.Inflate;
        }
        made.push_back(std::move(d));
    }
    // Content's shapes come first, so their indices are the ones content lists.
    shapes_.insert(shapes_.begin(), std::make_move_iterator(made.begin()), std::make_move_iterator(made.end()));
}

int MeshRenderer::BlendShapeCount() const {
    BuildBlendShapes();
    return static_cast<int>(shapes_.size());
}

int MeshRenderer::BlendShapeIndex(std::string_view name) const {
    BuildBlendShapes();
    for (size_t i = 0; i < shapes_.size(); ++i) {
        // The first match wins, so a content shape hides a later one added by code under the same
        // name.
        if (shapes_[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

int MeshRenderer::AddBlendShape(std::string name, std::vector<glm::vec3> deltas) {
    // Content's shapes must be in place first, or the index returned here would shift when they
    // are inserted at the front.
    BuildBlendShapes();
    if (deltas.size() != VertexCount()) {
        Log::Error(Str("MeshRenderer on ", Owner().Path(), ": blend shape \"", name, "\" has ", deltas.size(),
                       " deltas for ", VertexCount(), " vertices; pass one per vertex"));
        return -1;
    }
    // Starting at weight 0 leaves the positions as they are, so no copy or version change is
    // needed.
    shapes_.push_back({std::move(name), std::move(deltas), 0.0f});
    return static_cast<int>(shapes_.size() - 1);
}

void MeshRenderer::SetBlendShapeWeight(int index, float weight) {
    BuildBlendShapes();
    if (index < 0 || index >= static_cast<int>(shapes_.size()) || !std::isfinite(weight)) {
        Log::Error(Str("MeshRenderer on ", Owner().Path(), ": blend shape ", index, " weight ", weight, " ignored (",
                       shapes_.size(), " shapes; a finite weight)"));
        return;
    }
    BlendShapeData& shape = shapes_[static_cast<size_t>(index)];
    // An unchanged weight ends here, so setting 0 on an untouched renderer does not cost it the
    // shared mesh.
    if (shape.weight == weight) return;
    shape.weight = weight;
    // The undeformed positions must be saved before ApplyBlendShapes() overwrites them in the
    // copy.
    if (rest_.empty()) rest_ = Mesh().positions;
    ApplyBlendShapes();
}

float MeshRenderer::GetBlendShapeWeight(int index) const {
    // Does not build the shapes: before they exist every weight is 0, which is what this returns.
    if (index < 0 || index >= static_cast<int>(shapes_.size())) return 0.0f;
    return shapes_[static_cast<size_t>(index)].weight;
}

void MeshRenderer::ApplyBlendShapes() {
    // Starting from the rest shape each time keeps repeated weight changes from adding up. Only
    // positions are replaced; normals stay as they were.
    std::vector<glm::vec3> positions = rest_;
    for (const BlendShapeData& shape : shapes_) {
        if (shape.weight == 0.0f || shape.deltas.size() != positions.size()) continue;
        // Weight 50 gives 0.5, so a delta of 1.5 moves the vertex by 0.75.
        const float w = shape.weight / 100.0f;
        for (size_t i = 0; i < positions.size(); ++i) positions[i] += shape.deltas[i] * w;
    }
    Copy().positions = std::move(positions);
}

// ---- bounds ----

Bounds MeshRenderer::LocalBounds() const {
    bool own = HasOwnMesh();
    // Ownership is compared too, because changing Cells can drop the copy while version_ and Shape
    // stay the same.
    if (!localBounds_ || boundsVersion_ != version_ || boundsShape_ != Shape || boundsOwn_ != own) {
        localBounds_ = ComputeBounds(Mesh());
        boundsVersion_ = version_;
        boundsShape_ = Shape;
        boundsOwn_ = own;
    }
    return *localBounds_;
}

Bounds MeshRenderer::WorldBounds() const { return TransformBounds(LocalBounds(), Owner().LocalToWorld()); }

ENG_RECORD_IMPL(BlendShapeTarget, ENG_FIELDS(Name, Scale, Inflate))
ENG_REFLECT_IMPL(MeshRenderer, eng::Component,
                 ENG_FIELDS(Shape, Colour, Texture, TextureOffset, Lit, SortOrder, Cells, BlendShapes), ENG_METHODS())
}  // namespace eng
