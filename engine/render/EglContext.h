// An OpenGL 3.3 core (or OpenGL ES 3.0) context with no display, through EGL's surfaceless
// platform (Mesa), drawing into an offscreen framebuffer. Limits: needs libEGL with
// EGL_MESA_platform_surfaceless and EGL_KHR_surfaceless_context; Create says why when it fails.
#pragma once

#include "engine/render/GlContext.h"
#include "engine/render/OffscreenTarget.h"

#include <memory>
#include <string>

namespace eng {

class EglContext final : public GlContext {
public:
    // Null when no context can be made; `why` then holds the reason.
    static std::unique_ptr<EglContext> Create(glm::ivec2 size, bool gles, std::string& why);
    ~EglContext() override;

    bool MakeCurrent() override;
    void SwapBuffers() override {}
    glm::ivec2 DrawableSize() const override { return target_.Size(); }
    unsigned FramebufferId() const override { return target_.Framebuffer(); }
    bool IsGles() const override { return gles_; }
    void SetDrawableSize(glm::ivec2 size) override { target_.Resize(size); }

private:
    EglContext() = default;
    void* display_ = nullptr;
    void* context_ = nullptr;
    bool gles_ = false;
    OffscreenTarget target_;
};

}  // namespace eng
