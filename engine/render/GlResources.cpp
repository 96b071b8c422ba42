// GL meshes and textures.
#include "engine/render/GlResources.h"

#include "engine/core/Log.h"
#include "engine/render/Font.h"
#include "engine/render/Primitives.h"

#include <epoxy/gl.h>

namespace eng {

namespace {

// Turns mesh and image data into GL objects and hands out ids for them, kept in maps from id to GL
// name. Init fills in the shared primitives and the white texture; after that, created meshes and
// textures pass a validity check before any GL call, so refused data leaves existing objects as
// they were. Draw code looks ids up through Mesh, Texture and AtlasTexture, which fall back to
// null or white instead of failing. Each call that touches GL needs the context current, Release
// and the destructor included.
constexpr int kFloatsPerVertex = 12;  // position 3, normal 3, uv 2, colour 4

// Describes the interleaved vertex to the bound vertex array. The stride is 12 floats, 48 bytes,
// and the attributes start at bytes 0, 12, 24 and 32. Each pointer call records whichever buffer
// is bound to GL_ARRAY_BUFFER, so both the vertex array and its vertex buffer must be bound first.
// Locations 0 to 3 are taken here; per-instance attributes start at 4.
void SetMeshLayout() {
    const GLsizei stride = kFloatsPerVertex * sizeof(float);
    const int sizes[4] = {3, 3, 2, 4};
    size_t offset = 0;
    for (GLuint i = 0; i < 4; ++i) {
        glEnableVertexAttribArray(i);
        glVertexAttribPointer(i, sizes[i], GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offset * sizeof(float)));
        offset += static_cast<size_t>(sizes[i]);
    }
}

}  // namespace

GlResources::~GlResources() { Release(); }

void GlResources::Init() {
    for (int i = 0; i < kPrimitiveShapeCount; ++i) {
        const PrimitiveShape shape = static_cast<PrimitiveShape>(i);
        GpuMesh mesh;
        // The primitive is stored under the fixed id that PrimitiveMesh gives, not one from
        // nextMesh_, so created ids stay clear of it. GpuMesh holds plain GL names without a
        // destructor, so copying it into the map is harmless.
        if (Upload(mesh, MakePrimitive(shape), PrimitiveName(shape))) meshes_[PrimitiveMesh(shape).id] = mesh;
    }
    glGenTextures(1, &white_);
    UploadImage(white_, Image(1, 1, 0xffffffffu));
}

// Clearing the maps and zeroing white_ makes a second call do nothing, which matters because the
// destructor calls this again. The id counters keep running, so handles from before a release
// don't come to mean newer objects.
void GlResources::Release() {
    for (auto& [id, mesh] : meshes_) {
        glDeleteVertexArrays(1, &mesh.vao);
        glDeleteBuffers(1, &mesh.vbo);
        glDeleteBuffers(1, &mesh.ebo);
    }
    meshes_.clear();
    for (auto& [id, texture] : textures_) glDeleteTextures(1, &texture);
    textures_.clear();
    for (auto& [atlas, state] : atlases_) glDeleteTextures(1, &state.texture);
    atlases_.clear();
    if (white_) glDeleteTextures(1, &white_);
    white_ = 0;
}

// Checks run in order and only the first problem is logged. Normals, uvs and colours may each be
// left out, but a partial array is refused because Upload indexes them by vertex. With 4
// positions, indices {0, 1, 4} are refused at 4, which would make the GPU read past the vertex
// buffer.
bool GlResources::Check(const MeshData& data, const char* what) {
    const size_t n = data.positions.size();
    const auto fits = [n](size_t count) { return count == 0 || count == n; };
    std::string problem;
    if (n == 0)
        problem = "it has no positions";
    else if (data.indices.empty() || data.indices.size() % 3 != 0)
        problem = Str(data.indices.size(), " indices is not whole triangles");
    else if (!fits(data.normals.size()) || !fits(data.uvs.size()) || !fits(data.colours.size()))
        problem = Str("normals, uvs and colours must be empty or ", n, " long (", data.normals.size(), ", ",
                      data.uvs.size(), ", ", data.colours.size(), ")");
    else
        for (uint32_t index : data.indices)
            if (index >= n) {
                problem = Str("index ", index, " is past its ", n, " vertices");
                break;
            }
    if (problem.empty()) return true;
    Log::Error(Str("mesh '", what, "' refused: ", problem));
    return false;
}

// Fills a new mesh or refills an existing one. The check comes before any change to `mesh`, so a
// refused update keeps drawing the old geometry. Absent attributes get defaults: normal up, uv
// zero, colour white.
bool GlResources::Upload(GpuMesh& mesh, const MeshData& data, const char* what) {
    if (!Check(data, what)) return false;
    std::vector<float> vertices(data.positions.size() * kFloatsPerVertex);
    for (size_t i = 0; i < data.positions.size(); ++i) {
        float* v = vertices.data() + i * kFloatsPerVertex;
        const glm::vec3 n = data.normals.empty() ? glm::vec3(0, 1, 0) : data.normals[i];
        const glm::vec2 uv = data.uvs.empty() ? glm::vec2(0) : data.uvs[i];
        const glm::vec4 c = data.colours.empty() ? glm::vec4(1) : data.colours[i];
        const float values[kFloatsPerVertex] = {data.positions[i].x,
                                                data.positions[i].y,
                                                data.positions[i].z,
                                                n.x,
                                                n.y,
                                                n.z,
                                                uv.x,
                                                uv.y,
                                                c.r,
                                                c.g,
                                                c.b,
                                                c.a};
        std::copy(values, values + kFloatsPerVertex, v);
    }
    if (!mesh.vao) {
        glGenVertexArrays(1, &mesh.vao);
        glGenBuffers(1, &mesh.vbo);
        glGenBuffers(1, &mesh.ebo);
    }
    glBindVertexArray(mesh.vao);
    glBindBuffer(GL_ARRAY_BUFFER, mesh.vbo);
    const GLsizeiptr vertexBytes = static_cast<GLsizeiptr>(vertices.size() * sizeof(float));
    // With an unchanged vertex count the storage is already the right size and is overwritten in
    // place: 24 vertices are 1152 bytes both times. A new mesh has count 0, which no accepted data
    // matches, so its first upload allocates.
    if (mesh.vertexCount == data.positions.size())
        glBufferSubData(GL_ARRAY_BUFFER, 0, vertexBytes, vertices.data());
    else
        glBufferData(GL_ARRAY_BUFFER, vertexBytes, vertices.data(), GL_DYNAMIC_DRAW);
    // The element buffer binding is part of the vertex array's state, so this must happen while
    // mesh.vao is bound. Unbinding the array afterwards keeps later index buffer binds from
    // replacing it.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.ebo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(uint32_t)),
                 data.indices.data(), GL_DYNAMIC_DRAW);
    SetMeshLayout();
    glBindVertexArray(0);
    mesh.vertexCount = data.positions.size();
    mesh.indexCount = static_cast<int>(data.indices.size());
    mesh.flatFaces = HasFlatFaces(data);
    // Bounds start from the first position, which Check guarantees exists. Starting from zero
    // would wrongly stretch the box of a mesh that lies away from the origin.
    mesh.boundsMin = mesh.boundsMax = data.positions.front();
    for (const glm::vec3& p : data.positions) {
        mesh.boundsMin = glm::min(mesh.boundsMin, p);
        mesh.boundsMax = glm::max(mesh.boundsMax, p);
    }
    return true;
}

MeshHandle GlResources::CreateMesh(const MeshData& data) {
    GpuMesh mesh;
    if (!Upload(mesh, data, "created")) {
        if (mesh.vao) {
            glDeleteVertexArrays(1, &mesh.vao);
            glDeleteBuffers(1, &mesh.vbo);
            glDeleteBuffers(1, &mesh.ebo);
        }
        return {};
    }
    const MeshHandle handle{nextMesh_++};
    meshes_[handle.id] = mesh;
    return handle;
}

// Ids below kFirstCreatedMeshId are primitives shared by all their users, so they can't be changed
// here. The handle stays the same after an update, and the draws that use it pick up the new
// geometry.
bool GlResources::UpdateMesh(MeshHandle handle, const MeshData& data) {
    auto it = meshes_.find(handle.id);
    if (handle.id < kFirstCreatedMeshId || it == meshes_.end()) {
        Log::Error(Str("mesh update refused: handle ", handle.id,
                       " is not a created mesh (primitives are shared; copy one first)"));
        return false;
    }
    return Upload(it->second, data, "updated");
}

// Primitive and unknown handles are ignored silently, so destroying twice is harmless. Ids aren't
// reused: a stale handle is then reported as unknown instead of drawing another mesh.
void GlResources::DestroyMesh(MeshHandle handle) {
    if (handle.id < kFirstCreatedMeshId) return;
    auto it = meshes_.find(handle.id);
    if (it == meshes_.end()) return;
    glDeleteVertexArrays(1, &it->second.vao);
    glDeleteBuffers(1, &it->second.vbo);
    glDeleteBuffers(1, &it->second.ebo);
    meshes_.erase(it);
}

// The pointer stays good when other meshes are added, since unordered_map doesn't move its
// elements, but not past DestroyMesh of this mesh or Release.
const GpuMesh* GlResources::Mesh(MeshHandle handle) {
    auto it = meshes_.find(handle.id);
    if (it != meshes_.end()) return &it->second;
    if (unknownLogged_.insert(handle.id).second) Log::Warning(Str("draw skipped: unknown mesh handle ", handle.id));
    return nullptr;
}

// Respecifies the whole image, so an update may change the size. Mipmaps are rebuilt each time
// because the minifying filter reads them. The texture is left bound on the active unit.
void GlResources::UploadImage(unsigned texture, const Image& image) {
    Image flipped = image;  // GL's texture rows run bottom first, like mesh uvs
    flipped.FlipRows();
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 flipped.rgba.data());
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
}

TextureHandle GlResources::CreateTexture(const Image& image) {
    if (!image.Valid()) {
        Log::Error(
            Str("texture refused: image ", image.width, "x", image.height, " with ", image.rgba.size(), " bytes"));
        return {};
    }
    unsigned texture = 0;
    glGenTextures(1, &texture);
    UploadImage(texture, image);
    const TextureHandle handle{nextTexture_++};
    textures_[handle.id] = texture;
    return handle;
}

bool GlResources::UpdateTexture(TextureHandle handle, const Image& image) {
    auto it = textures_.find(handle.id);
    if (it == textures_.end() || !image.Valid()) {
        Log::Error(
            Str("texture update refused: handle ", handle.id, it == textures_.end() ? " unknown" : ", image invalid"));
        return false;
    }
    UploadImage(it->second, image);
    return true;
}

void GlResources::DestroyTexture(TextureHandle handle) {
    auto it = textures_.find(handle.id);
    if (it == textures_.end()) return;
    glDeleteTextures(1, &it->second);
    textures_.erase(it);
}

unsigned GlResources::Texture(TextureHandle handle) {
    if (!handle) return white_;
    auto it = textures_.find(handle.id);
    if (it != textures_.end()) return it->second;
    // Meshes and textures share one set of logged ids, so the top bit marks textures: mesh 7 is
    // stored as 7 and texture 7 as 0x80000007, and each gets its own warning.
    if (unknownLogged_.insert(0x80000000u | handle.id).second)
        Log::Warning(Str("unknown texture handle ", handle.id, ", drawn white"));
    return white_;
}

// Creates the texture on an atlas's first use and uploads again only when its version has moved
// on, so calling this for every draw is cheap. Entries are keyed by the atlas's address and kept
// until Release.
unsigned GlResources::AtlasTexture(const GlyphAtlas& atlas) {
    AtlasTextureState& state = atlases_[&atlas];
    if (!state.texture) {
        glGenTextures(1, &state.texture);
        glBindTexture(GL_TEXTURE_2D, state.texture);
        // No mipmaps are made here, so the minifying filter must be one that needs none; GL's
        // default would leave the texture incomplete.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        // The single red channel holds coverage. The swizzle makes it sample as white with that
        // coverage as alpha, so a texel of 128 reads as (1, 1, 1, 0.5), and a shader written for
        // RGBA textures can tint it. The four swizzle enums are consecutive, which the loop relies
        // on.
        const GLint swizzle[4] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
        for (int i = 0; i < 4; ++i) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R + i, swizzle[i]);
    }
    if (state.version != atlas.Version()) {
        glBindTexture(GL_TEXTURE_2D, state.texture);
        // Rows are one byte per pixel and tightly packed. Under GL's default alignment of 4, a
        // width of 6 would be read as 8 bytes per row and the glyphs would shear.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, atlas.Width(), atlas.Height(), 0, GL_RED, GL_UNSIGNED_BYTE,
                     atlas.Pixels().data());
        state.version = atlas.Version();
    }
    return state.texture;
}

}  // namespace eng
