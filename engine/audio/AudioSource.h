// The scene's audio source: one sound per source. A clip is assigned at run time (SetClip) and
// played; Play restarts a source that already plays; `PlayOnAwake` plays it on every activation;
// deactivating or disabling it stops it. Volume is 0..1 and applies at once; Loop at the next Play.
// A subclass may make its clip when it is first played (PrepareClip).
#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSourceState.h"
#include "engine/core/Component.h"

namespace eng {

class AudioSource : public Behaviour {
public:
    float Volume = 1.0f;
    bool Loop = false;
    bool PlayOnAwake = false;

    void SetClip(std::shared_ptr<const AudioClip> clip);
    const std::shared_ptr<const AudioClip>& Clip() const { return state_.Clip(); }
    void SetVolume(float volume);
    void Play();
    void Stop();
    bool IsPlaying() const { return state_.IsPlaying(); }
    const AudioSourceState& State() const { return state_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    ENG_REFLECT(AudioSource)

protected:
    // Called just before the source plays (Play, or an activation with PlayOnAwake): a subclass
    // may make its clip here, on first use.
    virtual void PrepareClip() {}

private:
    AudioSourceState state_;
};

}  // namespace eng
