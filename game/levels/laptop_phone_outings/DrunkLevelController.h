// The drunk night told by one timeline: a tap, the boss's speech and one answer, the beach (won)
// or the café (lost), each ended by its sub-scene's signal. The phone-call pieces are there for a
// scene that binds them; no asset does.
#pragma once

#include "game/levels/common/LevelScript.h"

namespace eng {
class TimelinePlayer;
}

class DrunkLevelController : public LevelScript {
public:
    static eng::Ref<DrunkLevelController> Instance;

    eng::Ref<eng::TimelinePlayer> PlayableDir_1;
    ObjectRef Group1, Group2, Group3, BossMainText, CallButton;

    void Awake() override;
    void Start() override;

    void ShowTapToStart();
    void TapToStartClick();
    eng::Task StartLevel();
    void BossCalling();
    void LiftTheCall();
    eng::Task LiftTheCallNow();

    void PauseNow();
    void ShowBossSpeakText();
    void ShowFirstOptions();
    void ShowLevelComplete();
    void ShowLevelFail();

    void GoToBeach(ObjectRef OtherButton);
    void GoToCafe(ObjectRef OtherButton);
    eng::Task ShowBeach();
    eng::Task ShowCafe();

    ENG_REFLECT(DrunkLevelController)

protected:
    std::vector<std::string> OptionalFields() const override { return {"CallButton", "AllPositions"}; }
};
