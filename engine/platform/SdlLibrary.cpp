/*
 * Opens the SDL2 shared library at run time and fills a table of function pointers from it, once,
 * on the first Load.
 */
#include "engine/platform/SdlLibrary.h"

#include "engine/core/SharedLibrary.h"

namespace eng {
namespace {

bool Fill(SdlLibrary& s, std::string& why) {
    SharedLibrary so;
    if (!so.Open("libSDL2-2.0.so.0", why)) return false;
// Each name is used twice: InitSubSystem looks up "SDL_InitSubSystem" and fills s.InitSubSystem. A
// new member in the struct needs its line here too.
#define ENG_SDL_BIND(name) so.Bind("SDL_" #name, s.name)
    ENG_SDL_BIND(InitSubSystem);
    ENG_SDL_BIND(QuitSubSystem);
    ENG_SDL_BIND(GetError);
    ENG_SDL_BIND(GetCurrentVideoDriver);
    ENG_SDL_BIND(GetCurrentAudioDriver);
    ENG_SDL_BIND(GL_SetAttribute);
    ENG_SDL_BIND(CreateWindow);
    ENG_SDL_BIND(DestroyWindow);
    ENG_SDL_BIND(GL_CreateContext);
    ENG_SDL_BIND(GL_DeleteContext);
    ENG_SDL_BIND(GL_MakeCurrent);
    ENG_SDL_BIND(GL_SetSwapInterval);
    ENG_SDL_BIND(GL_SwapWindow);
    ENG_SDL_BIND(GL_GetDrawableSize);
    ENG_SDL_BIND(GetWindowSize);
    ENG_SDL_BIND(GetWindowDisplayMode);
    ENG_SDL_BIND(WaitEventTimeout);
    ENG_SDL_BIND(PollEvent);
    ENG_SDL_BIND(GetKeyName);
    ENG_SDL_BIND(RWFromConstMem);
#undef ENG_SDL_BIND
    // Single binds are not checked; this call gives the verdict for all.
    return so.Complete(why);
}

}  // namespace

const SdlLibrary* SdlLibrary::Load(std::string& why) {
    static const EntryPoints<SdlLibrary> loaded(Fill);
    return loaded.Get(why);
}

}  // namespace eng
