// A framebuffer object with an RGBA8 colour and a depth-stencil renderbuffer, for drawing without
// a display. Limits: no multisampling; needs a current context for every call.
#pragma once

#include <glm/glm.hpp>

namespace eng {

class OffscreenTarget {
public:
    ~OffscreenTarget();
    bool Resize(glm::ivec2 size);
    void Release();
    unsigned Framebuffer() const { return framebuffer_; }
    glm::ivec2 Size() const { return size_; }

private:
    unsigned framebuffer_ = 0, colour_ = 0, depth_ = 0;
    glm::ivec2 size_{0};
};

}  // namespace eng
