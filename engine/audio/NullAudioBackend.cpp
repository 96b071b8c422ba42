/*
 * Simulates playback with a clock per voice: Play records the clip's length, Update adds real
 * time, and a voice counts as playing while its entry is in voices_.
 */
#include "engine/audio/NullAudioBackend.h"

namespace eng {

VoiceId NullAudioBackend::Play(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop) {
    if (!clip) return 0;
    VoiceId id = NextVoiceId();
    voices_[id] = Voice{clip->Seconds(), 0, loop, volume};
    return id;
}

void NullAudioBackend::SetVolume(VoiceId voice, float volume) {
    auto it = voices_.find(voice);
    if (it != voices_.end()) it->second.volume = volume;
}

float NullAudioBackend::Volume(VoiceId voice) const {
    auto it = voices_.find(voice);
    // -1 lies outside the volume range, so it marks an ended or unknown voice.
    return it == voices_.end() ? -1.0f : it->second.volume;
}

void NullAudioBackend::Update(double realSeconds) {
    if (paused_) return;
    for (auto it = voices_.begin(); it != voices_.end();) {
        it->second.elapsed += realSeconds;
        // A 2 s clip stepped by 0.5 s goes on the fourth Update.
        if (!it->second.loop && it->second.elapsed >= it->second.seconds) {
            it = voices_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace eng
