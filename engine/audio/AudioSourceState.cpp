/*
 * Keeps at most one backend voice per source: voice_ holds the id from the last Play, with 0 for
 * none. Play, SetClip, assignment and destruction go through Stop first, so a voice is halted
 * before its id is lost. A volume change reaches the live voice, while Loop is read only as Play
 * starts one.
 */
#include "engine/audio/AudioSourceState.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"

namespace eng {

AudioSourceState::~AudioSourceState() { Stop(); }

AudioSourceState::AudioSourceState(const AudioSourceState& other)
    : Loop(other.Loop), PlayOnActivation(other.PlayOnActivation), clip_(other.clip_), volume_(other.volume_) {}

AudioSourceState& AudioSourceState::operator=(const AudioSourceState& other) {
    if (this == &other) return *this;
    Stop();
    Loop = other.Loop;
    PlayOnActivation = other.PlayOnActivation;
    clip_ = other.clip_;
    volume_ = other.volume_;
    return *this;
}

void AudioSourceState::SetClip(std::shared_ptr<const AudioClip> clip) {
    Stop();
    clip_ = std::move(clip);
    warnedNoClip_ = false;
}

void AudioSourceState::SetVolume(float volume) {
    // Infinity and NaN both give 0; std::clamp alone would let NaN through.
    volume_ = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
    if (voice_) AudioDevice::Backend().SetVolume(voice_, volume_);
}

void AudioSourceState::Play() {
    Stop();
    if (!clip_) {
        if (!warnedNoClip_) Log::Warning("audio: Play on a source with no clip; set its clip first");
        warnedNoClip_ = true;
        return;
    }
    voice_ = AudioDevice::Backend().Play(clip_, volume_, Loop);
}

void AudioSourceState::Stop() {
    if (voice_) AudioDevice::Backend().Stop(voice_);
    voice_ = 0;
}

// voice_ stays nonzero after a clip ends by itself, so the backend has to be asked.
bool AudioSourceState::IsPlaying() const { return voice_ != 0 && AudioDevice::Backend().IsPlaying(voice_); }

void AudioSourceState::OnActivated() {
    if (PlayOnActivation) Play();
}

}  // namespace eng
