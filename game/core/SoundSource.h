// A scene sound source for the game's placeholder sounds: an audio source whose clip is a
// generated tone (frequency, length, waveform), so no sound files are needed. Volume, Loop and
// PlayOnAwake are the audio source's; deactivating the object stops it. The tone is made when the
// source first plays (most of a scene's sounds do not play at its start). A voice source takes a
// new tone per line (`PlayTone`).
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

class SoundSource : public eng::AudioSource {
public:
    float Frequency = 440.0f;
    float Seconds = 0.2f;
    eng::Waveform Wave = eng::Waveform::Sine;

    SoundSource() { Volume = 0.5f; }
    // Takes the tone as its clip from now on and plays it.
    void PlayTone(float frequency, float seconds, eng::Waveform wave);

    ENG_REFLECT(SoundSource)

protected:
    void PrepareClip() override;
};
