// One sound source's settings and playback: clip, volume, loop, play on activation. Play restarts
// a source that already plays; setting a new clip stops the old one; deactivating stops it. The
// scene's audio-source component wraps this and calls OnActivated / OnDeactivated.
// Limits: Loop takes effect at the next Play; the heard volume is Volume x the listener volume.
#pragma once

#include <memory>

#include "engine/audio/AudioBackend.h"

namespace eng {

class AudioSourceState {
public:
    bool Loop = false;
    bool PlayOnActivation = false;

    AudioSourceState() = default;
    ~AudioSourceState();
    // A copy takes the settings, not the playing voice.
    AudioSourceState(const AudioSourceState& other);
    AudioSourceState& operator=(const AudioSourceState& other);

    void SetClip(std::shared_ptr<const AudioClip> clip);
    const std::shared_ptr<const AudioClip>& Clip() const { return clip_; }
    // Clamped to [0, 1]; applies at once to a playing voice.
    void SetVolume(float volume);
    float Volume() const { return volume_; }

    void Play();
    void Stop();
    bool IsPlaying() const;
    // The backend voice of the last Play (0: none); for tools and tests.
    VoiceId Voice() const { return voice_; }

    void OnActivated();
    void OnDeactivated() { Stop(); }

private:
    std::shared_ptr<const AudioClip> clip_;
    float volume_ = 1;
    VoiceId voice_ = 0;
    bool warnedNoClip_ = false;
};

}  // namespace eng
