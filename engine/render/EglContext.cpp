// EGL surfaceless context. libEGL is probed with dlopen first: libepoxy aborts the process when
// it has to load a library that is missing, and a missing EGL must fall back, not crash.
#include "engine/render/EglContext.h"

#include "engine/core/Log.h"

#include <dlfcn.h>
#include <epoxy/egl.h>
#include <epoxy/gl.h>

namespace eng {

namespace {

bool EglLibraryPresent() {
    void* handle = dlopen("libEGL.so.1", RTLD_LAZY | RTLD_LOCAL);
    if (!handle) return false;
    // Only the library's presence matters here; epoxy opens it for itself when EGL is first
    // called.
    dlclose(handle);
    return true;
}

}  // namespace

// Returns null on failure with the reason in why, which is left untouched on success.
std::unique_ptr<EglContext> EglContext::Create(glm::ivec2 size, bool gles, std::string& why) {
    if (!EglLibraryPresent()) {
        why = "libEGL.so.1 not found";
        return nullptr;
    }
    // With no display yet, this asks for client extensions. It must come before
    // eglGetPlatformDisplayEXT, since epoxy aborts on a function that nothing provides.
    if (!epoxy_has_egl_extension(EGL_NO_DISPLAY, "EGL_MESA_platform_surfaceless")) {
        why = "EGL has no surfaceless platform (EGL_MESA_platform_surfaceless)";
        return nullptr;
    }
    EGLDisplay display = eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    EGLint major = 0, minor = 0;
    if (display == EGL_NO_DISPLAY || !eglInitialize(display, &major, &minor)) {
        why = Str("EGL surfaceless display did not initialise (error 0x", std::hex, eglGetError(), ")");
        return nullptr;
    }
    // From here on an early return cleans up through the destructor, which copes with a context
    // not yet made.
    std::unique_ptr<EglContext> context(new EglContext());
    context->display_ = display;
    context->gles_ = gles;
    // Display extensions can be read only after eglInitialize. The first allows a current context
    // without surfaces, the second allows EGL_NO_CONFIG_KHR below.
    if (!epoxy_has_egl_extension(display, "EGL_KHR_surfaceless_context") ||
        !epoxy_has_egl_extension(display, "EGL_KHR_no_config_context")) {
        why = "EGL lacks surfaceless or config-less contexts";
        return nullptr;
    }
    // The bound API decides which kind of context eglCreateContext makes, so this must come first.
    if (!eglBindAPI(gles ? EGL_OPENGL_ES_API : EGL_OPENGL_API)) {
        why = gles ? "EGL cannot bind OpenGL ES" : "EGL cannot bind desktop OpenGL";
        return nullptr;
    }
    const EGLint glAttributes[] = {
        EGL_CONTEXT_MAJOR_VERSION,           3,       EGL_CONTEXT_MINOR_VERSION, 3, EGL_CONTEXT_OPENGL_PROFILE_MASK,
        EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT, EGL_NONE};
    // Profiles belong to desktop OpenGL, so the ES list has no profile mask.
    const EGLint esAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0, EGL_NONE};
    context->context_ =
        eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, gles ? esAttributes : glAttributes);
    if (context->context_ == EGL_NO_CONTEXT) {
        context->context_ = nullptr;
        why = Str("EGL did not create a ", gles ? "GL ES 3.0" : "GL 3.3 core", " context (error 0x", std::hex,
                  eglGetError(), ")");
        return nullptr;
    }
    if (!context->MakeCurrent()) {
        why = "EGL context could not be made current";
        return nullptr;
    }
    // Making the framebuffer takes GL calls, so the context has to be current by now.
    if (!context->target_.Resize(size)) {
        why = "offscreen framebuffer could not be made";
        return nullptr;
    }
    return context;
}

EglContext::~EglContext() {
    if (!display_) return;
    if (context_) {
        // The framebuffer belongs to this context, which must be current while it is released. It
        // is then unbound, because EGL puts off destroying a context that is still current.
        // Whatever context was current before is not restored.
        MakeCurrent();
        target_.Release();
        eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(display_, context_);
    }
    // The display is left initialised: Mesa shares it between contexts in one process.
}

bool EglContext::MakeCurrent() {
    // No surface is bound, so drawing has to go to a framebuffer object such as target_.
    return eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, static_cast<EGLContext>(context_)) == EGL_TRUE;
}

}  // namespace eng
