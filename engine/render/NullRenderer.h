// The renderer for headless runs: same interface, draws nothing, hands out handles, keeps a size
// so interface layout still has a screen. Screenshots fail with one log line.
#pragma once

#include "engine/render/Renderer.h"

namespace eng {

class NullRenderer final : public Renderer {
public:
    explicit NullRenderer(glm::ivec2 size = {540, 960}) : size_(size) {}

    RendererKind Kind() const override { return RendererKind::Null; }
    std::string RendererString() const override { return "null"; }
    glm::ivec2 DrawableSize() const override { return size_; }
    void SetDrawableSize(glm::ivec2 size) override { size_ = size; }

    MeshHandle CreateMesh(const MeshData& mesh) override;
    bool UpdateMesh(MeshHandle mesh, const MeshData&) override { return static_cast<bool>(mesh); }
    void DestroyMesh(MeshHandle) override {}
    TextureHandle CreateTexture(const Image& image) override;
    bool UpdateTexture(TextureHandle texture, const Image&) override { return static_cast<bool>(texture); }
    void DestroyTexture(TextureHandle) override {}

    void Draw(const RenderFrame&) override { ++framesDrawn_; }
    bool Screenshot(Image& out) override;
    void Present() override {}

    uint64_t FramesDrawn() const { return framesDrawn_; }

private:
    glm::ivec2 size_;
    uint32_t nextMesh_ = kFirstCreatedMeshId;
    uint32_t nextTexture_ = 1;
    uint64_t framesDrawn_ = 0;
    bool screenshotLogged_ = false;
};

}  // namespace eng
