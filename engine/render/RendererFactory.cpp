// Picks the renderer: a window, an offscreen EGL context, or the null renderer when neither can be
// had (one log line says why, so a run without a display or GL still goes on).
#include "engine/core/Log.h"
#include "engine/render/EglContext.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"

namespace eng {

std::unique_ptr<Renderer> CreateRenderer(const RendererOptions& options) {
    if (options.kind == RendererKind::Null) return std::make_unique<NullRenderer>(options.size);
    std::string why;
    std::unique_ptr<GlContext> context;
    if (options.kind == RendererKind::Window)
        context = Window::Create(options.size, options.title, options.vsync, why);
    else
        context = EglContext::Create(options.size, options.gles, why);
    if (context) {
        std::unique_ptr<GlRenderer> renderer = GlRenderer::Create(std::move(context), options.kind, options.fonts, why);
        if (renderer) {
            Log::Info(Str("renderer: ", renderer->RendererString()));
            return renderer;
        }
    }
    const char* wanted = options.kind == RendererKind::Window ? "window" : "offscreen";
    Log::Warning(Str("no ", wanted, " rendering: ", why, "; drawing nothing (null renderer)"));
    return std::make_unique<NullRenderer>(options.size);
}

}  // namespace eng
