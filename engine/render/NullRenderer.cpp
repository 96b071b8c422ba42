// The null renderer.
#include "engine/render/NullRenderer.h"

#include "engine/core/Log.h"

namespace eng {

// Hands out rising ids for meshes with positions and for valid images, keeping none of their data;
// a refused one gets the none handle and uses up no id. Screenshots empty the output and fail,
// warning once per renderer.
MeshHandle NullRenderer::CreateMesh(const MeshData& mesh) {
    if (mesh.positions.empty()) return {};
    return MeshHandle{nextMesh_++};
}

TextureHandle NullRenderer::CreateTexture(const Image& image) {
    if (!image.Valid()) return {};
    return TextureHandle{nextTexture_++};
}

bool NullRenderer::Screenshot(Image& out) {
    out = Image();
    if (!screenshotLogged_) {
        screenshotLogged_ = true;
        Log::Warning("screenshot skipped: the null renderer draws nothing (use the offscreen renderer for images)");
    }
    return false;
}

}  // namespace eng
