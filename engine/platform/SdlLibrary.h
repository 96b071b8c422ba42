// SDL2, loaded when a window, a sound device or a key name first needs it rather than with the
// program: this system's SDL brings in over forty shared libraries (display servers, sound
// servers, their dependencies), which a headless run never uses and every start would load.
// Only the entry points the engine calls are bound.
#pragma once

#include <SDL.h>

#include <string>

namespace eng {

struct SdlLibrary {
    decltype(&SDL_InitSubSystem) InitSubSystem;
    decltype(&SDL_QuitSubSystem) QuitSubSystem;
    decltype(&SDL_GetError) GetError;
    decltype(&SDL_GetCurrentVideoDriver) GetCurrentVideoDriver;
    decltype(&SDL_GetCurrentAudioDriver) GetCurrentAudioDriver;
    decltype(&SDL_GL_SetAttribute) GL_SetAttribute;
    decltype(&SDL_CreateWindow) CreateWindow;
    decltype(&SDL_DestroyWindow) DestroyWindow;
    decltype(&SDL_GL_CreateContext) GL_CreateContext;
    decltype(&SDL_GL_DeleteContext) GL_DeleteContext;
    decltype(&SDL_GL_MakeCurrent) GL_MakeCurrent;
    decltype(&SDL_GL_SetSwapInterval) GL_SetSwapInterval;
    decltype(&SDL_GL_SwapWindow) GL_SwapWindow;
    decltype(&SDL_GL_GetDrawableSize) GL_GetDrawableSize;
    decltype(&SDL_GetWindowSize) GetWindowSize;
    decltype(&SDL_GetWindowDisplayMode) GetWindowDisplayMode;
    decltype(&SDL_WaitEventTimeout) WaitEventTimeout;
    decltype(&SDL_PollEvent) PollEvent;
    decltype(&SDL_GetKeyName) GetKeyName;
    decltype(&SDL_RWFromConstMem) RWFromConstMem;

    // Loaded on the first call and kept for the run; null with `why` set when the library or one
    // of its entry points is missing.
    static const SdlLibrary* Load(std::string& why);
};

}  // namespace eng
