// The OpenGL renderer: draws a RenderFrame into a window or an offscreen target. Per camera, in
// depth order: clear, opaque meshes, transparent meshes far to near (by sort order first), then
// lines, particles and labels blended over them; then the 2D layer. Alpha blends separately from
// colour so read-back images stay opaque wherever something was drawn. Meshes are drawn instanced:
// opaque ones sorted by shape, texture and winding, near to far within each and the batches near
// to far by their nearest (so the depth test spares the hidden pixels' shading), transparent ones
// in their order with neighbours that share all of that drawn together. Untextured meshes and 2D
// items, and 2D items without a fill amount, draw with programs that leave the texture or the fill
// out. Text layouts are kept while their texts stay.
// Limits: no shadows, one directional light, no multisampling.
#pragma once

#include "engine/render/GlContext.h"
#include "engine/render/GlResources.h"
#include "engine/render/GlShader.h"
#include "engine/render/OverlayGeometry.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteGeometry.h"
#include "engine/render/TextLayoutCache.h"

#include <memory>

namespace eng {

class GlRenderer final : public Renderer {
public:
    // Null when the context lacks GL 3.3 / GLES 3.0 or a program does not build; `why` says which.
    static std::unique_ptr<GlRenderer> Create(std::unique_ptr<GlContext> context, RendererKind kind,
                                              std::shared_ptr<FontLibrary> fonts, std::string& why);
    ~GlRenderer() override;

    RendererKind Kind() const override { return kind_; }
    std::string RendererString() const override { return rendererString_; }
    glm::ivec2 DrawableSize() const override { return context_->DrawableSize(); }
    void SetDrawableSize(glm::ivec2 size) override;

    MeshHandle CreateMesh(const MeshData& mesh) override;
    bool UpdateMesh(MeshHandle mesh, const MeshData& data) override;
    void DestroyMesh(MeshHandle mesh) override;
    TextureHandle CreateTexture(const Image& image) override;
    bool UpdateTexture(TextureHandle texture, const Image& image) override;
    void DestroyTexture(TextureHandle texture) override;

    void Draw(const RenderFrame& frame) override;
    bool Screenshot(Image& out) override;
    void Present() override;
    Window* GetWindow() override;

private:
    GlRenderer() = default;
    bool Init(std::string& why);
    void DrawCamera(const CameraPass& pass, const DirectionalLight& light, glm::ivec2 screen);
    // Adds one mesh to the instance list, in the last batch when that draws the same way; `depth`
    // along the view is the batch's nearest when it opens one.
    void QueueMesh(const MeshDraw& draw, float depth);
    void DrawBatches();
    void DrawSprites(const std::vector<SpriteVertex>& vertices, unsigned texture, glm::vec2 uvScale);
    void DrawOverlay(const std::vector<UiItem>& items, glm::ivec2 screen);
    // GlOutline.cpp: the outlined meshes' bands, drawn after the opaque meshes.
    bool BuildOutlineProgram(bool gles);
    void DrawOutlines(const CameraPass& pass, const glm::mat4& viewProjection, glm::ivec2 viewportSize);

    struct MeshUniforms {
        int viewProjection, lightDirection, lightColour, ambient;
    };
    struct OverlayUniforms {
        int screenSize, uvScale;
    };
    // What one instance brings to the mesh shader (attribute locations 4..12).
    struct MeshInstance {
        float model[16];
        float normalMatrix[9];
        float tint[4];
        float uvOffsetLit[3];
    };
    struct MeshBatch {
        MeshHandle mesh;
        TextureHandle texture;
        bool mirrored = false;  // a negative scale: the winding flips
        size_t first = 0, count = 0;
        float nearest = 0;  // depth of its first (nearest) instance
    };
    struct StreamBuffer {
        unsigned vao = 0, vbo = 0;
    };

    std::unique_ptr<GlContext> context_;
    RendererKind kind_ = RendererKind::Offscreen;
    std::shared_ptr<FontLibrary> fonts_;
    std::string rendererString_;
    GlResources resources_;
    // Index 1 is textured; a mesh's index adds 2 for flat faces, the 2D layer's 2 for a fill amount.
    GlProgram meshPrograms_[4], overlayPrograms_[4], spriteProgram_;
    MeshUniforms meshUniforms_[4]{};
    OverlayUniforms overlayUniforms_[4]{};
    GlProgram outlineProgram_;
    struct OutlineUniforms {
        int viewProjection, model, viewportSize, width, colour;
    } outlineUniforms_{};
    int spriteViewProjection_ = -1, spriteUvScale_ = -1;
    StreamBuffer sprites_, overlay_;
    std::vector<SpriteVertex> spriteVertices_;
    OverlayGeometry overlayGeometry_;
    std::unique_ptr<TextLayoutCache> texts_;
    unsigned instanceBuffer_ = 0;
    std::vector<MeshInstance> instances_;
    std::vector<MeshBatch> batches_;
    std::vector<const CameraPass*> passes_;
    std::vector<size_t> opaqueOrder_, transparentOrder_;
    std::vector<float> depths_;
    std::vector<uint8_t> mirrored_;
};

}  // namespace eng
