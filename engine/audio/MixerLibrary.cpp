#include "engine/audio/MixerLibrary.h"

#include "engine/core/SharedLibrary.h"

namespace eng {
namespace {

struct Loaded {
    MixerLibrary library{};
    bool ok = false;
    std::string why;
};

Loaded LoadOnce() {
    Loaded loaded;
    SharedLibrary so;
    if (!so.Open("libSDL2_mixer-2.0.so.0", loaded.why)) return loaded;
    MixerLibrary& m = loaded.library;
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
    loaded.ok = so.Complete(loaded.why);
    return loaded;
}

}  // namespace

const MixerLibrary* MixerLibrary::Load(std::string& why) {
    static const Loaded loaded = LoadOnce();
    if (!loaded.ok) {
        why = loaded.why;
        return nullptr;
    }
    return &loaded.library;
}

}  // namespace eng
