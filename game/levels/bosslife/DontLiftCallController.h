// The declined calls: three calls ring one after the other while the boss, kiss marks on his face,
// waits on the player; his lover shows from the third call on. Declining all three wins; lifting
// any call loses. Opens with the tap to start after the walk gate; nothing looks this level up.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Task.h"
#include "game/levels/common/LevelScript.h"

class SoundSource;

class DontLiftCallController : public LevelScript {
public:
    ObjectList AllCalls;  // the incoming-call screen of call i
    ObjectRef BossLover, DeclinePatch;
    eng::Ref<SoundSource> MainAudioSource;
    std::vector<float> AudioClips_Level;  // placeholder ring tones, one per call
    ObjectRef RunObjTemp;

    void Start() override;
    void Update() override;
    void ShowTapToStart();
    void TapToStartClick();
    void StartLevel();
    void StartNow();

    // ---- answers ----
    void DeclineCall_1();
    void DeclineCall_2();
    void DeclineCall_3();
    void LiftCall();

    eng::Task StartFirstCall(int one, int two, int three, int four, int Anim);
    void ShowLC();
    void ShowLF();

    ENG_REFLECT(DontLiftCallController)

protected:
    std::vector<std::string> OptionalFields() const override { return {"RunObjTemp"}; }

private:
    void HideOptionsArray();
    void PutKissFaceOnBoss();
    // The end: the boss's "Equals", his place and the camera's, and the result page by name 2 s on.
    void EndLevel(int bossEquals, const char* resultPage);
};
