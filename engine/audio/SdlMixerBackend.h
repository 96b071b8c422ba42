// The sound backend over SDL2_mixer (loaded on first open, see MixerLibrary): the only file that
// talks to SDL audio. Clips are handed to the mixer as in-memory WAV data (it converts them to the
// device format once per clip) and freed when the clip is gone. Limits: kChannels voices at once;
// a play with none free is logged and silent; loop cannot change on a voice already playing.
#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"

namespace eng {

class SdlMixerBackend {
public:
    static constexpr int kChannels = 32;
    // Null and `why` set when no device opens (set SDL_AUDIODRIVER=dummy where there is no sound).
    static std::unique_ptr<AudioBackend> Open(std::string& why);
};

}  // namespace eng
