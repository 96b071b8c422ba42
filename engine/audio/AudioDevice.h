// The process's one sound output and the listener volume. Open tries SDL_mixer and falls back to
// the null backend, logging once; OpenNull is for headless runs. Until opened, the null backend
// serves, so sources work from the start. The frame calls Update with real time.
// Limits: main thread only; closing ends every voice.
#pragma once

#include "engine/audio/AudioBackend.h"

namespace eng {

class AudioDevice {
public:
    // True when a real device opened; false when the null backend serves instead.
    static bool Open();
    static void OpenNull();
    static void Close();
    static bool IsNull();
    static const char* BackendName();

    // 0 mutes everything, 1 is full; clamped to [0, 1].
    static void SetListenerVolume(float volume);
    static float ListenerVolume();
    // Every voice held (the app away) or going on; a device opened meanwhile starts held.
    static void SetPaused(bool paused);
    static bool IsPaused();

    static void Update(double realSeconds);
    static AudioBackend& Backend();
};

}  // namespace eng
