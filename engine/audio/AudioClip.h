// A sound held in memory as 16-bit samples: loaded from a WAV file, or generated as a tone so
// placeholder sounds need no files. Clips are shared (std::shared_ptr) and never change once made.
// A tone's samples are made the first time they are asked for: a run without a sound device only
// needs its length. Limits: whole clips in memory, no streaming; mono or stereo.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>

#include "engine/audio/WavFile.h"

namespace eng {

enum class Waveform { Sine, Square, Triangle, Sawtooth };

class AudioClip {
public:
    static constexpr int kToneSampleRate = 44100;

    AudioClip(std::string name, PcmData pcm);
    // A clip of `frames` frames whose samples `make` fills in on first use.
    AudioClip(std::string name, int sampleRate, int channels, size_t frames, std::function<PcmData()> make);

    // Null (and one log line naming the file) when it cannot be read.
    static std::shared_ptr<const AudioClip> LoadWav(const std::filesystem::path& path);
    static std::shared_ptr<const AudioClip> FromWavBytes(std::string name, std::span<const uint8_t> bytes);
    // Mono tone with a few milliseconds of fade at each end, so it does not click.
    static std::shared_ptr<const AudioClip> Tone(float frequency, float seconds, float volume = 0.5f,
                                                 Waveform waveform = Waveform::Sine);

    const std::string& Name() const { return name_; }
    const PcmData& Pcm() const;
    double Seconds() const;
    // Unique per clip made in this process; backends key their converted copies on it.
    uint64_t Id() const { return id_; }

private:
    std::string name_;
    int sampleRate_;
    int channels_;
    size_t frames_;
    mutable std::function<PcmData()> make_;
    mutable std::once_flag made_;
    mutable PcmData pcm_;
    uint64_t id_;
};

}  // namespace eng
