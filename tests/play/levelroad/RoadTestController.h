// A test-only level controller that walks the level road: one of the three openings (the phone call
// with a direct-upgrade variant its asset describes), two answer stages (right or wrong each), and
// both level ends. It counts what the tests need to see.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Task.h"
#include "engine/timeline/TimelinePlayer.h"
#include "game/core/DirectUpgrade.h"

class RoadTestController : public eng::Behaviour {
public:
    enum class Opening { PhoneCall = 0, TapToStart = 1, Timeline = 2 };

    static eng::Ref<RoadTestController> Instance;

    Opening LevelOpening = Opening::PhoneCall;
    float TapToStartDelay = 0.0f;
    DirectUpgrade::Form DirectUpgradeForm = DirectUpgrade::Form::None;
    bool ClearsDirectUpgrade = false;
    bool DirectUpgradeWhenWalkDue = false;
    std::vector<eng::Ref<eng::GameObject>> AllPositions;
    std::vector<eng::Ref<eng::GameObject>> OptionsArray;
    eng::Ref<eng::GameObject> CallButton;
    eng::Ref<eng::GameObject> BossMainText;
    eng::Ref<eng::GameObject> RunObjTemp;
    eng::Ref<eng::TimelinePlayer> PlayableDir_1;
    eng::Ref<eng::GameObject> Group1;

    // What the tests read: how often the level opened and each outcome began, and the level-end calls.
    int LevelsOpened = 0;
    int StageTwoOpened = 0;
    int WonOutcomes = 0;
    int LostOutcomes = 0;
    int LevelEndCalls = 0;

    void Awake() override;
    void Start() override;
    void Update() override;
    void StartLevel();
    void BossCalling();
    void LiftTheCall();
    void ShowTapToStart();
    void TapToStartClick();
    void PauseNow();
    void ShowFirstOptions();
    void RightFirstBtnClick(eng::Ref<eng::GameObject> OtherButton);
    void WrongFirstBtnClick(eng::Ref<eng::GameObject> OtherButton);
    void RightSecondBtnClick(eng::Ref<eng::GameObject> OtherButton);
    void WrongSecondBtnClick(eng::Ref<eng::GameObject> OtherButton);
    void ShowLC();
    void ShowLF();

private:
    DirectUpgrade Upgrade() const;
    eng::Task LiftTheCallNow();
    eng::Task ShowGameView();
    eng::Task OpenSecondStage();

    ENG_REFLECT(RoadTestController)
};
