/*
 * Holds one backend for the process and forwards calls to it. The listener volume and the pause
 * flag live beside the backend, so Use can apply them to each replacement. Outside a switch there
 * is a backend to call, because the state starts with the null one and a failed Open installs
 * another.
 */
#include "engine/audio/AudioDevice.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/SdlMixerBackend.h"
#include "engine/core/Log.h"

namespace eng {
namespace {
struct DeviceState {
    std::unique_ptr<AudioBackend> backend = std::make_unique<NullAudioBackend>();
    bool isNull = true;
    bool warned = false;
    float listener = 1;
    bool paused = false;
};
DeviceState& State() {
    // Built on first use, so it is ready even for calls made during static initialisation.
    static DeviceState state;
    return state;
}

void Use(std::unique_ptr<AudioBackend> backend, bool isNull) {
    DeviceState& s = State();
    s.backend.reset();  // the old device closes before the new one opens
    s.backend = std::move(backend);
    s.isNull = isNull;
    s.backend->SetMasterVolume(s.listener);
    if (s.paused) s.backend->SetPaused(true);
}
}  // namespace

bool AudioDevice::Open() {
    DeviceState& s = State();
    // Use also resets the old backend, but by then the new device would already be open, so it has
    // to close here first.
    s.backend.reset();
    std::string why;
    std::unique_ptr<AudioBackend> backend = SdlMixerBackend::Open(why);
    if (backend) {
        Use(std::move(backend), false);
        return true;
    }
    if (!s.warned) Log::Warning(Str("audio: no sound device (", why, "); the game plays silently"));
    // Stays set for the life of the process, so repeated failures log once.
    s.warned = true;
    Use(std::make_unique<NullAudioBackend>(), true);
    return false;
}

void AudioDevice::OpenNull() { Use(std::make_unique<NullAudioBackend>(), true); }
void AudioDevice::Close() {
    // Cleared before OpenNull, since Use would otherwise pause the new backend.
    State().paused = false;
    OpenNull();
}
bool AudioDevice::IsNull() { return State().isNull; }
const char* AudioDevice::BackendName() { return State().backend->Name(); }

void AudioDevice::SetListenerVolume(float volume) {
    DeviceState& s = State();
    // NaN and infinity mute the output; a finite 1.7 becomes 1.
    s.listener = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
    s.backend->SetMasterVolume(s.listener);
}

float AudioDevice::ListenerVolume() { return State().listener; }

void AudioDevice::SetPaused(bool paused) {
    DeviceState& s = State();
    if (s.paused == paused) return;
    s.paused = paused;
    s.backend->SetPaused(paused);
}

bool AudioDevice::IsPaused() { return State().paused; }
void AudioDevice::Update(double realSeconds) { State().backend->Update(realSeconds); }
AudioBackend& AudioDevice::Backend() { return *State().backend; }

}  // namespace eng
