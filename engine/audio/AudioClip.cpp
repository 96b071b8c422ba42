/*
 * Builds clips from WAV bytes or from a generator function. LoadWav reads the whole file and hands
 * it to FromWavBytes, which returns null if decoding fails. Tone fixes the format and frame count
 * at once but leaves the samples to a function that Pcm runs on first use, so Seconds works
 * without creating them. A generator must therefore deliver the frame count it was announced with.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <fstream>
#include <iterator>
#include <numbers>

#include "engine/core/Log.h"

namespace eng {
namespace {
std::atomic<uint64_t> gLastClipId{0};

// Triangle rises from -1 at phase 0 through 0 at 0.25 to 1 at 0.5, then falls back; Sawtooth
// climbs from -1 towards 1 over the whole cycle.
float WaveAt(Waveform waveform, double phase) {  // phase in [0, 1)
    switch (waveform) {
        case Waveform::Sine: return static_cast<float>(std::sin(2 * std::numbers::pi * phase));
        case Waveform::Square: return phase < 0.5 ? 1.0f : -1.0f;
        case Waveform::Triangle: return static_cast<float>(phase < 0.5 ? 4 * phase - 1 : 3 - 4 * phase);
        case Waveform::Sawtooth: return static_cast<float>(2 * phase - 1);
    }
    return 0;
}
}  // namespace

// frames_ is declared before pcm_, so it is computed before the samples are moved away. A frame
// holds one sample per channel: 88200 stereo samples are 44100 frames. Zero channels give zero
// frames instead of a division by zero.
AudioClip::AudioClip(std::string name, PcmData pcm)
    : name_(std::move(name)),
      sampleRate_(pcm.sampleRate),
      channels_(pcm.channels),
      frames_(pcm.channels > 0 ? pcm.samples.size() / pcm.channels : 0),
      pcm_(std::move(pcm)),
      id_(++gLastClipId) {}

AudioClip::AudioClip(std::string name, int sampleRate, int channels, size_t frames, std::function<PcmData()> make)
    : name_(std::move(name)),
      sampleRate_(sampleRate),
      channels_(channels),
      frames_(frames),
      make_(std::move(make)),
      pcm_{sampleRate, channels, {}},
      id_(++gLastClipId) {}

const PcmData& AudioClip::Pcm() const {
    // Concurrent first callers wait here until the samples exist. If the generator throws, the
    // flag stays unset and the next call tries again. Clearing make_ frees what it captured.
    std::call_once(made_, [this] {
        if (!make_) return;
        pcm_ = make_();
        make_ = nullptr;
    });
    return pcm_;
}

double AudioClip::Seconds() const {
    if (sampleRate_ <= 0 || channels_ <= 0) return 0;
    return static_cast<double>(frames_) / sampleRate_;
}

std::shared_ptr<const AudioClip> AudioClip::LoadWav(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error(Str("audio: cannot open ", path.string(), "; check the path"));
        return nullptr;
    }
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return FromWavBytes(path.string(), bytes);
}

std::shared_ptr<const AudioClip> AudioClip::FromWavBytes(std::string name, std::span<const uint8_t> bytes) {
    std::string why;
    std::optional<PcmData> pcm = WavFile::Decode(bytes, why);
    if (!pcm) {
        Log::Error(Str("audio: ", name, ": ", why, "; the sound stays silent"));
        return nullptr;
    }
    return std::make_shared<const AudioClip>(std::move(name), std::move(*pcm));
}

std::shared_ptr<const AudioClip> AudioClip::Tone(float frequency, float seconds, float volume, Waveform waveform) {
    // The negated comparisons also catch NaN. A bad tone still becomes a clip: 90 s gives 60 s of
    // silence, and a negative or NaN length gives an empty one.
    if (!(seconds > 0) || !(frequency > 0) || seconds > 60) {
        Log::Warning(Str("audio: tone of ", frequency, " Hz for ", seconds, " s is out of range; made silent"));
        frequency = std::isfinite(frequency) && frequency > 0 ? frequency : 440;
        seconds = std::isfinite(seconds) ? std::clamp(seconds, 0.0f, 60.0f) : 0;
        volume = 0;
    }
    volume = std::clamp(std::isfinite(volume) ? volume : 0.0f, 0.0f, 1.0f);
    size_t count = static_cast<size_t>(seconds * kToneSampleRate);
    // Captures by value because it runs after Tone has returned.
    auto make = [=] {
        PcmData pcm{kToneSampleRate, 1, {}};
        // 44100 / 200 gives 220 frames. Half the count is the upper limit so the two ramps do not
        // overlap: 100 frames get ramps of 50. A single frame gets no ramp, and the tests on fade
        // avoid dividing by zero.
        size_t fade = std::min<size_t>(kToneSampleRate / 200, count / 2);  // 5 ms
        pcm.samples.resize(count);
        for (size_t i = 0; i < count; ++i) {
            // Computed from i rather than summed, so rounding errors do not build up. At 441 Hz,
            // frame 150 is 1.5 cycles in, which gives phase 0.5.
            double phase = std::fmod(static_cast<double>(i) * frequency / kToneSampleRate, 1.0);
            float envelope = 1.0f;
            if (fade > 0 && i < fade) envelope = static_cast<float>(i) / fade;
            if (fade > 0 && count - 1 - i < fade) envelope = static_cast<float>(count - 1 - i) / fade;
            pcm.samples[i] = static_cast<int16_t>(WaveAt(waveform, phase) * volume * envelope * 32767.0f);
        }
        return pcm;
    };
    return std::make_shared<const AudioClip>(Str("tone ", frequency, " Hz"), kToneSampleRate, 1, count, make);
}

}  // namespace eng
