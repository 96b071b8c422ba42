// Where GL draws: a window's default framebuffer or an offscreen framebuffer object. The GL
// renderer draws into FramebufferId() at DrawableSize() and calls SwapBuffers() on Present.
#pragma once

#include <glm/glm.hpp>

namespace eng {

class GlContext {
public:
    virtual ~GlContext() = default;
    virtual bool MakeCurrent() = 0;
    virtual void SwapBuffers() = 0;
    virtual glm::ivec2 DrawableSize() const = 0;
    virtual unsigned FramebufferId() const = 0;
    virtual bool IsGles() const = 0;
    // Offscreen targets resize; a window ignores this and follows its own size.
    virtual void SetDrawableSize(glm::ivec2) {}
};

}  // namespace eng
