/*
 * Fills each source with a generated tone from a shared cache keyed by frequency, length and
 * waveform: `PrepareClip` does it from the fields when no clip is set, `PlayTone` replaces both
 * fields and clip and plays.
 */
#include "game/core/SoundSource.h"

#include <map>
#include <tuple>

#include "engine/core/Reflect.h"

namespace {
[[maybe_unused]] const bool kWaveNames =
    eng::RegisterEnumNames<eng::Waveform>("Waveform", {{"Sine", 0}, {"Square", 1}, {"Triangle", 2}, {"Sawtooth", 3}});

// The game scene loads again after every level, with the same sounds: make each tone once.
std::shared_ptr<const eng::AudioClip> ToneOnce(float frequency, float seconds, eng::Waveform wave) {
    using Key = std::tuple<float, float, int>;
    // Lives until the program ends and is never trimmed; float keys match only when exactly equal.
    static std::map<Key, std::shared_ptr<const eng::AudioClip>> made;
    Key key{frequency, seconds, static_cast<int>(wave)};
    auto it = made.find(key);
    if (it == made.end()) it = made.emplace(key, eng::AudioClip::Tone(frequency, seconds, 1.0f, wave)).first;
    return it->second;
}
}  // namespace

void SoundSource::PrepareClip() {
    // A clip already set is kept, so changing the fields later does not by itself change the
    // sound.
    if (!Clip()) SetClip(ToneOnce(Frequency, Seconds, Wave));
}

void SoundSource::PlayTone(float frequency, float seconds, eng::Waveform wave) {
    Frequency = frequency;
    Seconds = seconds;
    Wave = wave;
    SetClip(ToneOnce(Frequency, Seconds, Wave));
    Play();
}

ENG_REFLECT_IMPL(SoundSource, eng::AudioSource, ENG_FIELDS(Frequency, Seconds, Wave), ENG_METHODS())
