/*
 * Fills a table of SDL2_mixer function pointers at run time, so callers go through the table
 * instead of linking to the library. Load hands Fill to a function-local static, so later calls
 * share one table.
 */
#include "engine/audio/MixerLibrary.h"

#include "engine/core/SharedLibrary.h"

namespace eng {
namespace {

bool Fill(MixerLibrary& m, std::string& why) {
    SharedLibrary so;
    if (!so.Open("libSDL2_mixer-2.0.so.0", why)) return false;
// ENG_MIX_BIND(Volume) looks up "Mix_Volume" and stores it in m.Volume.
#define ENG_MIX_BIND(name) so.Bind("Mix_" #name, m.name)
    ENG_MIX_BIND(OpenAudio);
    ENG_MIX_BIND(CloseAudio);
    ENG_MIX_BIND(AllocateChannels);
    ENG_MIX_BIND(LoadWAV_RW);
    ENG_MIX_BIND(FreeChunk);
    ENG_MIX_BIND(PlayChannel);
    ENG_MIX_BIND(HaltChannel);
    ENG_MIX_BIND(Playing);
    ENG_MIX_BIND(GetChunk);
    ENG_MIX_BIND(Volume);
    ENG_MIX_BIND(MasterVolume);
    ENG_MIX_BIND(Pause);
    ENG_MIX_BIND(Resume);
#undef ENG_MIX_BIND
    return so.Complete(why);
}

}  // namespace

const MixerLibrary* MixerLibrary::Load(std::string& why) {
    static const EntryPoints<MixerLibrary> loaded(Fill);
    return loaded.Get(why);
}

}  // namespace eng
