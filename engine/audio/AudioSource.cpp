/*
 * Copies the public fields into the AudioSourceState that does the playing, at wake-up, on
 * activation and on Play; SetVolume goes the other way too, reading back the value the state kept.
 */
#include "engine/audio/AudioSource.h"
#include "engine/core/Reflect.h"

#include <utility>

namespace eng {

void AudioSource::Awake() { state_.SetVolume(Volume); }

void AudioSource::OnEnable() {
    state_.Loop = Loop;
    state_.PlayOnActivation = PlayOnAwake;
    // Must precede OnActivated, which needs the clip in place. It runs on each activation, so an
    // override that makes its clip once has to check for it.
    if (PlayOnAwake) PrepareClip();
    state_.OnActivated();
}

void AudioSource::OnDisable() { state_.OnDeactivated(); }

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) { state_.SetClip(std::move(clip)); }

void AudioSource::SetVolume(float volume) {
    state_.SetVolume(volume);
    Volume = state_.Volume();
}

void AudioSource::Play() {
    PrepareClip();
    state_.Loop = Loop;
    state_.SetVolume(Volume);
    state_.Play();
}

void AudioSource::Stop() { state_.Stop(); }

ENG_REFLECT_IMPL(AudioSource, eng::Behaviour, ENG_FIELDS(Volume, Loop, PlayOnAwake), ENG_METHODS(Play, Stop))
}  // namespace eng
