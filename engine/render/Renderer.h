// The drawing interface the engine talks to: resources (meshes, textures), one Draw per frame,
// Present, and a read-back of the last frame. Implemented by the GL renderer (window or offscreen)
// and the null renderer for headless runs. Limits: single-threaded; calls come from the thread
// that created it.
#pragma once

#include "engine/render/Image.h"
#include "engine/render/MeshData.h"
#include "engine/render/RenderFrame.h"

#include <glm/glm.hpp>
#include <memory>
#include <string>

namespace eng {

class Window;
class FontLibrary;

enum class RendererKind { Window, Offscreen, Null };

class Renderer {
public:
    virtual ~Renderer() = default;

    virtual RendererKind Kind() const = 0;
    // The GL renderer and version strings ("llvmpipe (...) | 4.5 (Core Profile) Mesa ..."), or "null".
    virtual std::string RendererString() const = 0;
    // Pixels that 2D positions and camera viewports refer to.
    virtual glm::ivec2 DrawableSize() const = 0;
    // Offscreen only: resizes the target; a window follows its own size.
    virtual void SetDrawableSize(glm::ivec2 size) = 0;

    // Meshes: a bad mesh (no positions, an index out of range) is refused with a log line and a
    // none handle. Update re-uploads positions, colours and the rest of a created mesh.
    virtual MeshHandle CreateMesh(const MeshData& mesh) = 0;
    virtual bool UpdateMesh(MeshHandle mesh, const MeshData& data) = 0;
    virtual void DestroyMesh(MeshHandle mesh) = 0;

    virtual TextureHandle CreateTexture(const Image& image) = 0;
    virtual bool UpdateTexture(TextureHandle texture, const Image& image) = 0;
    virtual void DestroyTexture(TextureHandle texture) = 0;

    virtual void Draw(const RenderFrame& frame) = 0;
    // Reads back what the last Draw left (call before Present for a window).
    virtual bool Screenshot(Image& out) = 0;
    virtual void Present() = 0;

    // The window of a window renderer, for its events; null otherwise.
    virtual Window* GetWindow() { return nullptr; }
};

struct RendererOptions {
    RendererKind kind = RendererKind::Offscreen;
    glm::ivec2 size{540, 960};  // window size in points, or offscreen pixels
    std::string title = "Window";
    bool vsync = true;
    bool gles = false;                   // offscreen only: an OpenGL ES 3.0 context instead of GL 3.3 core
    std::shared_ptr<FontLibrary> fonts;  // null: the default fonts
};

// Makes the renderer asked for. When a window or offscreen context cannot be had, it says why in
// one log line and returns the null renderer; Kind() tells which one came back.
std::unique_ptr<Renderer> CreateRenderer(const RendererOptions& options);

}  // namespace eng
