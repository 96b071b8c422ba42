/*
 * Plays and stops the sound sources assigned in the scene and triggers haptic feedback. The named
 * handlers pass a source and its field name to Play or Stop, which warn and return if the source
 * is unset. Awake publishes the component as Instance, so the handle is not set before then.
 */
#include "game/core/SoundManager.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Reflect.h"
#include "engine/platform/Platform.h"

eng::Ref<SoundManager> SoundManager::Instance;

void SoundManager::Awake() { Instance = this; }

// The field name serves only the warning, so it should match the member passed beside it.
void SoundManager::Play(const Source& source, const char* field) {
    if (!source) {
        eng::Log::Warning(eng::Str("SoundManager.", field, " is not set in the scene; nothing plays"));
        return;
    }
    source->Play();
}

void SoundManager::Stop(const Source& source, const char* field) {
    if (!source) {
        eng::Log::Warning(eng::Str("SoundManager.", field, " is not set in the scene; nothing to stop"));
        return;
    }
    source->Stop();
}

void SoundManager::ButtonSound_play() {
    Play(ButtonSound, "ButtonSound");
    // Sits outside Play, so the haptic is requested even when the sound source is unset.
    eng::Platform::Haptics().Play(eng::HapticKind::Selection);
}

void SoundManager::CarHitSound_play() {
    Play(CarHitSound, "CarHitSound");
    eng::Platform::Haptics().Play(eng::HapticKind::Light);
}

// Gives the same light haptic as a car hit, but with no sound.
void SoundManager::JustVibrate() { eng::Platform::Haptics().Play(eng::HapticKind::Light); }
void SoundManager::TargetPageSound_play() { Play(TargetPageSound, "TargetPageSound"); }
void SoundManager::LevelComplete_play() { Play(LevelComplete, "LevelComplete"); }
void SoundManager::LevelFail_play() { Play(LevelFail, "LevelFail"); }
void SoundManager::PlayArea_play() { Play(PlayArea, "PlayArea"); }
void SoundManager::PlayArea_Stop() { Stop(PlayArea, "PlayArea"); }
void SoundManager::Collected_Play() { Play(Collected, "Collected"); }
void SoundManager::MassageSound_Play() { Play(MassageSound, "MassageSound"); }

void SoundManager::BossSpeakPlay() {
    // A draw of 1 picks the first source and any other result the second, so one call starts at
    // most one of them.
    if (eng::Random::Range(0, 2) == 1) {
        Play(BossSpeakSound_1, "BossSpeakSound_1");
    } else {
        Play(BossSpeakSound_2, "BossSpeakSound_2");
    }
}

void SoundManager::BossSpeakStop() {
    // The choice made in BossSpeakPlay is not remembered, so both sources are stopped. If either
    // is unset, its warning appears even when the other was the one playing.
    Stop(BossSpeakSound_1, "BossSpeakSound_1");
    Stop(BossSpeakSound_2, "BossSpeakSound_2");
}

void SoundManager::Damage_play() { Play(Damage, "Damage"); }

// A new sound needs its source in the field list and its handler in the method list to be
// reflected like the others.
ENG_REFLECT_IMPL(SoundManager, eng::Behaviour,
                 ENG_FIELDS(LevelComplete, LevelFail, PlayArea, ButtonSound, TargetPageSound, Collected, MassageSound,
                            BossSpeakSound_1, BossSpeakSound_2, Damage, CarHitSound),
                 ENG_METHODS(ButtonSound_play, CarHitSound_play, JustVibrate, TargetPageSound_play, LevelComplete_play,
                             LevelFail_play, PlayArea_play, PlayArea_Stop, Collected_Play, MassageSound_Play,
                             BossSpeakPlay, BossSpeakStop, Damage_play))
