// What the audio device needs of a sound backend: start a clip on a voice, stop it, ask whether it
// still plays, set its volume and the master volume, pause and resume everything. One SDL_mixer backend and one null
// backend. Limits: voices are handles; a handle of a finished voice just reads as not playing.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

#include "engine/audio/AudioClip.h"

namespace eng {

using VoiceId = uint64_t;  // 0: no voice

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual const char* Name() const = 0;
    // 0 when the clip cannot be played (logged).
    virtual VoiceId Play(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual bool IsPlaying(VoiceId voice) const = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    // -1 when the voice is unknown or over.
    virtual float Volume(VoiceId voice) const = 0;
    virtual void SetMasterVolume(float volume) = 0;
    // Holds every voice where it is (the app in the background) and lets them go on.
    virtual void SetPaused(bool paused) = 0;
    virtual void Update(double realSeconds) = 0;

protected:
    // Shared by all backends, so a handle from a closed device never matches a new voice.
    static VoiceId NextVoiceId() {
        static std::atomic<VoiceId> last{0};
        return ++last;
    }
};

}  // namespace eng
