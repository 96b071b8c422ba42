/*
 * Routes sound requests to the manager that awoke last, through a static reference that a statics
 * reset clears.
 */
#include "game/boxtide/AudioManager.h"

#include "engine/core/GameObject.h"

#include "engine/core/Statics.h"
#include "game/core/SoundSource.h"

eng::Ref<AudioManager> AudioManager::instance;

namespace {
const bool kReset = eng::Statics::OnReset([] { AudioManager::instance = nullptr; });
}  // namespace

void AudioManager::Awake() { instance = this; }

void AudioManager::Play(eng::Ref<SoundSource> AudioManager::*sound) {
    if (!instance) return;
    // The member pointer selects the field, so callers can name a sound without holding a manager.
    if (const eng::Ref<SoundSource>& source = (*instance).*sound) source->Play();
}

ENG_REFLECT_IMPL(AudioManager, eng::Behaviour,
                 ENG_FIELDS(tapSound, bgSound, sparkeSound, boxOpenSound, cameraClickSound), ENG_METHODS())
