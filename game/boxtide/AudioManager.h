// The room game's sounds: taps, the sparkle of a placed item or opened gift, each further item out
// of the box and the end flash's camera click. `bgSound` is never started by the game.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Reflect.h"

class SoundSource;

class AudioManager : public eng::Behaviour {
public:
    static eng::Ref<AudioManager> instance;

    eng::Ref<SoundSource> tapSound, bgSound, sparkeSound, boxOpenSound, cameraClickSound;

    void Awake() override;
    // Plays one of the running manager's sounds; nothing when there is no manager or no source.
    static void Play(eng::Ref<SoundSource> AudioManager::*sound);

    ENG_REFLECT(AudioManager)
};
