// The game scene's player of its fixed sounds: one source each, set in the scene. Playing restarts
// a source that already plays; the button and hit sounds also fire a haptic pulse, which the
// platform's haptics switch may mute. The listener volume mutes every source at once.
#pragma once

#include "engine/core/Component.h"
#include "game/core/SoundSource.h"

class SoundManager : public eng::Behaviour {
public:
    using Source = eng::Ref<SoundSource>;
    static eng::Ref<SoundManager> Instance;

    Source LevelComplete, LevelFail, PlayArea, ButtonSound, TargetPageSound, Collected, MassageSound, BossSpeakSound_1,
        BossSpeakSound_2, Damage, CarHitSound;

    void Awake() override;
    void ButtonSound_play();
    void CarHitSound_play();
    void JustVibrate();
    void TargetPageSound_play();
    void LevelComplete_play();
    void LevelFail_play();
    void PlayArea_play();
    void PlayArea_Stop();
    void Collected_Play();
    void MassageSound_Play();
    void BossSpeakPlay();
    void BossSpeakStop();
    void Damage_play();

    ENG_REFLECT(SoundManager)

private:
    void Play(const Source& source, const char* field);
    void Stop(const Source& source, const char* field);
};
