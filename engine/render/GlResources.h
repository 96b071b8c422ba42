// The GL objects behind mesh and texture handles, the six primitives, a white texture for untextured
// draws, and one texture per glyph atlas, re-uploaded when the atlas has grown. Limits: needs the
// context current; textures are linear-filtered, mipmapped and repeat (for texture offsets).
#pragma once

#include "engine/render/Image.h"
#include "engine/render/MeshData.h"
#include "engine/render/RenderHandles.h"

#include <glm/glm.hpp>
#include <unordered_map>
#include <unordered_set>

namespace eng {

class GlyphAtlas;

struct GpuMesh {
    unsigned vao = 0, vbo = 0, ebo = 0;
    int indexCount = 0;
    size_t vertexCount = 0;
    glm::vec3 boundsMin{0.0f}, boundsMax{0.0f};  // of the positions, for culling
    // Every triangle has the same normal and colour at its three corners: drawn with the FLAT
    // program, lit once per vertex.
    bool flatFaces = false;
};

class GlResources {
public:
    GlResources() = default;
    ~GlResources();
    GlResources(const GlResources&) = delete;
    GlResources& operator=(const GlResources&) = delete;

    void Init();
    void Release();

    MeshHandle CreateMesh(const MeshData& data);
    bool UpdateMesh(MeshHandle handle, const MeshData& data);
    void DestroyMesh(MeshHandle handle);
    // Null for an unknown handle; logs each unknown handle once.
    const GpuMesh* Mesh(MeshHandle handle);

    TextureHandle CreateTexture(const Image& image);
    bool UpdateTexture(TextureHandle handle, const Image& image);
    void DestroyTexture(TextureHandle handle);
    // The white texture for none; an unknown handle is logged once and drawn white.
    unsigned Texture(TextureHandle handle);
    unsigned White() const { return white_; }
    unsigned AtlasTexture(const GlyphAtlas& atlas);

private:
    bool Upload(GpuMesh& mesh, const MeshData& data, const char* what);
    static bool Check(const MeshData& data, const char* what);
    static void UploadImage(unsigned texture, const Image& image);

    std::unordered_map<uint32_t, GpuMesh> meshes_;
    std::unordered_map<uint32_t, unsigned> textures_;
    struct AtlasTextureState {
        unsigned texture = 0;
        uint64_t version = 0;
    };
    std::unordered_map<const GlyphAtlas*, AtlasTextureState> atlases_;
    std::unordered_set<uint32_t> unknownLogged_;
    uint32_t nextMesh_ = kFirstCreatedMeshId;
    uint32_t nextTexture_ = 1;
    unsigned white_ = 0;
};

}  // namespace eng
