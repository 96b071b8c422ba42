// The silent backend, used headless and when no sound device opens. It keeps the same voices a
// real device would, and ends a voice that does not loop once Update has advanced its clip's
// length of real time, so is-playing reads the same as with sound.
// Limits: nothing is heard.
#pragma once

#include <map>

#include "engine/audio/AudioBackend.h"

namespace eng {

class NullAudioBackend : public AudioBackend {
public:
    const char* Name() const override { return "null"; }
    VoiceId Play(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop) override;
    void Stop(VoiceId voice) override { voices_.erase(voice); }
    bool IsPlaying(VoiceId voice) const override { return voices_.count(voice) != 0; }
    void SetVolume(VoiceId voice, float volume) override;
    float Volume(VoiceId voice) const override;
    void SetMasterVolume(float volume) override { master_ = volume; }
    float MasterVolume() const { return master_; }
    void SetPaused(bool paused) override { paused_ = paused; }
    void Update(double realSeconds) override;

private:
    struct Voice {
        double seconds = 0;
        double elapsed = 0;
        bool loop = false;
        float volume = 1;
    };
    std::map<VoiceId, Voice> voices_;
    float master_ = 1;
    bool paused_ = false;  // paused voices do not advance
};

}  // namespace eng
