// The coffee level: after the boss's call the assistant carries his coffee over, spills it on his
// trousers at the serve, and chooses: clean them on the spot (lost) or fetch a new pair (won). A
// suspense timeline follows either choice with two more choices that change only what is shown.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/timeline/TimelinePlayer.h"
#include "game/levels/common/LevelScript.h"

class SoundSource;

class CooffeeController : public LevelScript {
public:
    static eng::Ref<CooffeeController> Instance;

    ObjectRef CallButton, BossMainText;
    ObjectRef CupFalling, taptoserveobj;
    eng::Ref<eng::TimelinePlayer> PlayableDir_1;
    std::vector<std::shared_ptr<eng::TimelineAsset>> AllPlayables;
    eng::Ref<SoundSource> MainAudioSource;
    std::vector<float> AudioClips_Level;  // placeholder voice tones: [0] with the call, [1] at the spill
    ObjectRef PA_Text_1, PA_Text_2;
    ObjectRef RunObjTemp;
    int Status = 0;  // 0 cleaned (lost), 1 new trousers (won)

    void Awake() override;
    void Start() override;
    void Update() override;

    void StartLevel();
    void BossCalling();
    void LiftTheCall();
    eng::Task LiftTheCallNow();

    void TapToServe();
    eng::Task Serve();
    void CleanThePant(ObjectRef OtherButton);
    void GetNewPant(ObjectRef OtherButton);
    void CleanNow();
    void Show1();
    void ShowSuspenceLevel(int Index);

    void FindOutClick();
    void MissOutClick();
    void ShowMissOut();
    void TakeBlameClick(ObjectRef OtherButton);
    void BlameBossClick(ObjectRef OtherButton);

    // timeline signals
    void StopDirector();
    void StopDirector_2();
    void ShowAnswerOptions();
    void ShowLCLF();

    ENG_REFLECT(CooffeeController)

protected:
    std::vector<std::string> OptionalFields() const override { return {"RunObjTemp"}; }

private:
    eng::Task Cleaning();
    eng::Task NewTrousers();
    eng::Task ClosingScene();
    void Blame(ObjectRef OtherButton, bool takeIt);
    void PlayClip(int index);
    void PlayTimeline(int index);
};
