// A scene sound source for the game's placeholder sounds: a generated tone (frequency, length,
// waveform, volume) played through the engine's source logic, so no sound files are needed.
// Deactivating the object stops it; Loop applies at the next Play. A voice source takes a new tone
// per line (`PlayTone`).
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSourceState.h"
#include "engine/core/Component.h"

class SoundSource : public eng::Behaviour {
public:
    float Frequency = 440.0f;
    float Seconds = 0.2f;
    eng::Waveform Wave = eng::Waveform::Sine;
    float Volume = 0.5f;
    bool Loop = false;
    bool PlayOnAwake = false;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Play();
    void Stop();
    // Takes the tone as its clip from now on and plays it.
    void PlayTone(float frequency, float seconds, eng::Waveform wave);
    bool IsPlaying() const { return state_.IsPlaying(); }
    const eng::AudioSourceState& State() const { return state_; }

    ENG_REFLECT(SoundSource)

private:
    eng::AudioSourceState state_;
};
