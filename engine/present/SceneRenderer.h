// Walks the scene into one frame's draw list and draws it: every active camera with the meshes,
// sprites, labels, lines and particles of the active objects, then each character's caption
// (CaptionLayout) and the interface canvases on top. Per-object mesh copies are uploaded when their
// version changes; textures are read from content files once and cached by path (pictures made
// while playing come from RuntimeImages and are let go once removed there).
// Limits: one renderer per walker; every camera draws every object (no culling masks).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/RenderFrame.h"
#include "engine/render/Renderer.h"

namespace eng {

class Component;
class GameObject;
class MeshRenderer;

class SceneRenderer {
public:
    explicit SceneRenderer(Renderer& renderer) : renderer_(renderer) {}
    ~SceneRenderer();

    // Fills `frame` from the current scene.
    void Build(RenderFrame& frame);
    // Build, Draw; Present is the caller's (a screenshot is taken between).
    void DrawScene();
    Renderer& Target() { return renderer_; }

private:
    MeshHandle MeshFor(const MeshRenderer& mesh);
    TextureHandle TextureFor(const std::string& path);
    TextureHandle TextureOf(const Component& component, const std::string& path);
    void ReleaseStale();

    struct OwnMesh {
        MeshHandle handle;
        uint64_t version = 0;
        uint32_t generation = 0;
    };
    Renderer& renderer_;
    std::unordered_map<uint32_t, OwnMesh> meshes_;  // by component handle index
    std::unordered_map<std::string, TextureHandle> textures_;
    struct ComponentTexture {
        uint32_t generation = 0;
        std::string path;
        TextureHandle texture;
    };
    std::unordered_map<uint32_t, ComponentTexture> componentTextures_;  // by component handle index
    uint64_t runtimeRemovals_ = 0;  // RuntimeImages::RemovedCount when stale runtime textures were last let go
    CameraPass collected_;
    std::vector<GameObject*> stack_;
    RenderFrame frame_;
};

}  // namespace eng
