// The offscreen framebuffer object.
#include "engine/render/OffscreenTarget.h"

#include "engine/core/Log.h"

#include <epoxy/gl.h>
#include <algorithm>

namespace eng {

// Owns one framebuffer and its two renderbuffers, which Resize replaces together when the clamped
// size changes. The destructor makes GL calls too, so the context must still be current then.
OffscreenTarget::~OffscreenTarget() { Release(); }

void OffscreenTarget::Release() {
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
    if (colour_) glDeleteRenderbuffers(1, &colour_);
    if (depth_) glDeleteRenderbuffers(1, &depth_);
    // Zeroed names make a second Release do nothing and make the next Resize build anew.
    framebuffer_ = colour_ = depth_ = 0;
}

bool OffscreenTarget::Resize(glm::ivec2 size) {
    // Clamped before the comparison, so asking for 9000x0 twice gives 8192x1 and builds once.
    size = glm::clamp(size, glm::ivec2(1), glm::ivec2(8192));
    if (framebuffer_ && size == size_) return true;
    Release();
    size_ = size;
    glGenFramebuffers(1, &framebuffer_);
    glGenRenderbuffers(1, &colour_);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, colour_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, size.x, size.y);
    // A rebuild leaves this framebuffer bound, while the early return above binds nothing, so
    // callers can't count on the binding.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth_);
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        Log::Error(Str("offscreen framebuffer ", size.x, "x", size.y, " incomplete (status 0x", std::hex, status, ")"));
        // Clearing the name also lets a later call with the same size try again, although size_
        // already holds it.
        Release();
        return false;
    }
    return true;
}

}  // namespace eng
