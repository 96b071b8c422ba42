// SDL2_mixer, loaded when a sound device first opens rather than with the program: its codec chain
// (a synthesiser, decoders, their own dependencies) is some sixteen shared libraries that a
// headless run never uses and every start would otherwise load and bind.
#pragma once

#include <SDL_mixer.h>

#include <string>

namespace eng {

struct MixerLibrary {
    decltype(&Mix_OpenAudio) OpenAudio;
    decltype(&Mix_CloseAudio) CloseAudio;
    decltype(&Mix_AllocateChannels) AllocateChannels;
    decltype(&Mix_LoadWAV_RW) LoadWAV_RW;
    decltype(&Mix_FreeChunk) FreeChunk;
    decltype(&Mix_PlayChannel) PlayChannel;
    decltype(&Mix_HaltChannel) HaltChannel;
    decltype(&Mix_Playing) Playing;
    decltype(&Mix_GetChunk) GetChunk;
    decltype(&Mix_Volume) Volume;
    decltype(&Mix_MasterVolume) MasterVolume;
    decltype(&Mix_Pause) Pause;
    decltype(&Mix_Resume) Resume;

    // The library's entry points, loaded on the first call and kept for the run; null with `why`
    // set when the library or one of its entry points is missing.
    static const MixerLibrary* Load(std::string& why);
};

}  // namespace eng
